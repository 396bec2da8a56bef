// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Empirical and molecular formulas of textbook exercises, and the inputs that are refused or
// warned about.
#include "tools/empirical_formula.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

namespace ef = empirical_formula;

// Runs empiricalFormula on rows of elements given as masses or percentages and compares the
// formulas and notes it returns as text. Bad input is reported in the result's failure text and
// not by an exception, while a warning leaves the result successful with its formulas filled in.
// One table holds the compositions that succeed and another those that are refused; a third test
// checks the number format of both kinds of note. The order of the symbols in a formula is tested
// separately through formulaOrder.
struct FormulaCase {
    const char* name;
    QList<ef::Entry> entries;
    ef::Basis basis;
    std::optional<double> molarMass;
    const char* empirical;
    const char* molecular;
    const char* warning;  // a part of the warning, or "" for none
};

class EmpiricalFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(EmpiricalFormula, ReadsTheFormulaFromTheComposition)
{
    const FormulaCase& c = GetParam();
    const ef::Result result = ef::empiricalFormula(c.entries, c.basis, c.molarMass);
    // Stops here on a refusal, so the log shows the reason and not a row of mismatched formulas.
    ASSERT_TRUE(result.succeeded()) << result.failure.toStdString();
    EXPECT_EQ(result.empirical, QString::fromUtf8(c.empirical));
    EXPECT_EQ(result.molecular, QString::fromUtf8(c.molecular));
    // Tests for an empty string by its first character. A case without an expected warning must
    // give none at all, so a new warning on a plain textbook input fails here.
    if (*c.warning)
        EXPECT_TRUE(result.warning.contains(QString::fromUtf8(c.warning))) << result.warning.toStdString();
    else
        EXPECT_TRUE(result.warning.isEmpty()) << result.warning.toStdString();
}

const QString C = QStringLiteral("C"), H = QStringLiteral("H"), N = QStringLiteral("N"), O = QStringLiteral("O");

// For glucose the oxygen is 100 - 40.0 - 6.7 = 53.3 %. Divided by the atomic masses, the shares
// are 3.33, 6.65 and 3.33 mol, or CH2O, and 180.16 / 30.026 = 6 gives C6H12O6. With 75.0 g/mol the
// quotient is 2.498, so the formula is still given for n = 2, but with a warning. Without a molar
// mass the molecular formula stays empty.
INSTANTIATE_TEST_SUITE_P(
    Textbook, EmpiricalFormula,
    ::testing::Values(
        // Haematite from the masses of its elements (OpenStax Chemistry 2e, 3.2): 1 : 1.5 is
        // doubled, never rounded to FeO.
        FormulaCase{"HaematiteFromMasses", {{QStringLiteral("Fe"), 34.97}, {O, 15.03}}, ef::Basis::Masses, {},
                    "Fe2O3", "", ""},
        // 1 : 2.5 doubled to P2O5, not rounded to PO3 (OpenStax Chemistry 2e, 3.2).
        FormulaCase{"PhosphorusOxideFromPercentages", {{QStringLiteral("P"), 43.64}, {O, 56.36}}, ef::Basis::Percentages,
                    {}, "P2O5", "", ""},
        // Nicotine (OpenStax Chemistry 2e, 3.2): C5H7N, and with M = 162.1 g/mol C10H14N2.
        FormulaCase{"Nicotine", {{C, 74.02}, {H, 8.710}, {N, 17.27}}, ef::Basis::Percentages, 162.1, "C5H7N",
                    "C10H14N2", ""},
        // Oxygen by difference: glucose's 40.0 % C, 6.7 % H.
        FormulaCase{"OxygenByDifference", {{C, 40.0}, {H, 6.7}, {O, 0, true}}, ef::Basis::Percentages, 180.16, "CH2O",
                    "C6H12O6", ""},
        // Thirds: 1 : 1.33 cleared by 3 (Fe3O4, magnetite).
        FormulaCase{"MagnetiteThirds", {{O, 27.64}, {QStringLiteral("Fe"), 72.36}}, ef::Basis::Percentages, {}, "Fe3O4",
                    "", ""},
        FormulaCase{"PercentagesOffAHundred", {{C, 39.0}, {H, 6.5}, {O, 52.0}}, ef::Basis::Percentages, {}, "CH2O", "",
                    "add up to 97.50 %"},
        FormulaCase{"MolarMassNotAWholeMultiple", {{C, 40.0}, {H, 6.7}, {O, 53.3}}, ef::Basis::Percentages, 75.0, "CH2O",
                    "C2H4O2", "is not within 0.05 of a whole number"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusalCase {
    const char* name;
    QList<ef::Entry> entries;
    ef::Basis basis;
    std::optional<double> molarMass;
    const char* failure;
};

class EmpiricalFormulaRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EmpiricalFormulaRefusal, SaysWhatIsWrong)
{
    const RefusalCase& c = GetParam();
    const ef::Result result = ef::empiricalFormula(c.entries, c.basis, c.molarMass);
    EXPECT_TRUE(result.failure.contains(QString::fromUtf8(c.failure))) << result.failure.toStdString();
    // A refusal must not leave a molecular formula behind that could be shown beside the failure.
    EXPECT_TRUE(result.molecular.isEmpty());
}

// Rows are counted from 1 in the messages. The value 0 is refused for an ordinary row but accepted
// in a row marked true, whose share is worked out from the others: 60 + 45 is already 105, so
// nothing is left for H. The masses in NoSmallMultiplier are multiples of the atomic masses, which
// makes the ratio 1 : 1.07 by construction; it must not be rounded to CH.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EmpiricalFormulaRefusal,
    ::testing::Values(
        RefusalCase{"NoSymbol", {{O, 50}, {QString(), 50}}, ef::Basis::Percentages, {}, "Row 2 has no element symbol."},
        RefusalCase{"NotAnElement", {{QStringLiteral("Xx"), 50}, {O, 50}}, ef::Basis::Percentages, {}, "“Xx” is not an element symbol."},
        RefusalCase{"Twice", {{O, 50}, {O, 50}}, ef::Basis::Percentages, {}, "O is entered twice."},
        RefusalCase{"ZeroValue", {{C, 0}, {O, 50}}, ef::Basis::Percentages, {}, "The value of C must be a positive number."},
        RefusalCase{"TwoByDifference", {{C, 0, true}, {O, 0, true}}, ef::Basis::Percentages, {}, "Only one element"},
        RefusalCase{"NothingLeft", {{C, 60}, {O, 45}, {H, 0, true}}, ef::Basis::Percentages, {}, "Nothing is left for H"},
        RefusalCase{"MassesByDifferenceNeedTheSample", {{C, 6}, {O, 0, true}}, ef::Basis::Masses, {}, "needs the sample's mass"},
        // 1 : 1.07 needs more than ten.
        RefusalCase{"NoSmallMultiplier", {{C, 1.0 * 12.011}, {H, 1.07 * 1.008}}, ef::Basis::Masses, {}, "No multiplier from 1 to 10"},
        RefusalCase{"MolarMassBelowTheEmpirical", {{C, 40.0}, {H, 6.7}, {O, 53.3}}, ef::Basis::Percentages, 10.0,
                    "is less than the empirical formula's"}),
    [](const auto& row) { return std::string(row.param.name); });

// The notes' figures in the format asked for, so the interface can give its decimal comma.
TEST(EmpiricalFormula, WritesItsFiguresInTheFormatGiven)
{
    const struct {
        QList<ef::Entry> entries;
        std::optional<double> molarMass;
        const char* shown;
    } cases[] = {
        {{{C, 39.0}, {H, 6.5}, {O, 52.0}}, {}, "The percentages add up to 97,50 %, not 100 %."},
        {{{C, 40.0}, {H, 6.7}, {O, 53.3}}, 75.0, "n = M / M(empirical) = 2,498 is not within 0,05 of a whole number."},
        {{{C, 40.0}, {H, 6.7}, {O, 53.3}}, 12.5, "The molar mass, 12,5 g/mol, is less than the empirical formula's, 30,026 g/mol."},
        {{{C, 60.5}, {H, 50.25}, {O, 0, true}}, {}, "Nothing is left for O by difference: the others add up to 110,75 of 100."},
    };
    for (const auto& c : cases) {
        const ef::Result result = ef::empiricalFormula(c.entries, ef::Basis::Percentages, c.molarMass, {}, QXNumberFormat::comma());
        // Each case gives either a warning or a failure, so one column serves both. Here the whole
        // sentence is compared, where the tables above look for a part of it, because each figure
        // in it has to follow the format.
        EXPECT_EQ(result.succeeded() ? result.warning : result.failure, QString::fromUtf8(c.shown));
    }
}

TEST(FormulaOrder, PutsTheElectropositiveFirstAndCarbonCompoundsInHillOrder)
{
    EXPECT_EQ(ef::formulaOrder({"O", "Fe"}), QStringList({"Fe", "O"}));
    EXPECT_EQ(ef::formulaOrder({"O", "H", "S"}), QStringList({"H", "S", "O"}));
    // Ammonia's usual order is an exception: hydrogen is the more electropositive of the two, yet
    // it comes second.
    EXPECT_EQ(ef::formulaOrder({"H", "N"}), QStringList({"N", "H"}));
    EXPECT_EQ(ef::formulaOrder({"Cl", "Na"}), QStringList({"Na", "Cl"}));
    // With carbon present the rule changes to C, then H, then the rest by alphabet, so sodium no
    // longer leads. Without hydrogen, as in the next case, the others simply follow carbon by
    // alphabet.
    EXPECT_EQ(ef::formulaOrder({"O", "Na", "H", "C"}), QStringList({"C", "H", "Na", "O"}));
    EXPECT_EQ(ef::formulaOrder({"Br", "C", "Cl"}), QStringList({"C", "Br", "Cl"}));
}

}  // namespace
