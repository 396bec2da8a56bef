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

// Rounds the plain decimal numeral "digits[.fraction]" (no sign) half away from zero to
// `places` decimals and writes exactly that many.
std::string roundDecimalNumeral(const std::string& numeral, int places)
{
    const auto point = numeral.find('.');
    std::string integer = numeral.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : numeral.substr(point + 1);
    const auto wanted = static_cast<std::size_t>(places);

    bool roundUp = fraction.size() > wanted && fraction[wanted] >= '5';
    fraction.resize(wanted, '0');
    std::string digits = integer + fraction;
    for (auto it = digits.rbegin(); roundUp && it != digits.rend(); ++it) {
        roundUp = *it == '9';
        *it = roundUp ? '0' : static_cast<char>(*it + 1);
    }
    if (roundUp)
        digits.insert(digits.begin(), '1');

    const auto integerLength = digits.size() - wanted;
    return digits.substr(0, integerLength) + '.' + digits.substr(integerLength);
}

// A non-zero magnitude as "d.ddddde±XX" with `places` decimals, rounded like the fixed form.
std::string scientificNumeral(double magnitude, int places)
{
    std::string digits;
    int exponent = 0;
    scientificDigits(magnitude, std::nullopt, digits, exponent);
    std::string mantissa = roundDecimalNumeral(digits.substr(0, 1) + '.' + digits.substr(1), places);
    if (mantissa.size() > static_cast<std::size_t>(places) + 2) {  // 9.99996 rounded up to 10.0000
        mantissa = "1." + std::string(static_cast<std::size_t>(places), '0');
        ++exponent;
    }
    const int shownExponent = std::abs(exponent);
    std::string exponentDigits = std::to_string(shownExponent);
    if (exponentDigits.size() < 2)
        exponentDigits.insert(0, 1, '0');
    return mantissa + 'e' + (exponent < 0 ? '-' : '+') + exponentDigits;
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
            *error = minimum.refusal();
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

QString QXExpressionFormatter::numeral(double value, char format, int precision) const
{
    return numberFormat().written(QString::number(value, format, precision));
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
