// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/number_format.h"

#include <QList>
#include <QString>

#include <optional>

// The empirical formula of a compound from the masses or mass percentages of its elements, and
// its molecular formula from a molar mass. Atomic weights are the program's own table.
namespace empirical_formula {

// A ratio counts as whole when it lies this close to a whole number.
inline constexpr double kWholeTolerance = 0.05;
// Multipliers tried, from 1, to clear ratios such as 1.5, 1.33, 1.25 or 1.67.
inline constexpr int kLargestMultiplier = 10;

enum class Basis { Masses, Percentages };

struct Entry {
    QString symbol;
    double value = 0;  // grams or percent; ignored when byDifference
    bool byDifference = false;
};

struct ElementRow {
    QString symbol;
    double value = 0;  // grams or percent, the one by difference worked out
    double moles = 0;  // per 100 g for percentages
    double ratio = 0;  // moles over the smallest
    int count = 0;     // atoms in the empirical formula
};

struct Result {
    QString failure;   // why no formula; empty when there is one
    QString warning;   // percentages off 100, or n off a whole number
    QList<ElementRow> rows;  // in the order typed
    int multiplier = 1;
    QString empirical;  // in Hill order for carbon compounds, else electropositive first
    double empiricalMolarMass = 0;
    std::optional<double> n;  // M / M(empirical), when a molar mass was given
    QString molecular;

    bool succeeded() const { return failure.isEmpty(); }
};

// sampleMass (grams) is needed only for an element by difference among masses. The figures in
// warnings and failures are written in format.
Result empiricalFormula(const QList<Entry>& entries, Basis basis, std::optional<double> molarMass = {},
                        std::optional<double> sampleMass = {}, QXNumberFormat format = QXNumberFormat::point());

// The symbols in formula order: C, H, then alphabetical when carbon is present; otherwise the
// least electronegative first, by the element sequence of inorganic nomenclature.
QStringList formulaOrder(QStringList symbols);

}  // namespace empirical_formula
