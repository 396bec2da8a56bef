// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/atomic_mass_table.h"
#include "numbers/decimal_number.h"

#include <QList>
#include <QString>
#include <QStringView>

// How many atoms of one element a formula holds.
struct QXElementCount {
    QString symbol;
    // Whole, or a decimal where a hydrate's coefficient is one (CaSO4·0.5H2O holds 0.5 × 2 H).
    QXDecimalNumber count;
};

// A chemical formula as the program reads it, in one pass over the text:
//
//   const QXFormulaReading reading = QXFormulaReading::read(u"SO4^2-");
//   if (reading.succeeded())
//       ... reading.elements ({S, 1}, {O, 4}), reading.charge (-2), reading.molarMass ...
//   else
//       ... reading.failure says why, naming the position where it can ...
//
// What it reads:
// - element symbols (an uppercase letter, optionally one lowercase letter), each with an
//   optional count of ASCII digits (not 0): 'H2O', 'C12H22O11';
// - groups in '( )', '[ ]' or '{ }', with an optional count after them: 'Fe2(SO4)3';
// - a leading whole number, which multiplies everything after it: '2H2O';
// - adducts: parts joined by a hydrate dot ('·', '⋅', '∙', '*' or '.'), each part after a dot
//   with an optional coefficient that may be a decimal, spaces allowed around the dot and
//   after the coefficient: 'CuSO4·5H2O', 'CuSO4.5H2O', 'CuSO4 · 5 H2O', 'CaSO4·0.5H2O';
// - a charge that ends the formula, after '^' or in braces: 'SO4^2-', 'Fe^3+', 'Fe{3+}', '{-}'
//   (a leading multiplier multiplies it too);
// - the electron, 'e^-', which holds no element.
//
// The molar mass is in g/mol, the atomic weights' unit: the atoms' masses from the table, less
// the electron's relative mass for each positive charge and plus it for each negative one.
// Counts multiply as the reader goes, so it holds one set of element counts per open bracket
// and never a copy of the text; brackets nest at most 1000 deep, and a text longer than
// maximumLength characters (UTF-16 units) is refused unread. Safe from any thread.
struct QXFormulaReading {
    // Why the formula could not be read; empty when it was.
    QString failure;
    // Each element with its number of atoms, in order of first appearance.
    QList<QXElementCount> elements;
    // The charge in elementary charges, a whole number; zero for a neutral formula.
    QXDecimalNumber charge;
    // The molar mass, electrons counted.
    QXDecimalNumber molarMass;
    // The atoms' masses alone (each element's count × atomic weight, summed); the molar mass of a
    // neutral formula.
    QXDecimalNumber atomsMass;

    bool succeeded() const { return failure.isEmpty(); }

    static constexpr qsizetype maximumLength = qsizetype(1) << 20;
    // Why a text longer than maximumLength is refused, for those who refuse it before they
    // have it all.
    static QString tooLongFailure();

    static QXFormulaReading read(QStringView formula,
                                 const QXAtomicMassTable& table = atomic_masses::formulaData());
};

namespace formula_constants {

// The electron's relative atomic mass, Ar(e) (CODATA 2022), in the atomic weights' unit.
QXDecimalNumber electronMass();

}  // namespace formula_constants
