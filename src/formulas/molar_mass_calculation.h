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
// the formula and its share of the atoms' mass (the molar mass, for a neutral formula).
struct QXElementShare {
    QString symbol;
    QXDecimalNumber count;
    QXDecimalNumber atomicWeight;
    QXDecimalNumber mass;      // count × atomic weight
    std::optional<double> percent;  // none when the atoms weigh nothing (electrons alone)
};

// The molar mass of a formula as the calculator window and the command line show it: the
// formula's reading (formulas/formula_reading.h), the reciprocal, and each element's share.
struct QXMolarMassCalculation {
    // A failed calculation: why the formula could not be read or evaluated.
    QString failure;
    QXDecimalNumber molarMass;
    // In elementary charges; zero for a neutral formula.
    QXDecimalNumber charge;
    // 1 / molar mass; none when the molar mass is zero.
    std::optional<QXDecimalNumber> molarSubstance;
    // Elements in order of first appearance.
    QList<QXElementShare> composition;

    bool succeeded() const { return failure.isEmpty(); }

    // What a calculation works out: the molar mass and charge alone, or also the reciprocal and
    // the composition.
    enum class Details { valueOnly, composition };

    static QXMolarMassCalculation calculate(const QString& formula,
                                            const QXAtomicMassTable& table = atomic_masses::formulaData());
    static QXMolarMassCalculation calculate(QStringView formula, Details details,
                                            const QXAtomicMassTable& table = atomic_masses::formulaData());
};
