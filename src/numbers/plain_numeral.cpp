// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/plain_numeral.h"

#include <charconv>

// Significant digits and the decimal exponent of the first one, correctly rounded; with no
// count given, the fewest digits that read back as the same double.
void scientificDigits(double magnitude, std::optional<int> fractionDigits, std::string& digits,
                      int& exponent)
{
    std::string text(static_cast<std::size_t>(fractionDigits.value_or(17)) + 16, '\0');
    const auto result = fractionDigits
                            ? std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                            std::chars_format::scientific, *fractionDigits)
                            : std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                            std::chars_format::scientific);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    const std::size_t marker = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < marker; ++i) {
        if (text[i] != '.')
            digits += text[i];
    }
    std::from_chars(text.data() + marker + 1 + (text[marker + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent);
}

// d1 d2 d3 ... times 10^exponent (of d1) laid out without an exponent.
std::string plainLayout(const std::string& digits, int exponent)
{
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    std::string text;
    if (count <= exponent + 1) {
        text = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        text = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.'
               + digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return text;
}

std::string shortestPlainNumeral(double magnitude)
{
    std::string digits;
    int exponent = 0;
    scientificDigits(magnitude, std::nullopt, digits, exponent);
    return plainLayout(digits, exponent);
}
