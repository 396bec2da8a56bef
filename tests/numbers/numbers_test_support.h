// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers shared by the numbers tests.

#include "numbers/decimal_number.h"
#include "numbers/qx_exception.h"
#include "support/qstring_printer.h"

#include <QString>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

// "[-]digits[e exponent]" with at most 38 digits, e.g. dec("-15e-1") for -1.5; built directly
// from mantissa and exponent so that tests do not lean on the parser or the arithmetic.
inline QXDecimalNumber dec(const std::string& text)
{
    std::size_t position = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++position;
    QXUInt128 mantissa = 0;
    for (; position < text.size() && text[position] != 'e'; ++position)
        mantissa = mantissa * 10 + static_cast<unsigned>(text[position] - '0');
    const int exponent = position < text.size() ? std::stoi(text.substr(position + 1)) : 0;
    return QXDecimalNumber::decimalNumberWithMantissaExponentIsNegative(mantissa, exponent, negative);
}

// Readable failure messages for the values these tests compare.
inline void PrintTo(const QXDecimalNumber& number, std::ostream* stream)
{
    *stream << number.description().toStdString();
}

// Runs call and returns the failure's name and reason (both empty when it did not fail).
inline std::pair<QString, QString> failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const QXException& failure) {
        return {failure.name(), failure.reason()};
    }
    return {};
}
