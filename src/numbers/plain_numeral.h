// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// Decimal numerals of doubles in plain notation (no exponent, "." as the point), written
// without the C library, so the user's locale never changes them.

// The significant digits of a non-negative finite double, correctly rounded to
// fractionDigits + 1 of them, and the decimal exponent of the first; with no count given, the
// fewest digits that read back as the same double.
void scientificDigits(double magnitude, std::optional<int> fractionDigits, std::string& digits,
                      int& exponent);

// d1 d2 d3 ... times 10^exponent (the exponent of d1) laid out without an exponent.
std::string plainLayout(const std::string& digits, int exponent);

// The shortest numeral that reads back as this non-negative finite double.
std::string shortestPlainNumeral(double magnitude);

// The plain decimal numeral "digits[.fraction]" (no sign) rounded half away from zero to
// `places` decimals, with exactly that many.
std::string roundDecimalNumeral(const std::string& numeral, int places);

// A non-zero finite magnitude as "d.ddde±XX" with `places` decimals, its shortest numeral
// rounded half away from zero.
std::string scientificNumeral(double magnitude, int places);
