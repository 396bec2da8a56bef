// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/number_format.h"

#include <QList>
#include <QString>

// The figures along a plot's axis: round values (steps of 1, 2, 2.5 or 5 times a power of ten)
// from a multiple of the step at or below the lowest figure to one at or above the highest, about
// five steps apart: 0.95 to 3825 gives 0, 1000, 2000, 3000, 4000.
struct QXAxisTicks {
    double low = 0.0;   // the axis's ends: the first and last tick
    double high = 1.0;
    double step = 1.0;
    int decimals = 0;  // that the step needs
    QList<double> values;
    // A tick as the axis writes it, with the step's decimals ("2.5", "1000"), in format.
    QString text(double value, QXNumberFormat format = QXNumberFormat::point()) const;
};

QXAxisTicks roundAxisTicks(double low, double high);
