// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/expression_formatter.h"

#include "numbers/decimal_number.h"
#include "numbers/expression_evaluator.h"
#include "numbers/plain_numeral.h"
#include "numbers/qx_exception.h"
#include "platform/notification_center.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

int clampedDecimalPlaces(qint64 precision)
{
    return static_cast<int>(std::clamp<qint64>(precision, QXExpressionFormatterMinimumLength,
                                               QXExpressionFormatterMaximumLength));
}

}  // namespace

QXExpressionFormatter& QXExpressionFormatter::sharedInstance()
{
    // A function-local static is initialised exactly once, also under concurrent first calls;
    // the instance is deliberately never destroyed. Its initial format is '0.0'.
    static QXExpressionFormatter* const instance = new QXExpressionFormatter;
    return *instance;
}

bool QXExpressionFormatter::getObjectValueForStringRangeError(const QString& text, double* value,
                                                              QString* error,
                                                              const QXValueMinimum& minimum) const
{
    QString canonical;
    try {
        canonical = QXExpressionEvaluator::evaluateExpression(text, numberFormat()).description();
    } catch (const QXException&) {
        // Refused without a message: the field keeps its previous value.
        return false;
    }

    bool ok = false;
    const double number = QLocale::c().toDouble(canonical, &ok);
    if (!ok || std::isnan(number)) {
        if (error)
            *error = QCoreApplication::translate("QXExpressionFormatter", "The value is not a number.");
        return false;
    }
    if (minimum.excludes(number)) {
        if (error)
            *error = minimum.refusal(numberFormat());
        return false;
    }
    if (value)
        *value = number;
    return true;
}

QString QXExpressionFormatter::stringForObjectValue(double value) const
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");

    // Rounding the shortest numeral rounds the decimal the user sees (2.675 to 2.68), not its
    // binary approximation.
    const double magnitude = std::fabs(value);
    const int places = decimalPlaces();
    std::string shown;
    bool isZero = magnitude == 0.0;
    bool tooFewDigits = false;
    if (magnitude < QXExpressionFormatterScientificMagnitude) {
        shown = roundDecimalNumeral(shortestPlainNumeral(magnitude), places);
        isZero = shown.find_first_not_of("0.") == std::string::npos;
        // Below 0.1 the fixed form spends decimals on leading zeros ("0.01" for 0.008632);
        // scientific notation shows one digit more than the decimals, at every precision.
        tooFewDigits = shown.starts_with("0.0");
    }
    // Huge values would be a run of digits wider than any field, and small ones would lose
    // their digits to leading zeros: both read as the same number of decimals in scientific
    // notation instead.
    if (magnitude >= QXExpressionFormatterScientificMagnitude || (tooFewDigits && magnitude != 0.0)) {
        shown = scientificNumeral(magnitude, places);
        isZero = false;
    }
    const bool negative = std::signbit(value) && !isZero;
    return numberFormat().written(QString::fromLatin1((negative ? "-" : "") + shown));
}

void QXExpressionFormatter::updateFormat(qint64 precision)
{
    m_decimalPlaces.store(clampedDecimalPlaces(precision));
    postUpdate();
}

void QXExpressionFormatter::setNumberFormat(QXNumberFormat format)
{
    m_decimalComma.store(format.usesComma());
    postUpdate();
}

QXNumberFormat QXExpressionFormatter::numberFormat() const
{
    return m_decimalComma.load() ? QXNumberFormat::comma() : QXNumberFormat::point();
}

void QXExpressionFormatter::postUpdate()
{
    platform::NotificationCenter::defaultCenter().postNotificationNameObject(
        QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName), this);
}

QString QXExpressionFormatter::format() const
{
    return QStringLiteral("0.") + QString(decimalPlaces(), QLatin1Char('0'));
}

int QXExpressionFormatter::decimalPlaces() const
{
    return m_decimalPlaces.load();
}
