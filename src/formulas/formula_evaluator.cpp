// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/formula_evaluator.h"

#include "formulas/formula_passes.h"

#include <QCoreApplication>
#include <QMutexLocker>

// Keeps an optional formula behind a mutex and turns it into an expression string on request.
// Evaluation copies the formula under the lock and runs the passes on that copy after releasing
// it, so a concurrent setFormula affects only later evaluations.
QXFormulaEvaluator::QXFormulaEvaluator(const QString& formula)
    : VK_formula(formula)
{
}

QString QXFormulaEvaluator::formula() const
{
    const QMutexLocker locker(&m_lock);
    return VK_formula.value_or(QString());
}

void QXFormulaEvaluator::setFormula(const QString& formula)
{
    const QMutexLocker locker(&m_lock);
    // Compares the string buffers, not their characters: equal text held in a different buffer is
    // still assigned.
    if (VK_formula && VK_formula->isSharedWith(formula))
        return;
    VK_formula = formula;
}

std::optional<QString> QXFormulaEvaluator::evaluate(QString* failure) const
{
    return evaluate(atomic_masses::formulaData(), failure);
}

std::optional<QString> QXFormulaEvaluator::evaluate(const QXAtomicMassTable& table, QString* failure) const
{
    const std::optional<QString> formula = [this] {
        const QMutexLocker locker(&m_lock);
        return VK_formula;
    }();
    if (!formula) {
        if (failure)
            *failure = QCoreApplication::translate("QXFormulaEvaluator", "no formula");
        return std::nullopt;
    }
    // Stops at the first pass that fails, so that failure names the first fault.
    QString numberText;
    QXFormulaTokens withOperators;
    QXFormulaTokens expression;
    if (!formula_passes::read(*formula, numberText, withOperators, failure)
        || !formula_passes::replaceSymbols(withOperators, table, expression, failure))
        return std::nullopt;
    // The tokens are views into the local formula copy, numberText and the table, so the string is
    // built while these still exist.
    return formula_passes::join(expression);
}
