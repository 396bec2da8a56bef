// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The gas laws on base-scale values: pressure in kilopascals, volume in litres (their product
// is the joule), temperature in kelvin, amount in moles. Each formula is evaluated in the
// grouping written beside it; nothing is validated, so a zero divisor gives infinity or
// not-a-number.
namespace gas_law_formulas {

// The molar gas constant in J/(mol·K). Since the 2019 SI it is exact: the product of the fixed
// Avogadro constant 6.02214076e23 /mol and Boltzmann constant 1.380649e-23 J/K.
inline constexpr double R = 8.31446261815324;

// Boyle's law, P1·V1 = P2·V2.
double boylesPressure(double p1, double v1, double v2);  // P2 = (P1 × V1) / V2
double boylesVolume(double p1, double v1, double p2);    // V2 = (P1 × V1) / P2

// Charles's law, V1/T1 = V2/T2.
double charlesVolume(double v1, double t1, double t2);       // V2 = (V1 × T2) / T1
double charlesTemperature(double t1, double v1, double v2);  // T2 = (T1 × V2) / V1

// Gay-Lussac's law, P1/T1 = P2/T2.
double gayLussacsPressure(double p1, double t1, double t2);     // P2 = (P1 × T2) / T1
double gayLussacsTemperature(double t1, double p1, double p2);  // T2 = (T1 × P2) / P1

// The combined gas law, P1·V1/T1 = P2·V2/T2.
double combinedPressure(double p1, double v1, double t1, double v2, double t2);     // (T2 × (P1 × V1)) / (T1 × V2)
double combinedVolume(double p1, double v1, double t1, double p2, double t2);       // (T2 × (P1 × V1)) / (T1 × P2)
double combinedTemperature(double p1, double v1, double t1, double p2, double v2);  // (T1 × (P2 × V2)) / (P1 × V1)

// The ideal gas law, P·V = n·R·T.
double idealPressure(double v, double n, double t);     // P = (T × (n × R)) / V
double idealVolume(double p, double n, double t);       // V = (T × (n × R)) / P
double idealMoles(double p, double v, double t);        // n = (P × V) / (T × R)
double idealTemperature(double p, double v, double n);  // T = (P × V) / (n × R)

}  // namespace gas_law_formulas
