// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/wide_integer.h"

#include <bit>

namespace wide {

namespace {

using u64 = std::uint64_t;

// Builds each power from the one before it: every limb is multiplied by ten and the overflow is
// carried into the next limb. The carry out of the top limb is dropped, which loses nothing up to
// 10^77, since 2^256 is about 1.16 * 10^77; one more entry would wrap.
constexpr std::array<U256, maxPowerOfTen + 1> makePowersOfTen()
{
    std::array<U256, maxPowerOfTen + 1> powers{};
    powers[0].limb[0] = 1;
    for (int i = 1; i <= maxPowerOfTen; ++i) {
        u64 carry = 0;
        for (int k = 0; k < 4; ++k) {
            const u128 product = static_cast<u128>(powers[i - 1].limb[k]) * 10 + carry;
            powers[i].limb[k] = static_cast<u64>(product);
            carry = static_cast<u64>(product >> 64);
        }
    }
    return powers;
}

// Evaluated at compile time, so the table is ready before any dynamic initialization that might
// call powerOfTen().
constexpr std::array<U256, maxPowerOfTen + 1> kPowersOfTen = makePowersOfTen();

// Zero has no significant limbs, so callers must not index limb[n - 1] before ruling out 0.
int significantLimbs(const U256& a)
{
    int n = 4;
    while (n > 0 && a.limb[n - 1] == 0)
        --n;
    return n;
}

// Example: 2^64 has limb[1] = 1, so n is 2 and the result is 64 + 1 = 65.
int bitLength(const U256& a)
{
    const int n = significantLimbs(a);
    return n == 0 ? 0 : 64 * (n - 1) + std::bit_width(a.limb[n - 1]);
}

// Knuth's long division (TAOCP 4.3.1, algorithm D) for a divisor of exactly two limbs.
U256 divideByTwoLimbs(const U256& a, u128 divisor, u128* remainder)
{
    // Must not be 0, which divide() ensures by sending one-limb divisors elsewhere; the shift
    // therefore stays within 0 to 63.
    const u64 dHigh = static_cast<u64>(divisor >> 64);
    const int shift = std::countl_zero(dHigh);
    // Setting the divisor's top bit keeps the quotient digit estimated from v1 alone close to the
    // true one, so the correction loop below ends after a few steps.
    const u128 d = divisor << shift;
    const u64 v1 = static_cast<u64>(d >> 64);
    const u64 v0 = static_cast<u64>(d);

    // The dividend shifted left by the same amount, one limb longer.
    std::array<u64, 5> u{};
    // Each round leaves its high bits in the next limb, where the following round merges its own
    // with |=. Shifting by 64 is undefined, hence the test for 0.
    for (int i = 0; i < 4; ++i) {
        u[i] |= a.limb[i] << shift;
        if (shift != 0)
            u[i + 1] = a.limb[i] >> (64 - shift);
    }

    // limb[3] stays 0: the divisor is at least 2^64, so the quotient is below 2^192.
    U256 quotient;
    for (int j = 2; j >= 0; --j) {
        const u128 top = (static_cast<u128>(u[j + 2]) << 64) | u[j + 1];
        u128 qhat = top / v1;
        u128 rhat = top % v1;
        // The order of the tests matters: qhat * v0 fits in 128 bits only once qhat fits in 64.
        // Leaving when rhat outgrows 64 bits keeps rhat << 64 from losing bits.
        while (qhat > UINT64_MAX
               || qhat * v0 > ((rhat << 64) | u[j])) {
            --qhat;
            rhat += v1;
            if (rhat > UINT64_MAX)
                break;
        }

        // u[j..j+2] -= qhat * (v1:v0). With a two-limb divisor the test above covers the whole
        // divisor, so qhat is exact here and the difference never goes negative (no add-back).
        const u128 p0 = qhat * v0;
        const u128 p1 = qhat * v1 + (p0 >> 64);
        const u64 parts[3] = {static_cast<u64>(p0), static_cast<u64>(p1),
                              static_cast<u64>(p1 >> 64)};
        u64 borrow = 0;
        // A borrow arises when x is below the part, or when they are equal and a borrow comes in:
        // 5 - 5 - 1 wraps to 2^64 - 1 and borrows again.
        for (int i = 0; i < 3; ++i) {
            const u64 x = u[j + i];
            u[j + i] = x - parts[i] - borrow;
            borrow = (x < parts[i] || (x - parts[i]) < borrow) ? 1 : 0;
        }
        quotient.limb[j] = static_cast<u64>(qhat);
    }

    // What is left in u is the remainder times 2^shift, so it is shifted back. A shift of 0 skips
    // the second step, as shifting by 128 is undefined.
    if (remainder != nullptr) {
        const u128 shifted = (static_cast<u128>(u[1]) << 64) | u[0];
        u128 rest = shifted >> shift;
        if (shift != 0)
            rest |= static_cast<u128>(u[2]) << (128 - shift);
        *remainder = rest;
    }
    return quotient;
}

}  // namespace

// The highest limb that differs decides, so the scan runs from the top down.
int compare(const U256& a, const U256& b)
{
    for (int i = 3; i >= 0; --i) {
        if (a.limb[i] != b.limb[i])
            return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

// A carry out of the top limb is dropped, so the sum wraps modulo 2^256.
U256 add(const U256& a, const U256& b)
{
    U256 result;
    u64 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 sum = static_cast<u128>(a.limb[i]) + b.limb[i] + carry;
        result.limb[i] = static_cast<u64>(sum);
        carry = static_cast<u64>(sum >> 64);
    }
    return result;
}

U256 subtract(const U256& a, const U256& b)
{
    U256 result;
    u64 borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const u64 x = a.limb[i];
        result.limb[i] = x - b.limb[i] - borrow;
        borrow = (x < b.limb[i] || (x - b.limb[i]) < borrow) ? 1 : 0;
    }
    return result;
}

// The largest limb product plus the largest carry is still below 2^128, so no step overflows; only
// the final carry is lost.
U256 multiplySmall(const U256& a, std::uint64_t factor)
{
    U256 result;
    u64 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 product = static_cast<u128>(a.limb[i]) * factor + carry;
        result.limb[i] = static_cast<u64>(product);
        carry = static_cast<u64>(product >> 64);
    }
    return result;
}

// Long division from the top limb down. rest is always below the divisor, so each partial quotient
// fits in one limb. remainder may be null.
U256 divideSmall(const U256& a, std::uint64_t divisor, std::uint64_t* remainder)
{
    U256 quotient;
    u64 rest = 0;
    for (int i = significantLimbs(a) - 1; i >= 0; --i) {
        const u128 part = (static_cast<u128>(rest) << 64) | a.limb[i];
        quotient.limb[i] = static_cast<u64>(part / divisor);
        rest = static_cast<u64>(part % divisor);
    }
    if (remainder != nullptr)
        *remainder = rest;
    return quotient;
}

// Picks the cheapest route by size: limb by limb for a 64-bit divisor, native 128-bit division
// when the dividend fits, and long division otherwise.
U256 divide(const U256& a, u128 divisor, u128* remainder)
{
    if ((divisor >> 64) == 0) {
        u64 rest = 0;
        const U256 quotient = divideSmall(a, static_cast<u64>(divisor), &rest);
        if (remainder != nullptr)
            *remainder = rest;
        return quotient;
    }
    if (a.fitsIn128()) {
        const u128 value = a.low128();
        if (remainder != nullptr)
            *remainder = value % divisor;
        return U256::from(value / divisor);
    }
    return divideByTwoLimbs(a, divisor, remainder);
}

// exponent must lie within 0 to maxPowerOfTen, as it indexes the table directly.
const U256& powerOfTen(int exponent)
{
    return kPowersOfTen[static_cast<std::size_t>(exponent)];
}

U256 multiplyByPowerOfTen(const U256& a, int exponent)
{
    // The largest power of ten that fits in one limb. An exponent of 40 takes two such steps and
    // then 10^2, whose value lies wholly in limb[0].
    constexpr u64 kTenToThe19 = 10'000'000'000'000'000'000ULL;
    U256 result = a;
    for (; exponent >= 19; exponent -= 19)
        result = multiplySmall(result, kTenToThe19);
    if (exponent > 0)
        result = multiplySmall(result, powerOfTen(exponent).limb[0]);
    return result;
}

// Estimates the count from the bit length, with 1233 / 4096 for log10(2), then corrects it. 1000
// has 10 bits: 9 * 1233 >> 12 is 2, giving 3 digits, and 1000 >= 10^3 raises it to 4.
int decimalDigits(const U256& a)
{
    const int bits = bitLength(a);
    if (bits == 0)
        return 0;
    // floor((bits - 1) * log10(2)) + 1 is exact or one too small.
    int digits = ((bits - 1) * 1233 >> 12) + 1;
    // Even 256 bits give an estimate of 77, so the lookup stays inside the table and the largest
    // values count 78 digits.
    if (digits <= maxPowerOfTen && compare(a, powerOfTen(digits)) >= 0)
        ++digits;
    return digits;
}

}  // namespace wide
