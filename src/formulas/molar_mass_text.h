// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/molar_mass_calculation.h"

#include <QString>
#include <QStringList>

// How a molar mass result is written for the user: in the window's composition table, on the
// clipboard and on the command line.
namespace molar_mass_text {

// "Fe×2 + S×3 + O×12": each element with its number of atoms, and an ion's charge after them
// ("S×1 + O×4, charge 2-"); electrons alone are "e×2, charge 2-".
QString readAs(const QXMolarMassCalculation& result);
// A charge as chemists write it: "2-", "3+", "1-".
QString chargeText(const QXDecimalNumber& charge);
// Element, atoms, atomic weight, mass share with `decimals` places and "%" ("—" when the
// molar mass is zero).
QStringList compositionRow(const QXElementShare& share, int decimals);
// The formula, the molar mass in g/mol with all its digits, an ion's charge, and one
// tab-separated line per element.
QString clipboardText(const QString& formula, const QXMolarMassCalculation& result, int decimals);

}  // namespace molar_mass_text
