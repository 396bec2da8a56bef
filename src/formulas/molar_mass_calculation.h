// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/atomic_mass_table.h"
#include "numbers/decimal_number.h"

#include <QList>
#include <QString>

#include <optional>

// One element of a formula as it was read: how many atoms, their atomic weight, their mass in
// the formula and its share of the molar mass.
struct QXElementShare {
    QString symbol;
    QXDecimalNumber count;
    QXDecimalNumber atomicWeight;
    QXDecimalNumber mass;      // count × atomic weight
    std::optional<double> percent;  // none when the molar mass is zero
};

// The molar mass of a formula, worked out the way the calculator window does it: the formula
// becomes an expression over atomic masses, which the expression evaluator computes.
struct QXMolarMassCalculation {
    // A failed calculation: why the formula could not be read or evaluated.
    QString failure;
    QXDecimalNumber molarMass;
    // 1 / molar mass; none when the molar mass is zero.
    std::optional<QXDecimalNumber> molarSubstance;
    // Elements in order of first appearance.
    QList<QXElementShare> composition;

    bool succeeded() const { return failure.isEmpty(); }

    static QXMolarMassCalculation calculate(const QString& formula,
                                            const QXAtomicMassTable& table = atomic_masses::formulaData());
};

// How many atoms of each element the formula holds, in order of first appearance; empty when
// the formula cannot be read.
QList<std::pair<QString, QXDecimalNumber>> elementCounts(const QString& formula);
