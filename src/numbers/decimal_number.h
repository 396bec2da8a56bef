// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/uint128.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace wide {
struct U256;
}

// A decimal floating-point number: a sign, at most 38 significant digits, a decimal exponent from
// -128 to 127, or not-a-number. Results that need more digits are rounded to nearest, halves away
// from zero; overflow, underflow (a nonzero result that rounds to nothing) and division by zero
// raise QXException. Arithmetic with a not-a-number operand gives not-a-number.
class QXDecimalNumber {
public:
    static constexpr int maximumDigits = 38;
    static constexpr int minimumExponent = -128;
    static constexpr int maximumExponent = 127;

    QXDecimalNumber() = default;  // zero

    static QXDecimalNumber zero() { return {}; }
    static QXDecimalNumber one();
    static QXDecimalNumber notANumber();
    // mantissa * 10^exponent, rounded and range-checked like any result.
    static QXDecimalNumber decimalNumberWithMantissaExponentIsNegative(QXUInt128 mantissa,
                                                                       int exponent,
                                                                       bool isNegative);
    // Reads the longest leading part of digits with at most one "." (always the decimal point,
    // whatever the locale); the rest is ignored. No digit there gives not-a-number.
    static QXDecimalNumber decimalNumberWithString(QStringView text);
    // digits * 10^-fractionDigits for a numeral of at most 19 digits (fractionDigits <= 19),
    // with the given sign.
    static QXDecimalNumber decimalNumberWithDigits(std::uint64_t digits, int fractionDigits,
                                                   bool isNegative = false)
    {
        if (digits % 10 == 0)  // zero (which has no sign), or trailing zeros to strip
            return decimalNumberWithMantissa128(digits, -fractionDigits, isNegative);
        QXDecimalNumber number;
        number.m_mantissa = digits;
        number.m_exponent = static_cast<std::int16_t>(-fractionDigits);
        number.m_isNegative = isNegative;
        return number;
    }
    // The same for digits that end in no zero (or are 0), which need no stripping; fractionDigits
    // is negative for zeros taken off the whole part.
    static QXDecimalNumber decimalNumberWithStrippedDigits(std::uint64_t digits, int fractionDigits,
                                                           bool isNegative)
    {
        QXDecimalNumber number;
        number.m_mantissa = digits;
        number.m_exponent = static_cast<std::int16_t>(digits != 0 ? -fractionDigits : 0);
        number.m_isNegative = isNegative && digits != 0;
        return number;
    }
    // The same over a run of UTF-16 code units or ASCII bytes.
    static QXDecimalNumber decimalNumberWithNumeral(const char16_t* begin, const char16_t* end);
    static QXDecimalNumber decimalNumberWithNumeral(const char* begin, const char* end);
    // A numeral of digits with at most one "." (nothing else), times 10^exponent, as "1.8e-5"
    // writes it: rounded once like any result, so that it over- and underflows like one. No
    // digit gives not-a-number.
    static QXDecimalNumber decimalNumberWithNumeral(const char16_t* begin, const char16_t* end,
                                                    std::int64_t exponent);
    static QXDecimalNumber decimalNumberWithNumeral(const char* begin, const char* end, std::int64_t exponent);
    // pi to 38 digits.
    static QXDecimalNumber pi();

    QXDecimalNumber adding(const QXDecimalNumber& other) const;
    QXDecimalNumber subtracting(const QXDecimalNumber& other) const;
    QXDecimalNumber multiplyingBy(const QXDecimalNumber& other) const;
    QXDecimalNumber dividingBy(const QXDecimalNumber& other) const;
    // Integral powers, formed with guard digits and rounded once, so that the result is
    // within one unit of its 38th digit; any power of 0 is 1.
    QXDecimalNumber raisingToPower(unsigned power) const
    {
        // The commonest exponents need no guard digits: x^2 is one exact product rounded once,
        // which is the correctly rounded power.
        if (power <= 2 && !m_isNaN)
            return power == 2 ? multiplyingBy(*this) : (power == 1 ? *this : one());
        return raisingToLargerPower(power);
    }
    // The same for a non-negative exponent of any size (its integer part counts).
    // Not-a-number in either place gives not-a-number.
    QXDecimalNumber raisingToIntegralPower(const QXDecimalNumber& power) const;
    // The same for an exponent of either sign (its integer part, truncated toward zero): a
    // negative one gives the reciprocal, so 0 to a negative power divides by zero, and a
    // reciprocal too small to represent underflows.
    QXDecimalNumber raisingToSignedIntegralPower(const QXDecimalNumber& power) const;

    // Any real power: an integral exponent as raisingToSignedIntegralPower() (and so with its
    // results), any other computed far beyond 38 digits and rounded once, within one unit of
    // the 38th digit. A negative base has no real power (QXInvalidArgumentException); 0 to a
    // negative power divides by zero; results out of range over- or underflow.
    QXDecimalNumber raisingToRealPower(const QXDecimalNumber& power) const;
    // Square root, natural and base-10 logarithm and exponential, each within one unit of the
    // 38th digit. An operand outside the function's domain (below 0 for the root, 0 or below
    // for the logarithms) raises QXInvalidArgumentException with a message that names it.
    QXDecimalNumber squareRoot() const;
    QXDecimalNumber naturalLogarithm() const;
    QXDecimalNumber commonLogarithm() const;
    QXDecimalNumber exponential() const;

    QXDecimalNumber negated() const;
    QXDecimalNumber negatedIf(bool condition) const { return condition ? negated() : *this; }
    QXDecimalNumber absoluteValue() const;
    // Rounds toward zero to an integer.
    QXDecimalNumber truncated() const;

    // -1, 0 or 1. Not-a-number orders below every number and equals itself.
    int compare(const QXDecimalNumber& other) const;
    friend bool operator==(const QXDecimalNumber& a, const QXDecimalNumber& b)
    {
        return a.compare(b) == 0;
    }

    bool isNaN() const { return m_isNaN; }
    bool isNegative() const { return m_isNegative; }
    bool isZero() const { return !m_isNaN && m_mantissa == 0; }
    bool isIntegral() const;
    // The correctly rounded double; NaN for not-a-number.
    double doubleValue() const;
    // Plain decimal notation: "." point, leading "-", no exponent, no trailing fraction zeros,
    // "0" for zero, "NaN" for not-a-number.
    QString description() const;
    // The description as ASCII into buffer (at least descriptionCapacity bytes); returns its length.
    static constexpr int descriptionCapacity = 176;
    int writeDescription(char* buffer) const;

    QXUInt128 mantissa() const { return m_mantissa; }
    int exponent() const { return m_exponent; }

private:
    friend struct QXDecimalArithmetic;
    // raisingToPower() beyond the exponents it works out inline.
    QXDecimalNumber raisingToLargerPower(unsigned power) const;
    static QXDecimalNumber decimalNumberWithMantissa128(QXUInt128 mantissa, std::int64_t exponent,
                                                        bool isNegative = false);
    // mantissa (at most 77 digits) * 10^exponent, rounded once into range.
    static QXDecimalNumber decimalNumberWithWideMantissa(const wide::U256& mantissa,
                                                         std::int64_t exponent, bool isNegative);

    // Canonical form: the mantissa has no trailing zero unless the exponent is at its maximum;
    // zero is (0, 0, positive).
    QXUInt128 m_mantissa = 0;
    std::int16_t m_exponent = 0;
    bool m_isNegative = false;
    bool m_isNaN = false;
};
