#include "tools/table_tool_formulas.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct QuotientCase {
    const char* name;
    QXReactionSide reactants;
    QXReactionSide products;
    double quotient;
    const char* verdict;
};

class EquilibriumQuotient : public ::testing::TestWithParam<QuotientCase> {};

TEST_P(EquilibriumQuotient, GivesTheRatioAndItsVerdict)
{
    const QuotientCase& reaction = GetParam();
    const double quotient = equilibriumQuotient(reaction.reactants, reaction.products);
    if (std::isnan(reaction.quotient))
        EXPECT_TRUE(std::isnan(quotient)) << quotient;
    else
        EXPECT_DOUBLE_EQ(quotient, reaction.quotient);
    EXPECT_EQ(equilibriumVerdictKey(quotient), QString::fromLatin1(reaction.verdict));
}

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Reactions, EquilibriumQuotient,
    ::testing::Values(
        QuotientCase{"BothEmpty", {}, {}, 1.0, QXEquilibriumVerdictAtEquilibrium},
        QuotientCase{"NewRowsCountOnce", {{0.0, 0}}, {{7.0, 0}}, 1.0, QXEquilibriumVerdictAtEquilibrium},
        QuotientCase{"SquaredReactant", {{2.0, 2}}, {{1.0, 1}}, 0.25, QXEquilibriumVerdictReactantsFavored},
        QuotientCase{"SquaredProduct", {{0.5, 1}}, {{3.0, 2}}, 18.0, QXEquilibriumVerdictProductsFavored},
        QuotientCase{"NoReactantLeft", {{0.0, 1}}, {{1.0, 1}}, infinity, QXEquilibriumVerdictProductsFavored},
        QuotientCase{"NothingAnywhere", {{0.0, 1}}, {{0.0, 1}}, notANumber, QXEquilibriumVerdictUndefined},
        QuotientCase{"LastDigitCounts", {{1.0, 1}}, {{1.0000000000000002, 1}}, 1.0000000000000002,
                     QXEquilibriumVerdictProductsFavored}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EquilibriumQuotient, OrderOfRowsDoesNotMatter)
{
    const QXReactionSide reactants{{0.3, 2}, {0.7, 1}, {1.9, 3}};
    const QXReactionSide reordered{{1.9, 3}, {0.3, 2}, {0.7, 1}};
    EXPECT_NEAR(equilibriumQuotient(reactants, {{2.0, 1}}), equilibriumQuotient(reordered, {{2.0, 1}}), 1e-12);
}

TEST(DaltonsLaw, AddsThePartialPressures)
{
    EXPECT_EQ(daltonsLawTotal({}), 0.0);
    EXPECT_EQ(daltonsLawTotal({30.0, 70.0}), 100.0);
}

TEST(MoleFractions, SharesAreInPercentOfTheWhole)
{
    EXPECT_TRUE(moleFractionShares({}).empty());
    EXPECT_EQ(moleFractionShares({0.25}), std::vector<double>{100.0});
    const std::vector<double> shares = moleFractionShares({1.0, 2.0});
    EXPECT_DOUBLE_EQ(shares[0], 100.0 / 3.0);
    EXPECT_DOUBLE_EQ(shares[1], 200.0 / 3.0);
    for (double share : moleFractionShares({0.0, 0.0}))
        EXPECT_TRUE(std::isnan(share)) << "no amount at all: no share";
}

}  // namespace
