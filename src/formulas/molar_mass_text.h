// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/molar_mass_calculation.h"
#include "numbers/number_format.h"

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
// The composition table's headings, in the user's language: element, atoms, atomic weight,
// mass share.
QStringList compositionHeadings();
// Element, atoms, atomic weight, mass share with `decimals` places and "%" ("—" when the
// molar mass is zero), numbers in format.
QStringList compositionRow(const QXElementShare& share, int decimals, QXNumberFormat format = QXNumberFormat::point());
// The result as one tab-separated table with a heading row: formula, molar mass (g/mol) and
// its reciprocal (mol/g) with all their digits, an ion's charge (a column only an ion has), on
// the first line, beside the first element's atoms, atomic weight and mass share (a plain
// number with `decimals` places); each further element on a line of its own. Numbers in format.
QString clipboardText(const QString& formula, const QXMolarMassCalculation& result, int decimals,
                      QXNumberFormat format = QXNumberFormat::point());

}  // namespace molar_mass_text
