// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/heat_formulas.h"

#include <cmath>

namespace heat_formulas {

double heat(double m, double c, double t1, double t2) { return (t2 - t1) * (m * c); }
double mass(double q, double c, double t1, double t2) { return q / ((t2 - t1) * c); }
double specificHeat(double q, double m, double t1, double t2) { return q / ((t2 - t1) * m); }
double temperatureChange(double q, double m, double c) { return q / (m * c); }
double finalTemperature(double q, double m, double c, double t1) { return t1 + temperatureChange(q, m, c); }

QString endoExoMessage(double q)
{
    if (std::isnan(q))
        return QStringLiteral("—");
    // A key, translated where it is shown: through the default string table, like every verdict.
    if (q < 0)
        return QStringLiteral("The reaction is exothermic.");
    if (q == 0)
        return QStringLiteral("The reaction is neither endothermic nor exothermic.");
    return QStringLiteral("The reaction is endothermic.");
}

}  // namespace heat_formulas
