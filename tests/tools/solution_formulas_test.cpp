// The solution tools' formulas on base-scale values, and textbook exercises worked through the
// shipped conversion tables in the units the exercises are set in.
#include "tools/solution_formulas.h"

#include "numbers/calculator.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

namespace sf = solution_formulas;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// ---- The formulas on base-scale values.

struct FormulaCase {
    const char* name;
    std::function<double()> formula;
    double expected;
};

class SolutionFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(SolutionFormula, GivesTheExpectedValue)
{
    const FormulaCase& c = GetParam();
    const double actual = c.formula();
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else if (std::isinf(c.expected))
        EXPECT_EQ(actual, c.expected);
    else
        EXPECT_NEAR(actual, c.expected, 1e-12 * std::abs(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, SolutionFormula,
    ::testing::Values(
        // Solubility as grams per 100 g of solvent.
        FormulaCase{"SolventForSaturatedSolute", [] { return sf::solventMass(36, 36); }, 100},
        FormulaCase{"SoluteInTwiceTheSolvent", [] { return sf::soluteMass(36, 200); }, 72},
        FormulaCase{"SolubilityPerHundredOfSolvent", [] { return sf::soluteSolubility(18, 50); }, 36},
        FormulaCase{"ZeroSolubilityNeedsInfiniteSolvent", [] { return sf::solventMass(36, 0); }, infinity},
        FormulaCase{"NoSoluteInNoSolventIsNotANumber", [] { return sf::soluteSolubility(0, 0); }, notANumber},
        // C1 Q1 = C2 Q2, for dilution, normality and titration.
        FormulaCase{"DilutedFivefold", [] { return sf::secondConcentration(2, 100, 500); }, 0.4},
        FormulaCase{"VolumeAtQuarterConcentration", [] { return sf::secondQuantity(2, 1, 0.5); }, 4},
        FormulaCase{"ZeroSecondVolumeGivesInfinity", [] { return sf::secondConcentration(2, 100, 0); }, infinity},
        FormulaCase{"NegativeValuesAreComputedAsGiven", [] { return sf::secondQuantity(-2, 1, 0.5); }, -4},
        // Gas solubility grows with pressure: S1 / P1 = S2 / P2.
        FormulaCase{"TwiceThePressureDissolvesTwiceAsMuch", [] { return sf::gasSolubility(2, 1, 2); }, 4},
        FormulaCase{"TwiceTheSolubilityNeedsTwiceThePressure", [] { return sf::gasPressure(2, 1, 4); }, 2},
        FormulaCase{"HalfThePressureDissolvesHalf", [] { return sf::gasSolubility(3, 100, 50); }, 1.5},
        FormulaCase{"ZeroFirstPressureGivesInfinity", [] { return sf::gasSolubility(2, 0, 2); }, infinity},
        FormulaCase{"ZeroFirstSolubilityGivesInfinity", [] { return sf::gasPressure(0, 1, 4); }, infinity},
        // Molarity in mol per litre.
        FormulaCase{"HalfMoleInQuarterLitre", [] { return sf::molarity(0.5, 0.25); }, 2},
        FormulaCase{"VolumeHoldingHalfMole", [] { return sf::solutionVolume(0.5, 2); }, 0.25},
        FormulaCase{"AmountInQuarterLitre", [] { return sf::molarityAmount(2, 0.25); }, 0.5},
        FormulaCase{"ZeroVolumeGivesInfinity", [] { return sf::molarity(0.5, 0); }, infinity},
        // Molality in mol per kilogram of solvent, from grams of solvent.
        FormulaCase{"HalfMoleInQuarterKilogram", [] { return sf::molality(0.5, 250); }, 2},
        FormulaCase{"GramsOfSolventForHalfMole", [] { return sf::solventGrams(0.5, 2); }, 250},
        FormulaCase{"AmountInQuarterKilogram", [] { return sf::molalityAmount(2, 250); }, 0.5},
        FormulaCase{"ZeroSolventGivesInfinity", [] { return sf::molality(0.5, 0); }, infinity},
        FormulaCase{"ZeroMolalityGivesInfiniteSolvent", [] { return sf::solventGrams(0.5, 0); }, infinity}),
    [](const auto& row) { return std::string(row.param.name); });

// Each tool's sections solve one relation three ways; solving forth and back returns the input.
TEST(SolutionFormula, SectionsOfOneToolAgree)
{
    const double amount = 0.37;
    const double size = 612.5;
    EXPECT_DOUBLE_EQ(sf::solutionVolume(amount, sf::molarity(amount, size)), size);
    EXPECT_DOUBLE_EQ(sf::molarityAmount(sf::molarity(amount, size), size), amount);
    EXPECT_DOUBLE_EQ(sf::solventGrams(amount, sf::molality(amount, size)), size);
    EXPECT_DOUBLE_EQ(sf::molalityAmount(sf::molality(amount, size), size), amount);
    EXPECT_DOUBLE_EQ(sf::secondQuantity(1.5, 20, sf::secondConcentration(1.5, 20, size)), size);
    EXPECT_DOUBLE_EQ(sf::gasPressure(1.5, 20, sf::gasSolubility(1.5, 20, size)), size);
    EXPECT_DOUBLE_EQ(sf::soluteMass(sf::soluteSolubility(amount, size), size), amount);
    EXPECT_DOUBLE_EQ(sf::solventMass(amount, sf::soluteSolubility(amount, size)), size);
}

// ---- Textbook exercises, with the values in the units they are set in, converted into and out
// of the base scales by the shipped tables. Each answer is the one a worked solution states,
// checked to half a unit in its last stated digit.

class ShippedTables : public ::testing::Environment {
public:
    void SetUp() override { platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory())); }
};
const auto* const shippedTables = ::testing::AddGlobalTestEnvironment(new ShippedTables);

double from(double value, const char* scale, const char* category)
{
    return QXCalculator::convertFromScaleCategory(value, QString::fromUtf8(scale), QString::fromUtf8(category));
}

double to(double value, const char* scale, const char* category)
{
    return QXCalculator::convertToScaleCategory(value, QString::fromUtf8(scale), QString::fromUtf8(category));
}

// A solute quantity (a mass or an amount) into moles, and back, through its molar mass.
double fromQuantity(double value, const char* scale, double molarMass)
{
    return QXCalculator::convertFromScaleCategoryMolarMass(value, QString::fromUtf8(scale),
                                                           QStringLiteral("Mass-Moles"), molarMass);
}

double toQuantity(double amount, const char* scale, double molarMass)
{
    return QXCalculator::convertToScaleCategoryMolarMass(amount, QString::fromUtf8(scale),
                                                         QStringLiteral("Mass-Moles"), molarMass);
}

struct TextbookProblem {
    const char* name;
    std::function<double()> solve;
    double answer;
    double halfLastDigit;
};

class TextbookProblemTable : public ::testing::TestWithParam<TextbookProblem> {};

TEST_P(TextbookProblemTable, MatchesTheWorkedAnswer)
{
    const TextbookProblem& p = GetParam();
    EXPECT_NEAR(p.solve(), p.answer, p.halfLastDigit);
}

INSTANTIATE_TEST_SUITE_P(
    SolutionTools, TextbookProblemTable,
    ::testing::Values(
        // KNO3 dissolves to 64 g per 100 g of water: water needed for 0.450 kg of it.
        TextbookProblem{"ConcentrationWaterForPotassiumNitrate", [] { return sf::solventMass(0.450, 64); },
                        0.703, 0.0005},
        // Stock 12.0 M HCl needed for 500. mL of 0.150 M.
        TextbookProblem{"DilutionStockVolume",
                        [] {
                            return to(sf::secondQuantity(0.150, from(500, "millilitres", "Volume"), 12.0),
                                      "millilitres", "Volume");
                        },
                        6.25, 0.005},
        // 32.45 mL of 0.1000 M NaOH neutralise 25.00 mL of HCl: the acid's molarity.
        TextbookProblem{"TitrationAcidMolarity",
                        [] {
                            return sf::secondConcentration(0.1000, from(32.45, "millilitres", "Volume"),
                                                           from(25.00, "millilitres", "Volume"));
                        },
                        0.1298, 0.00005},
        // 0.100 N NaOH needed for 25.0 mL of 0.250 N H2SO4.
        TextbookProblem{"NormalityBaseVolume",
                        [] {
                            return to(sf::secondQuantity(0.250, from(25.0, "millilitres", "Volume"), 0.100),
                                      "millilitres", "Volume");
                        },
                        62.5, 0.05},
        // CO2 dissolves to 1.45 g/L at 760 torr: its solubility at 3.00 atm.
        TextbookProblem{"SolubilityOfCarbonDioxideUnderPressure",
                        [] {
                            return sf::gasSolubility(1.45, from(760, "torr", "Pressure"),
                                                     from(3.00, "atmospheres", "Pressure"));
                        },
                        4.35, 0.005},
        // A gas dissolves to 0.77 g/L at 3.5 atm: the pressure that dissolves 1.0 g/L.
        TextbookProblem{"SolubilityPressureNeeded",
                        [] {
                            return to(sf::gasPressure(0.77, from(3.5, "atmospheres", "Pressure"), 1.0),
                                      "atmospheres", "Pressure");
                        },
                        4.5, 0.05},
        // NaOH (40.00 g/mol) needed for 250. mL of a 0.500 M solution.
        TextbookProblem{"MolarityMassOfSodiumHydroxide",
                        [] {
                            return toQuantity(sf::molarityAmount(0.500, from(250, "millilitres", "Volume")), "grams",
                                              40.00);
                        },
                        5.00, 0.005},
        // The volume of 0.250 M solution that holds 10.0 mmol.
        TextbookProblem{"MolarityVolumeForMillimoles",
                        [] {
                            return to(sf::solutionVolume(fromQuantity(10.0, "millimoles", 0), 0.250), "millilitres",
                                      "Volume");
                        },
                        40.0, 0.05},
        // 36.0 g of glucose (180.16 g/mol) in 0.500 kg of water.
        TextbookProblem{"MolalityOfGlucose",
                        [] {
                            return sf::molality(fromQuantity(36.0, "grams", 180.16), from(0.500, "kilograms", "Mass"));
                        },
                        0.400, 0.0005},
        // Water for a 0.250 mol/kg solution of 10.0 g NaCl (58.44 g/mol).
        TextbookProblem{"MolalityWaterForSodiumChloride",
                        [] {
                            return to(sf::solventGrams(fromQuantity(10.0, "grams", 58.44), 0.250), "kilograms",
                                      "Mass");
                        },
                        0.684, 0.0005},
        // Milligrams of KCl (74.55 g/mol) to dissolve in 50.0 g of water for 0.0300 mol/kg.
        TextbookProblem{"MolalitySoluteInMilligrams",
                        [] {
                            return toQuantity(sf::molalityAmount(0.0300, from(50.0, "grams", "Mass")), "milligrams",
                                              74.55);
                        },
                        112, 0.5}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
