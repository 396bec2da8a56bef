// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/table_tool_formulas.h"

#include "numbers/decimal_number.h"
#include "numbers/plain_numeral.h"
#include "tools/positive_value.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The decimal a double stands for where it was typed or shown: the shortest numeral that reads
// back as it, so 0.1 is one tenth, not its binary neighbour. Not-a-number and infinities give
// not-a-number.
QXDecimalNumber decimalOf(double value)
{
    if (!std::isfinite(value))
        return QXDecimalNumber::notANumber();
    if (value == 0)
        return QXDecimalNumber::zero();
    std::string digits;
    int exponent = 0;
    scientificDigits(std::fabs(value), std::nullopt, digits, exponent);
    // d1.d2d3… × 10^exponent
    const std::string numeral = digits.size() == 1 ? digits : digits.substr(0, 1) + '.' + digits.substr(1);
    return QXDecimalNumber::decimalNumberWithNumeral(numeral.data(), numeral.data() + numeral.size(), exponent)
        .negatedIf(value < 0);
}

QXDecimalNumber sumOf(const std::vector<double>& values)
{
    QXDecimalNumber sum;
    for (double value : values)
        sum = sum.adding(decimalOf(value));
    return sum;
}

}  // namespace

double daltonsLawTotal(const std::vector<double>& partialPressures)
{
    return sumOf(partialPressures).doubleValue();
}

namespace {

// subject: the sentence that names a species of the side by its name (%1).
QXDecimalNumber concentrationTerm(const QXReactionSide& side, const char* subject)
{
    QXDecimalNumber term = QXDecimalNumber::one();
    for (const QXSpecies& species : side) {
        const double coefficient = requirePositive(
            species.coefficient, QCoreApplication::translate("QXEquilibriumTool", subject).arg(species.name));
        term = term.multiplyingBy(decimalOf(species.concentration).raisingToRealPower(decimalOf(coefficient)));
    }
    return term;
}

}  // namespace

double equilibriumQuotient(const QXReactionSide& reactants, const QXReactionSide& products)
{
    const QXDecimalNumber reactantsTerm = concentrationTerm(
        reactants, QT_TRANSLATE_NOOP("QXEquilibriumTool", "The coefficient of \u201c%1\u201d among the reactants"));
    const QXDecimalNumber productsTerm = concentrationTerm(
        products, QT_TRANSLATE_NOOP("QXEquilibriumTool", "The coefficient of \u201c%1\u201d among the products"));
    // No reactant left: the quotient has no bound, or no value at all when no product is left
    // either.
    if (reactantsTerm.isZero())
        return productsTerm.isZero() ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    return productsTerm.dividingBy(reactantsTerm).doubleValue();
}

QString equilibriumVerdictKey(double quotient)
{
    if (quotient == 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictAtEquilibrium);
    if (quotient < 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictReactantsFavored);
    if (quotient > 1.0)
        return QString::fromLatin1(QXEquilibriumVerdictProductsFavored);
    // Reached only when the quotient is not a number, as with 0 / 0, since every comparison above
    // is then false.
    return QString::fromLatin1(QXEquilibriumVerdictUndefined);
}

QString equilibriumComparisonKey(double quotient, double constant)
{
    // Called for its exception alone; past this line the constant is positive and finite.
    requirePositive(constant, QCoreApplication::translate("QXEquilibriumTool", "The equilibrium constant K"));
    constexpr double rounding = 1e-12;
    // The tolerance is relative to the larger value: for a constant of 2, a gap up to about 2e-12
    // counts as equal. Without the isfinite test an infinite quotient would have an infinite
    // tolerance and pass as equal.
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
    const QXDecimalNumber total = sumOf(amounts);
    const QXDecimalNumber hundred = QXDecimalNumber::decimalNumberWithDigits(100, 0);
    std::vector<double> shares;
    shares.reserve(amounts.size());
    for (double amount : amounts)
        shares.push_back(total.isZero() || total.isNaN()
                             ? std::numeric_limits<double>::quiet_NaN()
                             : decimalOf(amount).multiplyingBy(hundred).dividingBy(total).doubleValue());
    return shares;
}
