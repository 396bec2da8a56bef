// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Heat exchanged when a sample's temperature changes, q = m · c · ΔT, on base-scale values:
// heat in joules, mass in grams, specific heat in J/(g·K), temperatures and their change in
// kelvin. ΔT is the final temperature minus the initial one. Nothing is validated.
namespace heat_formulas {

double heat(double m, double c, double t1, double t2);          // q = (T2 − T1) · (m · c)
double mass(double q, double c, double t1, double t2);          // m = q / ((T2 − T1) · c)
double specificHeat(double q, double m, double t1, double t2);  // c = q / ((T2 − T1) · m)
double temperatureChange(double q, double m, double c);         // ΔT = q / (m · c)
double finalTemperature(double q, double m, double c, double t1);  // T2 = T1 + q / (m · c)

// Whether heat q taken in by the sample makes the process endothermic, exothermic or neither,
// as the key of its text in the default string table (the text says whose heat it is). A heat
// that is not a number has no sign: the verdict is then a dash, not a guess.
QString endoExoMessage(double q);

}  // namespace heat_formulas
