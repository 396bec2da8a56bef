// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic of decimal numbers; their text and double value are in decimal_number_text.cpp.
#include "numbers/decimal_number.h"

#include "numbers/mantissa_arithmetic.h"
#include "numbers/qx_exception.h"
#include "numbers/wide_integer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

using namespace qx_mantissa;

// The arithmetic that needs the representation: rounding an exact intermediate into range.
struct QXDecimalArithmetic {
    static QXDecimalNumber make(u128 mantissa, int exponent, bool isNegative)
    {
        return makeNonzero(mantissa, exponent, isNegative && mantissa != 0);
    }

    // make() for a mantissa known not to be zero, which needs no test for the sign of zero.
    static QXDecimalNumber makeNonzero(u128 mantissa, int exponent, bool isNegative)
    {
        QXDecimalNumber result;
        result.m_mantissa = mantissa;
        result.m_exponent = static_cast<std::int16_t>(exponent);
        result.m_isNegative = isNegative;
        return result;
    }

    // magnitude * 10^exponent with the given sign, rounded once to 38 digits and an exponent of
    // at least -128, then put into canonical form.
    static QXDecimalNumber normalize(U256 magnitude, std::int64_t exponent, bool isNegative)
    {
        if (magnitude.isZero())
            return {};
        const int digits = wide::decimalDigits(magnitude);
        const std::int64_t drop =
            std::max<std::int64_t>(digits - QXDecimalNumber::maximumDigits,
                                   QXDecimalNumber::minimumExponent - exponent);
        if (drop > 0) {
            if (drop > digits)
                raiseArithmeticUnderflow();
            // Halves round away from zero, so the first dropped digit alone decides.
            std::uint64_t firstDropped = 0;
            U256 kept = wide::divideSmall(divideByPowerOfTen(magnitude, static_cast<int>(drop - 1)),
                                          10, &firstDropped);
            if (firstDropped >= 5)
                kept = wide::add(kept, U256::from(1));
            if (kept.isZero())
                raiseArithmeticUnderflow();
            magnitude = kept;
            exponent += drop;
        }

        u128 mantissa = magnitude.low128();
        if (mantissa == kMantissaLimit) {  // rounding carried into a 39th digit
            mantissa = kTenToThe37;
            ++exponent;
        }
        // Strip trailing zeros (up to the largest exponent) in halving steps: 32, 16, ... 1.
        for (int step = 32; step >= 1 && mantissa % 10 == 0; step /= 2) {
            const u128 power = powerOfTen128(step);
            if (exponent + step <= QXDecimalNumber::maximumExponent && mantissa % power == 0) {
                mantissa /= power;
                exponent += step;
            }
        }
        while (exponent > QXDecimalNumber::maximumExponent && mantissa < kTenToThe37) {
            mantissa *= 10;
            --exponent;
        }
        if (exponent > QXDecimalNumber::maximumExponent)
            raiseArithmeticOverflow();
        return make(mantissa, static_cast<int>(exponent), isNegative);
    }

    // normalize() for a magnitude below 2^128, without 256-bit arithmetic when the result
    // needs at most one digit rounded off and no exponent limit is reached. The usual result,
    // nonzero, in range and of at most 38 digits, is only stripped, in the caller's code.
    [[gnu::always_inline]] static QXDecimalNumber normalize128(u128 magnitude, std::int64_t exponent,
                                                               bool isNegative)
    {
        if (magnitude - 1 < kMantissaLimit - 1 && exponent >= QXDecimalNumber::minimumExponent
            && exponent <= QXDecimalNumber::maximumExponent) [[likely]]
            return stripped(magnitude, exponent, isNegative);
        return normalizeUnusual128(magnitude, exponent, isNegative);
    }

    [[gnu::noinline]] static QXDecimalNumber normalizeUnusual128(u128 magnitude, std::int64_t exponent,
                                                                 bool isNegative)
    {
        if (magnitude == 0)
            return {};
        if (exponent < QXDecimalNumber::minimumExponent || exponent > QXDecimalNumber::maximumExponent)
            return normalize(U256::from(magnitude), exponent, isNegative);
        if (magnitude >= kMantissaLimit) {  // 39 digits: the first dropped digit decides
            u64 dropped = 0;
            magnitude = divide128(magnitude, 10, &dropped);
            magnitude += dropped >= 5 ? 1 : 0;
            ++exponent;
            if (magnitude == kMantissaLimit) {
                magnitude = kTenToThe37;
                ++exponent;
            }
            if (exponent > QXDecimalNumber::maximumExponent)
                return normalize(U256::from(magnitude), exponent, isNegative);
        }
        return stripped(magnitude, exponent, isNegative);
    }

    // Canonical form of a nonzero in-range mantissa: trailing zeros go while the exponent
    // allows. Most results have none, which one test of the whole mantissa settles: a branch on
    // its width would go either way at random.
    static QXDecimalNumber stripped(u128 mantissa, std::int64_t exponent, bool isNegative)
    {
        if (!divisibleByTen(mantissa) || exponent >= QXDecimalNumber::maximumExponent) [[likely]]
            return makeNonzero(mantissa, static_cast<int>(exponent), isNegative);
        return strippedZeros(mantissa, exponent, isNegative);
    }

    // stripped() for a mantissa that ends in a zero: its zeros (at most 37) go in halving steps
    // of 32, 16, ... 1 places rather than one at a time, in a loop whose length would be the
    // data's.
    [[gnu::noinline]] static QXDecimalNumber strippedZeros(u128 mantissa, std::int64_t exponent, bool isNegative)
    {
        for (const ZerosStep& step : kZerosSteps) {
            u128 quotient = 0;
            const bool take = divideExactly(mantissa, step, &quotient)
                              & (exponent + step.places <= QXDecimalNumber::maximumExponent);
            mantissa = take ? quotient : mantissa;
            exponent += take ? step.places : 0;
        }
        return makeNonzero(mantissa, static_cast<int>(exponent), isNegative);
    }

    static QXDecimalNumber add(const QXDecimalNumber& a, const QXDecimalNumber& b, bool negateB)
    {
        if (a.m_isNaN || b.m_isNaN)
            return QXDecimalNumber::notANumber();
        const bool bNegative = b.m_isNegative != negateB;
        if (b.m_mantissa == 0)
            return a;
        if (a.m_mantissa == 0)
            return make(b.m_mantissa, b.m_exponent, bNegative);

        // x has the larger exponent; scale it up to meet y, as far as 77 digits allow. Either
        // operand may have it, at random: the two are picked by index rather than by a branch.
        const std::size_t aFirst = a.m_exponent >= b.m_exponent ? 1 : 0;
        const QXDecimalNumber* const operands[2] = {&b, &a};
        const bool signs[2] = {bNegative, a.m_isNegative};
        const QXDecimalNumber& x = *operands[aFirst];
        const QXDecimalNumber& y = *operands[1 - aFirst];
        const bool xNegative = signs[aFirst];
        const bool yNegative = signs[1 - aFirst];

        const int gap = x.m_exponent - y.m_exponent;
        // Aligned operands that stay below 10^38 add exactly in 128 bits; a 64-bit mantissa
        // (below 2 * 10^19) stays there for any gap up to 18, in one 64-bit multiplication.
        const bool narrow = (x.m_mantissa >> 64) == 0 && gap <= 18;
        if (narrow || gap <= QXDecimalNumber::maximumDigits - digits128(x.m_mantissa)) {
            const u128 alignedX =
                narrow ? static_cast<u128>(static_cast<u64>(x.m_mantissa)) * kPowersOfTen64[static_cast<std::size_t>(gap)]
                       : x.m_mantissa * kPowersOfTen128[static_cast<std::size_t>(gap)];
            if (xNegative == yNegative)
                return normalize128(alignedX + y.m_mantissa, y.m_exponent, xNegative);
            if (alignedX >= y.m_mantissa)
                return normalize128(alignedX - y.m_mantissa, y.m_exponent, xNegative);
            return normalize128(y.m_mantissa - alignedX, y.m_exponent, yNegative);
        }
        return addWide(x, xNegative, y, yNegative);
    }

    // add() for operands whose alignment needs more than 128 bits; kept out of the usual sum's
    // way, which then needs a smaller frame.
    [[gnu::noinline]] static QXDecimalNumber addWide(const QXDecimalNumber& x, bool xNegative,
                                                     const QXDecimalNumber& y, bool yNegative)
    {
        const int gap = x.m_exponent - y.m_exponent;
        const int scale = std::min(gap, wide::maxPowerOfTen - digitsOf(x.m_mantissa));
        const U256 scaledX = wide::multiplyByPowerOfTen(U256::from(x.m_mantissa), scale);
        U256 scaledY = U256::from(y.m_mantissa);
        // When y reaches below the last of the 77 digits, its cut-off part only matters to a
        // subtraction, which then behaves as one unit smaller (x has 77 digits, so at least one
        // digit is rounded away and a fraction of a unit cannot change the rounding otherwise).
        bool cutOff = false;
        if (scale < gap) {
            const int shift = gap - scale;
            if (shift > QXDecimalNumber::maximumDigits) {
                scaledY = U256{};
                cutOff = true;
            } else {
                const u128 divisor = powerOfTen128(shift);
                scaledY = U256::from(y.m_mantissa / divisor);
                cutOff = y.m_mantissa % divisor != 0;
            }
        }
        const std::int64_t exponent = static_cast<std::int64_t>(x.m_exponent) - scale;

        if (xNegative == yNegative)
            return normalize(wide::add(scaledX, scaledY), exponent, xNegative);
        const int order = wide::compare(scaledX, scaledY);
        if (order == 0 && !cutOff)
            return {};
        if (order >= 0) {
            U256 difference = wide::subtract(scaledX, scaledY);
            if (cutOff)
                difference = wide::subtract(difference, U256::from(1));
            return normalize(difference, exponent, xNegative);
        }
        return normalize(wide::subtract(scaledY, scaledX), exponent, yNegative);
    }

    static QXDecimalNumber multiply(const QXDecimalNumber& a, const QXDecimalNumber& b)
    {
        if (a.m_isNaN || b.m_isNaN)
            return QXDecimalNumber::notANumber();
        const std::int64_t exponent = static_cast<std::int64_t>(a.m_exponent) + b.m_exponent;
        const bool negative = a.m_isNegative != b.m_isNegative;
        if (((a.m_mantissa | b.m_mantissa) >> 64) == 0) {  // both fit 64 bits
            return normalize128(static_cast<u128>(static_cast<u64>(a.m_mantissa)) * static_cast<u64>(b.m_mantissa),
                                exponent, negative);
        }
        return multiplyWide(a, b, exponent, negative);
    }

    // multiply() for a mantissa of more than 64 bits, out of the usual product's way.
    [[gnu::noinline]] static QXDecimalNumber multiplyWide(const QXDecimalNumber& a, const QXDecimalNumber& b,
                                                          std::int64_t exponent, bool negative)
    {
        const U256 product = wide::multiply(a.m_mantissa, b.m_mantissa);
        if (product.fitsIn128())
            return normalize128(product.low128(), exponent, negative);
        return normalize(product, exponent, negative);
    }

    static QXDecimalNumber divide(const QXDecimalNumber& a, const QXDecimalNumber& b)
    {
        if (a.m_isNaN || b.m_isNaN)
            return QXDecimalNumber::notANumber();
        if (b.m_mantissa == 0)
            raiseDivisionByZero();
        if (a.m_mantissa == 0)
            return {};
        // Every path returns a value made in place: a named quotient returned on one path only
        // would be copied out just after being stored.
        if ((b.m_mantissa >> 64) == 0)
            return divideBy64(a, b);
        return divideWide256(a, b);
    }

    // divide() for a divisor of more than 64 bits or a quotient at an exponent limit, out of the
    // usual quotient's way.
    [[gnu::noinline]] static QXDecimalNumber divideWide256(const QXDecimalNumber& a, const QXDecimalNumber& b)
    {
        // A dividend of 77 digits over a divisor of at most 38 gives a quotient of at least 39
        // digits, so rounding always drops a digit and the remainder cannot affect it.
        const int scale = wide::maxPowerOfTen - digitsOf(a.m_mantissa);
        const U256 dividend = wide::multiplyByPowerOfTen(U256::from(a.m_mantissa), scale);
        return normalize(wide::divide(dividend, b.m_mantissa, nullptr),
                         static_cast<std::int64_t>(a.m_exponent) - scale - b.m_exponent,
                         a.m_isNegative != b.m_isNegative);
    }

    // a / b for a divisor below 2^64: exactly 38 quotient digits, rounded by the remainder (up when it is at least half the divisor, which is rounding half
    // away from zero of the exact quotient). A quotient at an exponent limit is left to
    // divideWide256().
    static QXDecimalNumber divideBy64(const QXDecimalNumber& a, const QXDecimalNumber& b)
    {
        const u64 divisor = static_cast<u64>(b.m_mantissa);
        const int aDigits = digits128(a.m_mantissa);
        const int bDigits = digits64(divisor);
        // Both mantissas widened to 38 digits: when the dividend's is the smaller, the quotient's
        // first digit needs one more digit of the dividend.
        const u128 aWide = a.m_mantissa * kPowersOfTen128[static_cast<std::size_t>(38 - aDigits)];
        const u128 bWide = divisor * kPowersOfTen128[static_cast<std::size_t>(38 - bDigits)];
        // The borrow of the difference (both are below 2^127) rather than a comparison, which
        // the compiler would make a branch that goes either way at random.
        const int extra = static_cast<int>((aWide - bWide) >> 127);
        // a * 10^scale / b then has exactly 38 digits, so the dividend is below 10^38 * b < 2^192
        // and its top limb below the divisor: two divisions give the whole quotient.
        const int scale = QXDecimalNumber::maximumDigits - 1 + bDigits - aDigits + extra;
        const std::array<u64, 3> dividend = widened(aWide, bDigits - 1 + extra);
        u64 rest = 0;
        const u64 high = divideWide(dividend[2], dividend[1], divisor, &rest);
        const u64 low = divideWide(rest, dividend[0], divisor, &rest);
        u128 mantissa = (static_cast<u128>(high) << 64) | low;
        mantissa += rest >= divisor - rest ? 1 : 0;
        std::int64_t exponent = static_cast<std::int64_t>(a.m_exponent) - b.m_exponent - scale;
        if (mantissa == kMantissaLimit) {
            mantissa = kTenToThe37;
            ++exponent;
        }
        if (exponent < QXDecimalNumber::minimumExponent || exponent > QXDecimalNumber::maximumExponent)
            return divideWide256(a, b);
        return stripped(mantissa, exponent, a.m_isNegative != b.m_isNegative);
    }

    // value * 10^exponent (exponent at most 20, a product below 2^192) as three limbs, least
    // significant first: two 64-bit multiplications while the power fits 64 bits, as it nearly
    // always does.
    static std::array<u64, 3> widened(u128 value, int exponent)
    {
        if (exponent > 19) [[unlikely]] {
            const U256 product = wide::multiply(value, kPowersOfTen128[static_cast<std::size_t>(exponent)]);
            return {product.limb[0], product.limb[1], product.limb[2]};
        }
        const u64 factor = static_cast<u64>(kPowersOfTen128[static_cast<std::size_t>(exponent)]);
        const u128 low = static_cast<u128>(static_cast<u64>(value)) * factor;
        const u128 high = static_cast<u128>(static_cast<u64>(value >> 64)) * factor + (low >> 64);
        return {static_cast<u64>(low), static_cast<u64>(high), static_cast<u64>(high >> 64)};
    }

    static int compareMagnitude(const QXDecimalNumber& a, const QXDecimalNumber& b)
    {
        if (a.m_mantissa == 0 || b.m_mantissa == 0)
            return (a.m_mantissa != 0) - (b.m_mantissa != 0);
        const int aDigits = digitsOf(a.m_mantissa);
        const int bDigits = digitsOf(b.m_mantissa);
        const int aOrder = aDigits + a.m_exponent;
        const int bOrder = bDigits + b.m_exponent;
        if (aOrder != bOrder)
            return aOrder < bOrder ? -1 : 1;
        // Same magnitude order: bring both mantissas to the same number of digits.
        u128 x = a.m_mantissa;
        u128 y = b.m_mantissa;
        if (aDigits < bDigits)
            x *= powerOfTen128(bDigits - aDigits);
        else
            y *= powerOfTen128(aDigits - bDigits);
        return x == y ? 0 : (x < y ? -1 : 1);
    }

    template <typename Char>
    static QXDecimalNumber parse(const Char* begin, const Char* end)
    {
        // The usual numeral, up to 19 characters of digits and at most one point, fits one
        // 64-bit accumulator and needs no rounding.
        if (end - begin <= 19) {
            u64 digits = 0;
            int fractionDigits = 0;
            bool afterPoint = false;
            bool anyDigit = false;
            const Char* cursor = begin;
            for (; cursor != end; ++cursor) {
                const char16_t c = static_cast<std::make_unsigned_t<Char>>(*cursor);
                if (c == u'.' && !afterPoint) {
                    afterPoint = true;
                } else if (c >= u'0' && c <= u'9') {
                    digits = digits * 10 + (c - u'0');
                    anyDigit = true;
                    fractionDigits += afterPoint ? 1 : 0;
                } else {
                    break;
                }
            }
            if (cursor == end) {
                if (!anyDigit)
                    return QXDecimalNumber::notANumber();
                return normalize128(digits, -fractionDigits, false);
            }
        }
        return parseLong(begin, end);
    }

    template <typename Char>
    static QXDecimalNumber parseLong(const Char* begin, const Char* end)
    {
        u128 mantissa = 0;
        int kept = 0;
        int limit = -1;           // digits that may be kept; set at the first significant digit
        std::int64_t exponent = 0;  // exponent of the last kept digit
        int firstDropped = 0;
        bool droppedAny = false;
        bool anyDigit = false;
        bool afterPoint = false;

        for (const Char* cursor = begin; cursor != end; ++cursor) {
            const char16_t c = static_cast<std::make_unsigned_t<Char>>(*cursor);
            if (c == u'.') {
                if (afterPoint)
                    break;
                afterPoint = true;
                continue;
            }
            if (c < u'0' || c > u'9')
                break;
            anyDigit = true;
            const int digit = c - u'0';
            if (limit < 0) {
                if (digit == 0) {
                    if (afterPoint)
                        --exponent;
                    continue;
                }
                // The last kept digit must not fall below the smallest exponent.
                limit = QXDecimalNumber::maximumDigits;
                if (afterPoint) {
                    const std::int64_t room = exponent - QXDecimalNumber::minimumExponent;
                    if (room <= 0) {
                        // Even this digit lies below the smallest exponent; at most it rounds
                        // up to one unit there.
                        limit = 0;
                        exponent = QXDecimalNumber::minimumExponent;
                        firstDropped = room == 0 ? digit : 0;
                        droppedAny = true;
                        continue;
                    }
                    limit = static_cast<int>(std::min<std::int64_t>(room, limit));
                }
            }
            if (kept < limit) {
                mantissa = mantissa * 10 + static_cast<unsigned>(digit);
                ++kept;
                if (afterPoint)
                    --exponent;
            } else {
                if (!droppedAny) {
                    firstDropped = digit;
                    droppedAny = true;
                }
                if (!afterPoint)
                    ++exponent;
            }
        }

        if (!anyDigit)
            return QXDecimalNumber::notANumber();
        if (limit < 0)
            return {};
        if (firstDropped >= 5)
            ++mantissa;
        if (mantissa == 0)
            raiseArithmeticUnderflow();
        return normalize(U256::from(mantissa), exponent, false);
    }

    // digits[.digits] times 10^exponent. Significant digits past the 76th are dropped: the one
    // rounding to 38 digits, or to the smallest exponent, reads no digit beyond them.
    template <typename Char>
    static QXDecimalNumber parseScaled(const Char* begin, const Char* end, std::int64_t exponent)
    {
        U256 mantissa;
        int kept = 0;
        bool anyDigit = false;
        bool afterPoint = false;
        for (const Char* cursor = begin; cursor != end; ++cursor) {
            const char16_t c = static_cast<std::make_unsigned_t<Char>>(*cursor);
            if (c == u'.') {
                afterPoint = true;
                continue;
            }
            anyDigit = true;
            if (kept < wide::maxPowerOfTen - 1) {
                if (kept > 0 || c != u'0') {
                    mantissa = wide::add(wide::multiplySmall(mantissa, 10), U256::from(c - u'0'));
                    ++kept;
                }
                exponent -= afterPoint ? 1 : 0;
            } else {
                exponent += afterPoint ? 0 : 1;
            }
        }
        if (!anyDigit)
            return QXDecimalNumber::notANumber();
        return normalize(mantissa, exponent, false);
    }
};

QXDecimalNumber QXDecimalNumber::one()
{
    return QXDecimalArithmetic::make(1, 0, false);
}

QXDecimalNumber QXDecimalNumber::notANumber()
{
    QXDecimalNumber result;
    result.m_isNaN = true;
    return result;
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithMantissaExponentIsNegative(
    QXUInt128 mantissa, int exponent, bool isNegative)
{
    return QXDecimalArithmetic::normalize(U256::from(mantissa), exponent, isNegative);
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithString(QStringView text)
{
    const auto* const begin = reinterpret_cast<const char16_t*>(text.data());
    return QXDecimalArithmetic::parse(begin, begin + text.size());
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithMantissa128(QXUInt128 mantissa, std::int64_t exponent,
                                                              bool isNegative)
{
    return QXDecimalArithmetic::normalize128(mantissa, exponent, isNegative);
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithNumeral(const char16_t* begin, const char16_t* end)
{
    return QXDecimalArithmetic::parse(begin, end);
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithNumeral(const char* begin, const char* end)
{
    return QXDecimalArithmetic::parse(begin, end);
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithNumeral(const char16_t* begin, const char16_t* end,
                                                          std::int64_t exponent)
{
    return QXDecimalArithmetic::parseScaled(begin, end, exponent);
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithNumeral(const char* begin, const char* end, std::int64_t exponent)
{
    return QXDecimalArithmetic::parseScaled(begin, end, exponent);
}

QXDecimalNumber QXDecimalNumber::adding(const QXDecimalNumber& other) const
{
    return QXDecimalArithmetic::add(*this, other, false);
}

QXDecimalNumber QXDecimalNumber::subtracting(const QXDecimalNumber& other) const
{
    return QXDecimalArithmetic::add(*this, other, true);
}

QXDecimalNumber QXDecimalNumber::multiplyingBy(const QXDecimalNumber& other) const
{
    return QXDecimalArithmetic::multiply(*this, other);
}

QXDecimalNumber QXDecimalNumber::dividingBy(const QXDecimalNumber& other) const
{
    return QXDecimalArithmetic::divide(*this, other);
}

QXDecimalNumber QXDecimalNumber::decimalNumberWithWideMantissa(const wide::U256& mantissa,
                                                               std::int64_t exponent, bool isNegative)
{
    if (mantissa.fitsIn128())
        return QXDecimalArithmetic::normalize128(mantissa.low128(), exponent, isNegative);
    return QXDecimalArithmetic::normalize(mantissa, exponent, isNegative);
}

QXDecimalNumber QXDecimalNumber::negated() const
{
    if (m_isNaN)
        return *this;
    return QXDecimalArithmetic::make(m_mantissa, m_exponent, !m_isNegative);
}

QXDecimalNumber QXDecimalNumber::absoluteValue() const
{
    if (m_isNaN)
        return *this;
    return QXDecimalArithmetic::make(m_mantissa, m_exponent, false);
}

QXDecimalNumber QXDecimalNumber::truncated() const
{
    if (m_isNaN || m_exponent >= 0)
        return *this;
    if (-m_exponent > maximumDigits)
        return {};
    return QXDecimalArithmetic::normalize(U256::from(m_mantissa / powerOfTen128(-m_exponent)), 0,
                                          m_isNegative);
}

int QXDecimalNumber::compare(const QXDecimalNumber& other) const
{
    if (m_isNaN || other.m_isNaN)
        return static_cast<int>(!m_isNaN) - static_cast<int>(!other.m_isNaN);
    if (m_isNegative != other.m_isNegative)
        return m_isNegative ? -1 : 1;
    const int magnitude = QXDecimalArithmetic::compareMagnitude(*this, other);
    return m_isNegative ? -magnitude : magnitude;
}
