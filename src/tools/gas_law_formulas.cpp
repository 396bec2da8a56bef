// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/gas_law_formulas.h"

namespace gas_law_formulas {

// The grouping matters only for the last digits and for overflow. With p1 = 100, v1 = 2 and v2 = 4
// the result is 200 / 4 = 50.
double boylesPressure(double p1, double v1, double v2) { return (p1 * v1) / v2; }
double boylesVolume(double p1, double v1, double p2) { return (p1 * v1) / p2; }

// Both temperatures must be absolute, because only their ratio acts: going from 300 K to 600 K
// turns a volume of 2 into 4.
double charlesVolume(double v1, double t1, double t2) { return (v1 * t2) / t1; }
double charlesTemperature(double t1, double v1, double v2) { return (t1 * v2) / v1; }

double gayLussacsPressure(double p1, double t1, double t2) { return (p1 * t2) / t1; }
double gayLussacsTemperature(double t1, double p1, double p2) { return (t1 * p2) / p1; }

double combinedPressure(double p1, double v1, double t1, double v2, double t2) { return (t2 * (p1 * v1)) / (t1 * v2); }
double combinedVolume(double p1, double v1, double t1, double p2, double t2) { return (t2 * (p1 * v1)) / (t1 * p2); }
double combinedTemperature(double p1, double v1, double t1, double p2, double v2) { return (t1 * (p2 * v2)) / (p1 * v1); }

// R needs no factor here because a kilopascal times a litre is a joule: 1 mol at 273.15 K in
// 22.414 L gives about 101.3 kPa.
double idealPressure(double v, double n, double t) { return (t * (n * R)) / v; }
double idealVolume(double p, double n, double t) { return (t * (n * R)) / p; }
double idealMoles(double p, double v, double t) { return (p * v) / (t * R); }
double idealTemperature(double p, double v, double n) { return (p * v) / (n * R); }

}  // namespace gas_law_formulas
