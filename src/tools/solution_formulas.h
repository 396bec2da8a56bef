// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The formulas of the solution tools, on values already brought into the base scales of their
// categories (grams, litres, kilopascals, moles). Nothing is validated: a zero divisor gives the
// floating-point infinity or not-a-number, which the forms show as such. Each formula is
// evaluated in the grouping written beside it.
namespace solution_formulas {

// Concentration as grams of solute per 100 g of solvent; both masses in one unit, unconverted.
// solvent = solute * 100 / solubility
double solventMass(double soluteMass, double solubility);
// solute = solubility * solvent / 100
double soluteMass(double solubility, double solventMass);
// solubility = solute * 100 / solvent
double soluteSolubility(double soluteMass, double solventMass);

// Dilution and normality keep C * Q between the states: C1 * Q1 = C2 * Q2. The relation is the
// same read from state 2, so these also give C1 and Q1 from the other state's values.
// C2 = C1 * Q1 / Q2
double secondConcentration(double c1, double q1, double q2);
// Q2 = C1 * Q1 / C2
double secondQuantity(double c1, double q1, double c2);

// At a titration's equivalence point the two solutions have reacted in the ratio of their
// substances' coefficients ν1 and ν2 in the balanced equation (H2SO4 + 2 NaOH: ν = 1 and 2), so
// C1 * Q1 / ν1 = C2 * Q2 / ν2.
// C2 = (C1 * Q1 * ν2) / (ν1 * Q2)
double titratedConcentration(double c1, double q1, double q2, double nu1, double nu2);
// Q2 = (C1 * Q1 * ν2) / (ν1 * C2)
double titratedQuantity(double c1, double q1, double c2, double nu1, double nu2);

// A gas dissolves in proportion to its pressure at constant temperature: S1 / P1 = S2 / P2.
// S2 = S1 * P2 / P1
double gasSolubility(double s1, double p1, double p2);
// P2 = P1 * S2 / S1
double gasPressure(double s1, double p1, double s2);

// Molarity in moles per litre (the volume base). volume in litres, amount in moles.
// M = n / V
double molarity(double amount, double volume);
// V = n / M
double solutionVolume(double amount, double molarity);
// n = M * V
double molarityAmount(double molarity, double volume);

// Molality in moles per kilogram of solvent, the unit chemistry texts use, while the solvent
// mass arrives in grams (the mass base): each formula scales grams to kilograms.
// b = n / (m / 1000)
double molality(double amount, double solventGrams);
// m = n / b * 1000
double solventGrams(double amount, double molality);
// n = b * (m / 1000)
double molalityAmount(double molality, double solventGrams);

}  // namespace solution_formulas
