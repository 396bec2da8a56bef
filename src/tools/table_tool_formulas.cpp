// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/table_tool_formulas.h"

#include "tools/positive_value.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

double daltonsLawTotal(const std::vector<double>& partialPressures)
{
    double total = 0.0;
    for (double pressure : partialPressures)
        total += pressure;
    return total;
}

namespace {

// subject: the sentence that names a species of the side by its name (%1).
double concentrationTerm(const QXReactionSide& side, const char* subject)
{
    double term = 1.0;
    for (const QXSpecies& species : side) {
        const double coefficient = requirePositive(
            species.coefficient, QCoreApplication::translate("QXEquilibriumTool", subject).arg(species.name));
        term *= std::pow(species.concentration, coefficient);
    }
    return term;
}

}  // namespace

double equilibriumQuotient(const QXReactionSide& reactants, const QXReactionSide& products)
{
    const double reactantsTerm = concentrationTerm(
        reactants, QT_TRANSLATE_NOOP("QXEquilibriumTool", "The coefficient of \u201c%1\u201d among the reactants"));
    const double productsTerm = concentrationTerm(
        products, QT_TRANSLATE_NOOP("QXEquilibriumTool", "The coefficient of \u201c%1\u201d among the products"));
    return productsTerm / reactantsTerm;
}

QString equilibriumVerdictKey(double quotient)
{
    if (quotient == 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictAtEquilibrium);
    if (quotient < 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictReactantsFavored);
    if (quotient > 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictProductsFavored);
    return QString::fromLatin1(QXEquilibriumVerdictUndefined);
}

QString equilibriumComparisonKey(double quotient, double constant)
{
    requirePositive(constant, QCoreApplication::translate("QXEquilibriumTool", "The equilibrium constant K"));
    constexpr double rounding = 1e-12;
    if (std::isfinite(quotient) && std::fabs(quotient - constant) <= rounding * std::max(quotient, constant))
        return QString::fromLatin1(QXEquilibriumQuotientAtConstant);
    if (quotient < constant)
        return QString::fromLatin1(QXEquilibriumQuotientBelowConstant);
    if (quotient > constant)
        return QString::fromLatin1(QXEquilibriumQuotientAboveConstant);
    return QString::fromLatin1(QXEquilibriumVerdictUndefined);
}

std::vector<double> moleFractionShares(const std::vector<double>& amounts)
{
    double total = 0.0;
    for (double amount : amounts)
        total += amount;
    std::vector<double> shares;
    shares.reserve(amounts.size());
    for (double amount : amounts)
        shares.push_back(amount / total * 100.0);
    return shares;
}
