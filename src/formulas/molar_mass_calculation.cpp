// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/molar_mass_calculation.h"

#include "formulas/formula_passes.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr QStringView kOne = u"1";
constexpr QStringView kZero = u"0";

bool isSymbol(QStringView token)
{
    return !token.isEmpty() && token[0].isUpper();
}

// How many atoms of `symbol` the read formula holds: its expression with that symbol standing
// for 1 and every other symbol for 0. The count comes from the very reading the molar mass
// comes from, so the two always agree, whatever the brackets do.
QXDecimalNumber countOf(const QXFormulaTokens& tokens, QStringView symbol)
{
    QXFormulaTokens counting;
    counting.reserve(tokens.size());
    for (QStringView token : tokens)
        counting << (isSymbol(token) ? (token == symbol ? kOne : kZero) : token);
    return QXExpressionEvaluator::evaluateExpression(formula_passes::join(counting));
}

// Each element of the read formula with its count, in order of first appearance. Throws the
// evaluator's exception when the reading is no expression or a count is out of range.
QList<std::pair<QString, QXDecimalNumber>> countsOf(const QXFormulaTokens& tokens)
{
    QList<std::pair<QString, QXDecimalNumber>> counts;
    for (QStringView token : tokens) {
        if (!isSymbol(token))
            continue;
        const bool seen = std::any_of(counts.cbegin(), counts.cend(),
                                      [&](const auto& counted) { return counted.first == token; });
        if (!seen)
            counts.append({token.toString(), countOf(tokens, token)});
    }
    return counts;
}

}  // namespace

QList<std::pair<QString, QXDecimalNumber>> elementCounts(const QString& formula)
{
    QString numberText;
    QXFormulaTokens tokens;
    if (!formula_passes::read(formula, numberText, tokens, nullptr))
        return {};
    try {
        return countsOf(tokens);
    } catch (const QXException&) {
        return {};
    }
}

QXMolarMassCalculation QXMolarMassCalculation::calculate(const QString& formula,
                                                         const QXAtomicMassTable& table)
{
    QXMolarMassCalculation result;
    if (formula.isEmpty()) {
        result.failure = QCoreApplication::translate("QXFormulaEvaluator", "empty formula");
        return result;
    }
    QString numberText;
    QXFormulaTokens tokens;
    QXFormulaTokens expression;
    if (!formula_passes::read(formula, numberText, tokens, &result.failure)
        || !formula_passes::replaceSymbols(tokens, table, expression, &result.failure))
        return result;
    try {
        result.molarMass = QXExpressionEvaluator::evaluateExpression(formula_passes::join(expression));
        if (!result.molarMass.isZero())
            result.molarSubstance = QXDecimalNumber::one().dividingBy(result.molarMass);
    } catch (const QXException& failure) {
        result.failure = failure.reason();
        return result;
    }

    try {
        for (const auto& [symbol, count] : countsOf(tokens)) {
            QXElementShare share;
            share.symbol = symbol;
            share.count = count;
            share.atomicWeight = QXDecimalNumber::decimalNumberWithString(table.value(symbol));
            share.mass = count.multiplyingBy(share.atomicWeight);
            if (!result.molarMass.isZero())
                share.percent = share.mass.doubleValue() / result.molarMass.doubleValue() * 100.0;
            result.composition.append(share);
        }
    } catch (const QXException&) {
        result.composition.clear();  // the value stands; only the breakdown is out of range
    }
    return result;
}
