// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/solution_formulas.h"

namespace solution_formulas {

namespace {
// Concentration is given per this many mass units of solvent.
constexpr double kSolventReference = 100;
// Grams in one kilogram: molality refers to kilograms of solvent.
constexpr double kGramsPerKilogram = 1000;
}  // namespace

// At a solubility of 36, 18 g of solute needs 18 * 100 / 36 = 50 g of solvent.
double solventMass(double soluteMass, double solubility)
{
    return soluteMass * kSolventReference / solubility;
}

double soluteMass(double solubility, double solventMass)
{
    return solubility * solventMass / kSolventReference;
}

double soluteSolubility(double soluteMass, double solventMass)
{
    return soluteMass * kSolventReference / solventMass;
}

// Both quantities must share a unit, which cancels: 2 mol/L taken from 50 to 200 mL becomes 2 * 50
// / 200 = 0.5 mol/L.
double secondConcentration(double c1, double q1, double q2)
{
    return c1 * q1 / q2;
}

double secondQuantity(double c1, double q1, double c2)
{
    return c1 * q1 / c2;
}

double titratedConcentration(double c1, double q1, double q2, double nu1, double nu2)
{
    return (c1 * q1 * nu2) / (nu1 * q2);
}

double titratedQuantity(double c1, double q1, double c2, double nu1, double nu2)
{
    return (c1 * q1 * nu2) / (nu1 * c2);
}

// Tripling the pressure triples the solubility: 0.5 at 100 kPa becomes 1.5 at 300 kPa.
double gasSolubility(double s1, double p1, double p2)
{
    return s1 * p2 / p1;
}

double gasPressure(double s1, double p1, double s2)
{
    return p1 * s2 / s1;
}

double molarity(double amount, double volume)
{
    return amount / volume;
}

double solutionVolume(double amount, double molarity)
{
    return amount / molarity;
}

double molarityAmount(double molarity, double volume)
{
    return molarity * volume;
}

// The mass is that of the solvent alone, not of the solution. 0.5 mol in 250 g gives 0.5 / 0.25 =
// 2 mol/kg.
double molality(double amount, double solventGrams)
{
    return amount / (solventGrams / kGramsPerKilogram);
}

// Undoes molality, hence the factor back to grams: 0.5 / 2 * 1000 = 250 g.
double solventGrams(double amount, double molality)
{
    return amount / molality * kGramsPerKilogram;
}

double molalityAmount(double molality, double solventGrams)
{
    return molality * (solventGrams / kGramsPerKilogram);
}

}  // namespace solution_formulas
