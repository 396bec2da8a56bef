// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The mass to weigh for a solution, with molar masses read from formulas.
#include "tools/solution_preparation.h"

#include "formulas/molar_mass_calculation.h"
#include "numbers/qx_exception.h"

#include <gtest/gtest.h>

namespace {

namespace sp = solution_preparation;

double molarMass(const char* formula)
{
    return QXMolarMassCalculation::calculate(QString::fromUtf8(formula)).molarMass.doubleValue();
}

TEST(SolutionPreparation, WeighsTheSolidForTheTarget)
{
    // 1.000 M NaCl made up to 250 mL: 14.6099 g.
    EXPECT_NEAR(sp::massForMolarity(1.000, 0.250, molarMass("NaCl"), 100), 14.6099, 5e-5);
    // 0.100 M copper(II) sulfate from the pentahydrate, 500 mL: 12.484 g.
    EXPECT_NEAR(sp::massForMolarity(0.100, 0.500, molarMass("CuSO4·5H2O"), 100), 12.484, 5e-4);
    // A 95 % pure solid: 1/0.95 as much.
    EXPECT_NEAR(sp::massForMolarity(0.500, 1.0, 40.00, 95), 21.0526, 5e-5);
    // 5.0 g/L made up to 200 mL.
    EXPECT_NEAR(sp::massForMassConcentration(5.0, 0.200, 100), 1.0, 1e-12);
}

TEST(SolutionPreparation, RefusesAPurityOutsideItsRange)
{
    EXPECT_THROW(sp::massForMolarity(1, 1, 58.44, 0), QXException);
    EXPECT_THROW(sp::massForMolarity(1, 1, 58.44, 101), QXException);
}

}  // namespace
