// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/uint128.h"

#include <array>
#include <cstdint>

// Unsigned 256-bit integers: the exact intermediates of decimal multiplication, division and
// aligned addition (two 38-digit operands need up to 77 digits). Four 64-bit limbs, least
// significant first.
namespace wide {

using u128 = QXUInt128;

struct U256 {
    std::array<std::uint64_t, 4> limb{};

    static constexpr U256 from(u128 value)
    {
        U256 result;
        result.limb[0] = static_cast<std::uint64_t>(value);
        result.limb[1] = static_cast<std::uint64_t>(value >> 64);
        return result;
    }

    constexpr bool isZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
    constexpr bool fitsIn128() const { return (limb[2] | limb[3]) == 0; }
    constexpr u128 low128() const { return (static_cast<u128>(limb[1]) << 64) | limb[0]; }

    friend constexpr bool operator==(const U256&, const U256&) = default;
};

int compare(const U256& a, const U256& b);
U256 add(const U256& a, const U256& b);        // the caller ensures no carry out of 256 bits
U256 subtract(const U256& a, const U256& b);   // requires a >= b
U256 multiplySmall(const U256& a, std::uint64_t factor);  // the caller ensures no overflow
// Quotient of a / divisor; *remainder receives the rest. divisor must not be 0.
U256 divideSmall(const U256& a, std::uint64_t divisor, std::uint64_t* remainder);
U256 divide(const U256& a, u128 divisor, u128* remainder);

// Powers of ten: 10^0 ... 10^77, the largest that fits.
inline constexpr int maxPowerOfTen = 77;
const U256& powerOfTen(int exponent);
U256 multiplyByPowerOfTen(const U256& a, int exponent);  // the caller ensures no overflow
// Number of decimal digits; 0 has none.
int decimalDigits(const U256& a);

// The full product, from four 64-bit multiplications.
inline U256 multiply(u128 a, u128 b)
{
    const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const u128 p00 = static_cast<u128>(a0) * b0;
    const u128 p01 = static_cast<u128>(a0) * b1;
    const u128 p10 = static_cast<u128>(a1) * b0;
    const u128 p11 = static_cast<u128>(a1) * b1;

    U256 result;
    result.limb[0] = static_cast<std::uint64_t>(p00);
    const u128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    result.limb[1] = static_cast<std::uint64_t>(middle);
    const u128 upper = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    result.limb[2] = static_cast<std::uint64_t>(upper);
    result.limb[3] = static_cast<std::uint64_t>((upper >> 64) + (p11 >> 64));
    return result;
}

}  // namespace wide
