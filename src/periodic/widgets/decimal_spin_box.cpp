// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/decimal_spin_box.h"

#include "numbers/expression_evaluator.h"
#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"
#include "platform/main_thread.h"

#include <cmath>

QXDecimalSpinBox::QXDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
}

QString QXDecimalSpinBox::textFromValue(double value) const
{
    return QXExpressionFormatter::sharedInstance().numberFormat().fixed(value, decimals());
}

double QXDecimalSpinBox::valueFromText(const QString& text) const
{
    return figure(text).value_or(value());
}

QValidator::State QXDecimalSpinBox::validate(QString& text, int&) const
{
    const std::optional<double> read = figure(text);
    // Anything else may still become a number as the user types on.
    return read && *read >= minimum() && *read <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

std::optional<double> QXDecimalSpinBox::figure(const QString& text) const
{
    QString bare = text;
    if (!prefix().isEmpty() && bare.startsWith(prefix()))
        bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    bare = bare.trimmed();
    if (bare.isEmpty())
        return std::nullopt;
    try {
        const double read = QXExpressionEvaluator::evaluateExpression(bare, QXExpressionFormatter::sharedInstance().numberFormat())
                                .doubleValue();
        return std::isfinite(read) ? std::optional(read) : std::nullopt;
    } catch (const QXException&) {
        return std::nullopt;
    }
}
