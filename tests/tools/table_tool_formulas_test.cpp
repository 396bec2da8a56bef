// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/table_tool_formulas.h"

#include "numbers/qx_exception.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks reaction quotients and the verdicts read from them, then total pressure and mole fraction
// shares, on plain numbers without a form. Each row goes through equilibriumQuotient, and its
// computed result, not the expected one, goes on to equilibriumVerdictKey, so one row covers both
// steps. The other tests call the functions directly for refusals, comparison with a constant, row
// order and empty lists.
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
    // NaN is unequal even to itself, so it needs its own branch; equal infinities pass
    // EXPECT_DOUBLE_EQ.
    if (std::isnan(reaction.quotient))
        EXPECT_TRUE(std::isnan(quotient)) << quotient;
    else
        EXPECT_DOUBLE_EQ(quotient, reaction.quotient);
    // EXPECT_DOUBLE_EQ allows four units in the last place, so LastDigitCounts would pass there
    // with a plain 1.0. Only this verdict shows that the last digit was kept.
    EXPECT_EQ(equilibriumVerdictKey(quotient), QString::fromLatin1(reaction.verdict));
}

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

QXSpecies species(double concentration, double coefficient)
{
    return {QStringLiteral("X"), concentration, coefficient};
}

// Each side is the product of concentration to the power of coefficient, and an empty side counts
// as 1. SquaredProduct is 3² / 0.5 = 18, HalfCoefficient 0.5 / (0.1 × 0.2) = 25; 1 / 0 gives
// infinity and 0 / 0 gives NaN.
INSTANTIATE_TEST_SUITE_P(
    Reactions, EquilibriumQuotient,
    ::testing::Values(
        QuotientCase{"BothEmpty", {}, {}, 1.0, QXEquilibriumVerdictAtEquilibrium},
        QuotientCase{"SquaredReactant", {species(2.0, 2)}, {species(1.0, 1)}, 0.25, QXEquilibriumVerdictReactantsFavored},
        QuotientCase{"SquaredProduct", {species(0.5, 1)}, {species(3.0, 2)}, 18.0, QXEquilibriumVerdictProductsFavored},
        // SO2 + ½ O2 ⇌ SO3 at 0.1, 0.04 and 0.5 mol/L: the half power of oxygen counts.
        QuotientCase{"HalfCoefficient", {species(0.1, 1), species(0.04, 0.5)}, {species(0.5, 1)}, 25.0,
                     QXEquilibriumVerdictProductsFavored},
        QuotientCase{"NoReactantLeft", {species(0.0, 1)}, {species(1.0, 1)}, infinity, QXEquilibriumVerdictProductsFavored},
        QuotientCase{"NothingAnywhere", {species(0.0, 1)}, {species(0.0, 1)}, notANumber, QXEquilibriumVerdictUndefined},
        QuotientCase{"LastDigitCounts", {species(1.0, 1)}, {species(1.0000000000000002, 1)}, 1.0000000000000002,
                     QXEquilibriumVerdictProductsFavored}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EquilibriumQuotient, RefusesACoefficientThatIsNotPositiveNamingItsSpecies)
{
    // H2 follows a valid N2, so the message must name the offending species rather than the first.
    // A coefficient of 0 and a negative one are worded differently.
    const struct {
        QXReactionSide reactants, products;
        const char* reason;
    } cases[] = {
        {{{"N2", 0.5, 1}, {"H2", 0.2, 0}}, {},
         "The coefficient of \u201cH2\u201d among the reactants is empty or 0: it must be a positive number."},
        {{}, {{"NH3", 0.1, -2}},
         "The coefficient of \u201cNH3\u201d among the products is -2.0: it must be a positive number."},
    };
    for (const auto& c : cases) {
        try {
            equilibriumQuotient(c.reactants, c.products);
            // Reached only when nothing was thrown. EXPECT_THROW would not let the reason be
            // compared.
            ADD_FAILURE() << c.reason;
        } catch (const QXException& failure) {
            EXPECT_EQ(failure.reason(), QString::fromUtf8(c.reason));
        }
    }
}

// Given K, the verdict places Q against it; rounding in the last digits of Q is no difference.
TEST(EquilibriumQuotient, ComparesTheQuotientWithAKnownConstant)
{
    // The computed 0.5 / (0.1 × √0.04) may miss 25 in its last digits and must still count as
    // equal, while 25.0001, off by 4 parts in a million, must not.
    const struct {
        double quotient, constant;
        const char* verdict;
    } cases[] = {
        {0.5, 2, QXEquilibriumQuotientBelowConstant},
        {8, 2, QXEquilibriumQuotientAboveConstant},
        {25, 25, QXEquilibriumQuotientAtConstant},
        {0.5 / (0.1 * std::sqrt(0.04)), 25, QXEquilibriumQuotientAtConstant},
        {25.0001, 25, QXEquilibriumQuotientAboveConstant},
        {infinity, 25, QXEquilibriumQuotientAboveConstant},
        {notANumber, 25, QXEquilibriumVerdictUndefined},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equilibriumComparisonKey(c.quotient, c.constant), QString::fromLatin1(c.verdict)) << c.quotient;
    EXPECT_THROW(equilibriumComparisonKey(1, 0), QXException) << "a K of 0 is refused";
    EXPECT_THROW(equilibriumComparisonKey(1, -3), QXException);
}

TEST(EquilibriumQuotient, OrderOfRowsDoesNotMatter)
{
    const QXReactionSide reactants{species(0.3, 2), species(0.7, 1), species(1.9, 3)};
    const QXReactionSide reordered{species(1.9, 3), species(0.3, 2), species(0.7, 1)};
    // Multiplying in another order can round differently, hence a tolerance instead of equality.
    EXPECT_NEAR(equilibriumQuotient(reactants, {species(2.0, 1)}), equilibriumQuotient(reordered, {species(2.0, 1)}),
                1e-12);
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
    // The whole is 0, so each share is 0 / 0.
    for (double share : moleFractionShares({0.0, 0.0}))
        EXPECT_TRUE(std::isnan(share)) << "no amount at all: no share";
}

}  // namespace
