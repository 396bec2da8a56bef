// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/plain_numeral.h"

#include <charconv>
#include <cstdlib>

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
