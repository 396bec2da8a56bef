// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solution tools' formulas on base-scale values. Textbook exercises in other units run
// through the forms, in widgets/solution_tools_test.
#include "tools/solution_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

namespace sf = solution_formulas;

// Checks each formula against a table of worked values, then checks that formulas solving one
// relation for different unknowns undo each other. The table covers ordinary inputs as well as
// zero divisors, for which infinity or not-a-number is the required result and not an error.
// Inputs go in directly, so a failure here points to the arithmetic and not to a unit conversion.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

struct FormulaCase {
    const char* name;
    // Called inside the test body, so a failing formula is reported under the name of its own
    // case.
    std::function<double()> formula;
    double expected;
};

class SolutionFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(SolutionFormula, GivesTheExpectedValue)
{
    const FormulaCase& c = GetParam();
    const double actual = c.formula();
    // Infinity and not-a-number need their own branches because a tolerance computed from them is
    // useless. The tolerance for finite values is purely relative: 4e-13 for an expected 0.4. A
    // case expecting 0 would therefore have to match exactly.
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
        // H2SO4 + 2 NaOH: 32.45 mL of 0.1000 M NaOH meet half as many moles of acid in 25.00 mL.
        FormulaCase{"TitratedAcidOfTwoToOne", [] { return sf::titratedConcentration(0.1, 32.45, 25.0, 2, 1); }, 0.0649},
        FormulaCase{"TitrantVolumeOfOneToTwo", [] { return sf::titratedQuantity(0.0649, 25.0, 0.1, 1, 2); }, 32.45},
        FormulaCase{"OneToOneIsTheDilutionRelation", [] { return sf::titratedConcentration(2, 100, 500, 1, 1); }, 0.4},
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
    // Both values must be nonzero, since each serves as a divisor in some of the round trips.
    const double amount = 0.37;
    const double size = 612.5;
    // The inner call computes the concentration and the outer one solves it back for the size.
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which covers the rounding of the two
    // steps.
    EXPECT_DOUBLE_EQ(sf::solutionVolume(amount, sf::molarity(amount, size)), size);
    EXPECT_DOUBLE_EQ(sf::molarityAmount(sf::molarity(amount, size), size), amount);
    EXPECT_DOUBLE_EQ(sf::solventGrams(amount, sf::molality(amount, size)), size);
    EXPECT_DOUBLE_EQ(sf::molalityAmount(sf::molality(amount, size), size), amount);
    EXPECT_DOUBLE_EQ(sf::secondQuantity(1.5, 20, sf::secondConcentration(1.5, 20, size)), size);
    // The solubility rises with the pressure to 1.5 * 612.5 / 20 = 45.9375, and 20 * 45.9375 / 1.5
    // leads back to 612.5.
    EXPECT_DOUBLE_EQ(sf::gasPressure(1.5, 20, sf::gasSolubility(1.5, 20, size)), size);
    // A factor of 100 missing from one of the two functions would show here as a result 100 times
    // too large or too small.
    EXPECT_DOUBLE_EQ(sf::soluteMass(sf::soluteSolubility(amount, size), size), amount);
    EXPECT_DOUBLE_EQ(sf::solventMass(amount, sf::soluteSolubility(amount, size)), size);
}

}  // namespace
