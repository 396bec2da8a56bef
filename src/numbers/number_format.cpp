// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/number_format.h"

#include "numbers/plain_numeral.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

// Turns doubles into text carrying the decimal mark of the chosen format. The three writers first
// hand NaN and infinities to nonFinite, then build the numeral from the absolute value, with a
// point. signedNumeral adds the minus and the mark last, because only the rounded digits show
// whether a minus still belongs there.
QXNumberFormat QXNumberFormat::forLocale(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? comma() : point();
}

namespace {

QString nonFinite(double value)
{
    return std::isnan(value) ? QStringLiteral("NaN") : value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
}

// The numeral with its sign, no "-0".
QString signedNumeral(bool negative, const std::string& magnitude, QXNumberFormat format)
{
    // Looks at the rounded text, not the value: -0.004 to two decimals arrives as "0.00" and loses
    // its minus.
    const bool zero = magnitude.find_first_not_of("0.") == std::string::npos;
    return format.written(QString::fromLatin1((negative && !zero ? "-" : "") + magnitude));
}

// Expects digits without a mark; zeros lost from an integer return in plainLayout, which pads "1"
// with exponent 3 to "1000".
void dropTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

}  // namespace

QString QXNumberFormat::fixed(double value, int decimals) const
{
    if (!std::isfinite(value))
        return nonFinite(value);
    // A negative count is treated as 0.
    const int places = std::max(decimals, 0);
    std::string shown = roundDecimalNumeral(shortestPlainNumeral(std::fabs(value)), places);
    if (places == 0)
        shown.pop_back();  // no mark without decimals
    return signedNumeral(std::signbit(value), shown, *this);
}

QString QXNumberFormat::significant(double value, int digits) const
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return QStringLiteral("0");
    const int places = std::max(digits, 1) - 1;
    // "d.ddde±XX", rounded: its exponent is the rounded value's.
    const std::string rounded = scientificNumeral(magnitude, places);
    // The exponent must come from the rounded text, since rounding can raise it: 999.9 to three
    // digits gives "1.00e+03", and 3 exceeds places (2), so the result is "1e+03", not "1000".
    const std::size_t marker = rounded.find('e');
    const int exponent = std::atoi(rounded.c_str() + marker + 1);
    std::string mantissa = rounded.substr(0, 1) + (places > 0 ? rounded.substr(2, marker - 2) : std::string());
    dropTrailingZeros(mantissa);
    std::string shown;
    if (exponent < -4 || exponent > places)
        shown = mantissa.substr(0, 1) + (mantissa.size() > 1 ? '.' + mantissa.substr(1) : std::string())
                + rounded.substr(marker);
    else
        shown = plainLayout(mantissa, exponent);
    return signedNumeral(std::signbit(value), shown, *this);
}

QString QXNumberFormat::shortest(double value) const
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return signedNumeral(std::signbit(value), shortestPlainNumeral(std::fabs(value)), *this);
}
