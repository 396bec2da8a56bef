// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Arithmetic on the 128-bit mantissas of decimal numbers: powers of ten, digit counts and the
// divisions the rounding and the text of a number need. Shared by decimal_number.cpp and
// decimal_number_text.cpp.

#include "numbers/odd_inverse.h"
#include "numbers/wide_integer.h"

#include <array>
#include <bit>
#include <cstdint>

namespace qx_mantissa {

using wide::U256;
using wide::u128;

constexpr u128 kTenToThe19 = 10'000'000'000'000'000'000ULL;
constexpr u128 kMantissaLimit = kTenToThe19 * kTenToThe19;  // 10^38
constexpr u128 kTenToThe37 = kMantissaLimit / 10;

inline int digitsOf(u128 value)
{
    return wide::decimalDigits(U256::from(value));
}

inline u128 powerOfTen128(int exponent)
{
    return wide::powerOfTen(exponent).low128();
}

inline U256 divideByPowerOfTen(U256 value, int exponent)
{
    constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000ULL;
    for (; exponent >= 19; exponent -= 19)
        value = wide::divideSmall(value, kChunk, nullptr);
    if (exponent > 0)
        value = wide::divideSmall(value, wide::powerOfTen(exponent).limb[0], nullptr);
    return value;
}

using u64 = std::uint64_t;

// 10^0 up to the largest power of ten that Unsigned holds.
template <typename Unsigned, std::size_t count>
constexpr std::array<Unsigned, count> powersOfTen()
{
    std::array<Unsigned, count> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < count; ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}

constexpr auto kPowersOfTen128 = powersOfTen<u128, 39>();
constexpr auto kPowersOfTen64 = powersOfTen<u64, 20>();

// Decimal digits of a nonzero value below 2^64 (at most 20), in 64-bit steps only.
inline int digits64(u64 value)
{
    // floor((bits - 1) * log10(2)) + 1 is exact or one too small, and at most 19.
    const int digits = ((63 - std::countl_zero(value)) * 1233 >> 12) + 1;
    return digits + (value >= kPowersOfTen64[static_cast<std::size_t>(digits)] ? 1 : 0);
}

// Decimal digits of a value below 10^38 (at most 38; 1 for zero), without a branch on its
// width, which would go either way at random.
inline int digits128(u128 value)
{
    const u64 high = static_cast<u64>(value >> 64);
    const u64 low = static_cast<u64>(value) | 1;
    // The highest set bit of the half that holds it (bit 0 for zero), the half chosen by a mask.
    const u64 wide = 0 - static_cast<u64>(high != 0);
    const int topBit = 63 - __builtin_clzll((high & wide) | (low & ~wide)) + static_cast<int>(wide & 64);
    // floor(topBit * log10(2)) + 1 is exact or one too small; the borrow of the difference from
    // the next power of ten (both are below 2^127) says which.
    const int digits = (topBit * 1233 >> 12) + 1;
    return digits + static_cast<int>(~(value - kPowersOfTen128[static_cast<std::size_t>(digits)]) >> 127);
}

// (high:low) / divisor; high must be below divisor, so the quotient fits 64 bits.
inline u64 divideWide(u64 high, u64 low, u64 divisor, u64* remainder)
{
#if defined(__x86_64__)
    u64 quotient = 0;
    u64 rest = 0;
    __asm__("divq %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(divisor));
    *remainder = rest;
    return quotient;
#else
    const u128 dividend = (static_cast<u128>(high) << 64) | low;
    *remainder = static_cast<u64>(dividend % divisor);
    return static_cast<u64>(dividend / divisor);
#endif
}

// value / divisor for a divisor below 2^64, as two 128-by-64-bit divisions of which each quotient fits 64 bits.
inline u128 divide128(u128 value, u64 divisor, u64* remainder)
{
    const u64 high = static_cast<u64>(value >> 64);
    const u64 quotientHigh = high / divisor;
    const u64 quotientLow = divideWide(high % divisor, static_cast<u64>(value), divisor, remainder);
    return (static_cast<u128>(quotientHigh) << 64) | quotientLow;
}

inline bool divisibleByTen(u128 value)
{
    // 2^64 leaves 1 modulo 5, so the value leaves what the sum of its halves (with the sum's
    // carry) leaves, which cannot overflow again; multiplying that by the inverse of 5 modulo
    // 2^64 maps the multiples of 5 onto [0, (2^64 - 1) / 5]. One multiplication instead of three.
    constexpr u64 kInverseOfFive = 0xCCCCCCCCCCCCCCCDULL;
    constexpr u64 kLargestFifth = ~static_cast<u64>(0) / 5;
    const u64 low = static_cast<u64>(value);
    u64 folded = 0;
    const bool carry = __builtin_add_overflow(static_cast<u64>(value >> 64), low, &folded);
    folded += carry ? 1 : 0;
    return ((low & 1) == 0) & (folded * kInverseOfFive <= kLargestFifth);
}

// A step of stripping trailing zeros: dividing by 10^places, which for a multiple of it is
// dividing by 2^places (a shift) and then by 5^places, exactly: multiplying by the inverse of
// 5^places modulo 2^128 maps the multiples of 5^places onto [0, largest], and nothing else.
struct ZerosStep {
    int places;
    u128 inverse;
    u128 largest;
};

inline constexpr std::array<ZerosStep, 6> kZerosSteps = [] {
    std::array<ZerosStep, 6> steps{};
    int places = 32;
    for (ZerosStep& step : steps) {
        u128 power = 1;
        for (int i = 0; i < places; ++i)
            power *= 5;
        step = {places, inverseOfOdd(power), ~static_cast<u128>(0) / power};
        places /= 2;
    }
    return steps;
}();

// value / 10^step.places into *quotient when value is a multiple of it; places is at most 32.
inline bool divideExactly(u128 value, const ZerosStep& step, u128* quotient)
{
    const u64 twos = (static_cast<u64>(1) << step.places) - 1;
    *quotient = (value >> step.places) * step.inverse;
    return (static_cast<u64>(value) & twos) == 0 && *quotient <= step.largest;
}

}  // namespace qx_mantissa
