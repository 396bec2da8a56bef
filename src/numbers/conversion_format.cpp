// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/conversion_format.h"

#include "numbers/plain_numeral.h"
#include "numbers/qx_exception.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

// Caps the width and the precision alike. It bounds the buffer formatMagnitude sizes from the
// precision, and the padding formatConversionValue adds.
constexpr int kMaximumFieldSize = 1000;

using Conversion = QXValueConversion;

[[noreturn]] void raiseInvalid(const QString& reason)
{
    throw QXException(QString::fromLatin1(QXInvalidArgumentException), reason);
}

// A format the conversion tables should not hold; the message is translated, then the format
// put in.
[[noreturn]] void raiseInvalidFormat(const QString& format, const char* message)
{
    raiseInvalid(QCoreApplication::translate("QXCalculator", message).arg(format));
}

// Reads a width or precision; position is left on the first character after the digits.
int readCount(const QString& format, qsizetype& position)
{
    // Without a digit at position the count is 0 and position stays put, so "%.f" asks for no
    // decimals while "%f" leaves the precision at -1, the default.
    int count = 0;
    while (position < format.size() && format.at(position) >= u'0' && format.at(position) <= u'9') {
        count = count * 10 + (format.at(position).unicode() - u'0');
        // Tested after each digit, so count is at most 1000 before the next multiplication and
        // cannot overflow: "%99999f" raises at its fourth digit, with count at 9999.
        if (count > kMaximumFieldSize)
            raiseInvalidFormat(format,
                               QT_TRANSLATE_NOOP("QXCalculator", "conversion format \"%1\" asks for more than 1000 characters"));
        ++position;
    }
    return count;
}

// Parses the conversion whose "%" is at position; position ends after its conversion letter.
Conversion readConversion(const QString& format, qsizetype& position)
{
    Conversion conversion;
    ++position;
    // Flags may come in any order and may repeat. Leading zeros are taken here, so "%08.3f" gives
    // zeroPad, width 8 and precision 3.
    for (; position < format.size(); ++position) {
        const char16_t c = format.at(position).unicode();
        if (c == u'-')
            conversion.leftAlign = true;
        else if (c == u'+')
            conversion.plusSign = true;
        else if (c == u' ')
            conversion.spaceSign = true;
        else if (c == u'#')
            conversion.alternate = true;
        else if (c == u'0')
            conversion.zeroPad = true;
        else
            break;
    }
    conversion.width = readCount(format, position);
    if (position < format.size() && format.at(position) == u'.') {
        ++position;
        conversion.precision = readCount(format, position);
    }
    // A format that ends before its letter yields a null character, which falls to the default
    // case and raises like any unsupported letter or a length modifier such as the "l" of "%lf".
    const char16_t kind = position < format.size() ? format.at(position).unicode() : u'\0';
    switch (kind) {
    case u'f': case u'F': case u'e': case u'E': case u'g': case u'G':
        // Setting bit 0x20 turns an ASCII capital into its small letter, so the later tests need
        // to know just 'f', 'e' and 'g'.
        conversion.kind = static_cast<char>(kind | 0x20);  // the case only matters for exponents
        ++position;
        return conversion;
    default:
        raiseInvalidFormat(format,
                           QT_TRANSLATE_NOOP("QXCalculator", "conversion format \"%1\" has a conversion other than one double (f, e or g)"));
    }
}

// Expects a finite magnitude without a sign; formatConversionValue sees to both before it calls.
std::string formatMagnitude(const Conversion& conversion, double magnitude)
{
    std::string text;
    if (conversion.kind == 'f') {
        const int decimals = conversion.precision < 0 ? 6 : conversion.precision;
        // The largest double has 309 digits before the point, so 320 characters besides the
        // decimals hold any finite value and its point. The text is cut to the written length
        // afterwards.
        text.resize(static_cast<std::size_t>(decimals) + 320);
        const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                          std::chars_format::fixed, decimals);
        text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    } else {
        // For 'e' the precision counts the digits after the first, so "%.3e" keeps 4; for 'g' it
        // counts them all, and 0 is raised to 1.
        int significant = 0;
        if (conversion.kind == 'e')
            significant = (conversion.precision < 0 ? 6 : conversion.precision) + 1;
        else
            significant = conversion.precision < 0 ? 6 : std::max(conversion.precision, 1);
        std::string digits;
        int exponent = 0;
        scientificDigits(magnitude, significant - 1, digits, exponent);
        // With "#" a 'g' conversion keeps its rounded digits, trailing zeros included, as 'e'
        // does.
        if (conversion.kind == 'g' && !conversion.alternate) {
            // Digits beyond the shortest numeral that reads back as the same double are noise of
            // the binary expansion (233.15 would become 233.15000000000001 at 17 digits, and a
            // conversion of -40 degrees Celsius would no longer give -40 degrees Fahrenheit).
            // Where that numeral fits the precision, it is written instead.
            std::string shortest;
            int shortestExponent = 0;
            scientificDigits(magnitude, std::nullopt, shortest, shortestExponent);
            // At "%.17g", 233.15 has the shortest digits 23315, 5 against 17, and they are taken.
            // At "%.15g", 0.1 + 0.2 needs 17 digits, so the rounded ones stay and are trimmed to
            // 3.
            if (static_cast<int>(shortest.size()) <= significant) {
                digits = shortest;
                exponent = shortestExponent;
            }
            // The exponent belongs to the first digit, so dropping zeros at the end leaves the
            // value alone. One digit must remain, or zero would become an empty text.
            while (digits.size() > 1 && digits.back() == '0')
                digits.pop_back();
        }
        text = plainLayout(digits, exponent);
    }
    // The "#" flag promises a point even without decimals: 3 under "%#.0f" becomes "3.".
    if (conversion.alternate && text.find('.') == std::string::npos)
        text += '.';
    return text;
}

}  // namespace

// Sign and magnitude are kept apart until the end, because zero padding goes between them and
// space padding in front of both.
std::string formatConversionValue(const QXValueConversion& conversion, double value)
{
    if (!std::isfinite(value)) {
        raiseInvalid(QCoreApplication::translate("QXCalculator", "the value %1 cannot be written as an expression")
                         .arg(std::isnan(value) ? QStringLiteral("nan")
                                                : (value < 0 ? QStringLiteral("-inf")
                                                             : QStringLiteral("inf"))));
    }
    std::string sign;
    // The sign bit is read instead of comparing with 0, so negative zero keeps its "-" as in
    // printf.
    if (std::signbit(value))
        sign = "-";
    else if (conversion.plusSign)
        sign = "+";
    else if (conversion.spaceSign)
        sign = " ";
    std::string body = formatMagnitude(conversion, std::fabs(value));

    const std::size_t length = sign.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(conversion.width);
    // This test also keeps the unsigned subtraction below from wrapping. For -3.5 under "%08.2f"
    // the length is 5 and the padding 3, giving "-0003.50"; without the "0" flag it is "   -3.50".
    // Left alignment wins over zero padding.
    if (length < width) {
        const std::size_t padding = width - length;
        if (conversion.leftAlign)
            body += std::string(padding, ' ');
        else if (conversion.zeroPad)
            body.insert(0, padding, '0');
        else
            sign.insert(0, padding, ' ');
    }
    return sign + body;
}

// Walks the format once: "(%f-32)*5/9" gives "(" before, an 'f' conversion, and "-32)*5/9" after.
QXSplitConversionFormat splitConversionFormat(const QString& format)
{
    QXSplitConversionFormat split;
    bool hasValue = false;
    qsizetype position = 0;
    while (position < format.size()) {
        // Chosen anew in every round, since the text goes to the second part once the conversion
        // has been read.
        QString& text = hasValue ? split.after : split.before;
        const QChar c = format.at(position);
        if (c != u'%') {
            text += c;
            ++position;
        } else if (position + 1 < format.size() && format.at(position + 1) == u'%') {
            text += u'%';
            position += 2;
        } else {
            if (hasValue)
                raiseInvalidFormat(format,
                                   QT_TRANSLATE_NOOP("QXCalculator", "conversion format \"%1\" takes more than one value"));
            // Leaves position after the conversion letter, where the loop goes on. A lone "%" at
            // the end of the format also comes here and raises.
            split.conversion = readConversion(format, position);
            hasValue = true;
        }
    }
    if (!hasValue)
        raiseInvalidFormat(format,
                           QT_TRANSLATE_NOOP("QXCalculator", "conversion format \"%1\" has no place for the value"));
    return split;
}

QString fillConversionFormat(const QString& format, double value)
{
    // The format is split before the value is looked at, so an unusable format is the failure
    // reported even when the value is not finite.
    const QXSplitConversionFormat split = splitConversionFormat(format);
    const std::string text = formatConversionValue(split.conversion, value);
    // The parts are joined rather than put in with arg(), because "%%1" in a format leaves a
    // literal "%1" that arg() would replace. The view borrows text, which outlives the joining.
    return split.before + QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())) + split.after;
}
