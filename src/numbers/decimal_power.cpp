// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Integral powers of decimal numbers, computed with guard digits and rounded once.
//
// Rounding after every squaring loses a digit with each doubling of the exponent, since an
// error in x^k grows k-fold in x^(2k). Here the power is formed with 38 + (digits of n) + 3
// significant digits, enough that the accumulated error stays below a unit of the 38th digit,
// and only the final value is rounded to 38 digits.
#include "numbers/decimal_number.h"

#include "numbers/qx_exception.h"
#include "numbers/wide_integer.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

using u64 = std::uint64_t;
using u128 = QXUInt128;
using wide::U256;

constexpr u64 kTenToThe19 = 10'000'000'000'000'000'000ULL;

// Integers of up to twelve 64-bit limbs, least significant first: the intermediate mantissas
// (at most 87 digits) and their products.
struct Natural {
    static constexpr int kCapacity = 12;
    std::array<u64, kCapacity> limb{};
    int size = 0;  // significant limbs

    static Natural from(u128 value)
    {
        Natural n;
        n.limb[0] = static_cast<u64>(value);
        n.limb[1] = static_cast<u64>(value >> 64);
        n.size = n.limb[1] != 0 ? 2 : (n.limb[0] != 0 ? 1 : 0);
        return n;
    }

    int bitLength() const { return size == 0 ? 0 : 64 * (size - 1) + std::bit_width(limb[size - 1]); }

    void trim()
    {
        while (size > 0 && limb[size - 1] == 0)
            --size;
    }

    Natural times(const Natural& other) const
    {
        Natural product;
        for (int i = 0; i < size; ++i) {
            u64 carry = 0;
            for (int j = 0; j < other.size; ++j) {
                const u128 part = static_cast<u128>(limb[i]) * other.limb[j] + product.limb[i + j] + carry;
                product.limb[i + j] = static_cast<u64>(part);
                carry = static_cast<u64>(part >> 64);
            }
            product.limb[i + other.size] = carry;
        }
        product.size = size + other.size;
        product.trim();
        return product;
    }

    void multiplyAdd(u64 factor, u64 addend)
    {
        u64 carry = addend;
        for (int i = 0; i < size; ++i) {
            const u128 part = static_cast<u128>(limb[i]) * factor + carry;
            limb[i] = static_cast<u64>(part);
            carry = static_cast<u64>(part >> 64);
        }
        if (carry != 0)
            limb[size++] = carry;
    }

    void divide(u64 divisor)
    {
        u128 rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            const u128 part = (rest << 64) | limb[i];
            limb[i] = static_cast<u64>(part / divisor);
            rest = part % divisor;
        }
        trim();
    }

    void divideByPowerOfTen(std::int64_t exponent)
    {
        for (; exponent >= 19; exponent -= 19)
            divide(kTenToThe19);
        if (exponent > 0)
            divide(wide::powerOfTen(static_cast<int>(exponent)).limb[0]);
    }

    // Decimal digits, exact or one too few.
    int estimatedDigits() const
    {
        const int bits = bitLength();
        return bits == 0 ? 0 : static_cast<int>((static_cast<std::int64_t>(bits - 1) * 1233) >> 12) + 1;
    }
};

// mantissa * 10^exponent.
struct Approximation {
    Natural mantissa;
    std::int64_t exponent = 0;

    // Decimal order of magnitude (within one).
    std::int64_t order() const { return exponent + mantissa.estimatedDigits(); }

    // Keeps at least `digits` significant digits (at most one more), dropping the rest.
    void truncate(int digits)
    {
        const int drop = mantissa.estimatedDigits() - digits;
        if (drop > 0) {
            mantissa.divideByPowerOfTen(drop);
            exponent += drop;
        }
    }
};

Approximation multiply(const Approximation& a, const Approximation& b, int digits)
{
    Approximation product{a.mantissa.times(b.mantissa), a.exponent + b.exponent};
    product.truncate(digits);
    return product;
}

// 1/(mantissa * 10^exponent) to at least `digits` digits: long division in 19-digit steps.
Approximation reciprocal(u128 mantissa, int exponent, int digits)
{
    const int steps = (digits + 38) / 19 + 1;
    Approximation result{Natural::from(0), -static_cast<std::int64_t>(19) * steps - exponent};
    u128 rest = 1;
    for (int step = 0; step < steps; ++step) {
        u128 remainder = 0;
        const U256 quotient = wide::divide(wide::multiplySmall(U256::from(rest), kTenToThe19), mantissa, &remainder);
        rest = remainder;
        result.mantissa.multiplyAdd(kTenToThe19, quotient.limb[0]);
    }
    result.mantissa.trim();
    result.truncate(digits);
    return result;
}

constexpr u128 kMantissaLimit = static_cast<u128>(kTenToThe19) * kTenToThe19;  // 10^38

// a * b when the product stays below 10^38.
bool multiplyWithin38Digits(u128 a, u128 b, u128* product)
{
    if ((a >> 64) == 0 && (b >> 64) == 0) {
        *product = static_cast<u128>(static_cast<u64>(a)) * static_cast<u64>(b);
        return *product < kMantissaLimit;
    }
    const U256 wideProduct = wide::multiply(a, b);
    *product = wideProduct.low128();
    return wideProduct.fitsIn128() && *product < kMantissaLimit;
}

// mantissa^n exactly, when it has at most 38 digits.
bool exactPower(u128 mantissa, unsigned n, u128* power)
{
    u128 result = 1;
    u128 square = mantissa;
    for (;;) {
        if ((n & 1) != 0 && !multiplyWithin38Digits(result, square, &result))
            return false;
        n >>= 1;
        if (n == 0)
            break;
        if (!multiplyWithin38Digits(square, square, &square))
            return false;
    }
    *power = result;
    return true;
}

// A power whose order of magnitude left every representable number far behind.
[[noreturn]] void raiseOutOfRange(bool grows)
{
    if (grows)
        raiseArithmeticOverflow();
    raiseArithmeticUnderflow();
}

// Far beyond the exponent range (10^-166 .. 10^165): the result can only over- or underflow.
constexpr std::int64_t kHopelessOrder = 100000;

}  // namespace

QXDecimalNumber QXDecimalNumber::raisingToSignedIntegralPower(const QXDecimalNumber& power) const
{
    if (m_isNaN || power.m_isNaN)
        return notANumber();
    if (power.m_exponent == 0 && !power.m_isNegative && power.m_mantissa <= 2)
        return raisingToPower(static_cast<unsigned>(power.m_mantissa));
    const QXDecimalNumber whole = power.m_exponent >= 0 ? power : power.truncated();
    if (whole.isZero())
        return one();
    const bool inverse = whole.m_isNegative;
    const bool odd = whole.m_exponent == 0 && (whole.m_mantissa & 1) != 0;
    const bool negative = m_isNegative && odd;
    if (isZero()) {
        if (inverse)
            return one().dividingBy(*this);  // raises division by zero
        return {};
    }
    if (m_mantissa == 1 && m_exponent == 0)
        return negative ? one().negated() : one();

    // A small power whose digits all fit is exact, so its one rounding is the reciprocal's (or
    // none), and a base of at least 2 passes 38 digits before the exponent reaches 128.
    if (whole.m_exponent == 0 && whole.m_mantissa < 128) {
        u128 exact = 0;
        const std::int64_t exponent = static_cast<std::int64_t>(m_exponent) * static_cast<int>(whole.m_mantissa);
        if (exactPower(m_mantissa, static_cast<unsigned>(whole.m_mantissa), &exact)
            && exponent >= minimumExponent && exponent <= maximumExponent) {
            const QXDecimalNumber exactValue = decimalNumberWithWideMantissa(U256::from(exact), exponent, negative);
            return inverse ? one().dividingBy(exactValue) : exactValue;
        }
    }

    // |x| > 1 grows with a positive exponent, |x| < 1 with a negative one.
    const bool grows = (absoluteValue().compare(one()) > 0) != inverse;

    // n = mantissa * 10^exponent; beyond 46 digits no base other than 0 and +-1 stays in range.
    const int powerDigits = wide::decimalDigits(U256::from(whole.m_mantissa)) + whole.m_exponent;
    if (powerDigits > 46)
        raiseOutOfRange(grows);
    U256 n = wide::multiplyByPowerOfTen(U256::from(whole.m_mantissa), whole.m_exponent);

    const int digits = maximumDigits + powerDigits + 3;
    Approximation square = inverse ? reciprocal(m_mantissa, m_exponent, digits)
                                   : Approximation{Natural::from(m_mantissa), m_exponent};
    Approximation result{Natural::from(1), 0};
    for (;;) {
        if ((n.limb[0] & 1) != 0)
            result = multiply(result, square, digits);
        // n >>= 1
        for (int i = 0; i < 4; ++i)
            n.limb[static_cast<std::size_t>(i)] = (n.limb[static_cast<std::size_t>(i)] >> 1)
                                                  | (i < 3 ? n.limb[static_cast<std::size_t>(i + 1)] << 63 : 0);
        if (n.isZero())
            break;
        square = multiply(square, square, digits);
        if (square.order() > kHopelessOrder || square.order() < -kHopelessOrder)
            raiseOutOfRange(grows);
    }

    // At most 77 digits go to the one rounding, which reads only the first dropped digit.
    result.truncate(76);
    U256 mantissa;
    for (int i = 0; i < 4 && i < result.mantissa.size; ++i)
        mantissa.limb[static_cast<std::size_t>(i)] = result.mantissa.limb[static_cast<std::size_t>(i)];
    return decimalNumberWithWideMantissa(mantissa, result.exponent, negative);
}

QXDecimalNumber QXDecimalNumber::raisingToIntegralPower(const QXDecimalNumber& power) const
{
    return raisingToSignedIntegralPower(power.absoluteValue());
}

QXDecimalNumber QXDecimalNumber::raisingToLargerPower(unsigned power) const
{
    return raisingToSignedIntegralPower(decimalNumberWithMantissaExponentIsNegative(power, 0, false));
}
