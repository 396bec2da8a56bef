// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/wide_integer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using wide::U256;
using wide::u128;

namespace {

// Tests 256-bit arithmetic on values put together from four 64-bit limbs, the least significant
// first. Digit counts, products and carries are compared with results known from powers of ten and
// of two. Division is compared with a slow bitwise reference, first on limbs at the edges of their
// range and then on random values, with quotient and remainder checked each time.
U256 fromLimbs(std::uint64_t l0, std::uint64_t l1, std::uint64_t l2, std::uint64_t l3)
{
    U256 value;
    value.limb = {l0, l1, l2, l3};
    return value;
}

// Bit-by-bit long division: slow, but obviously right.
U256 referenceDivide(const U256& a, u128 divisor, u128* remainder)
{
    // The loop only sets bits, so it relies on a new U256 being zero.
    U256 quotient;
    u128 rest = 0;
    bool restHighBit = false;
    for (int bit = 255; bit >= 0; --bit) {
        // Doubling the remainder can need 129 bits, so the bit about to be shifted out is
        // remembered.
        restHighBit = (rest >> 127) != 0;
        rest = (rest << 1) | ((a.limb[bit / 64] >> (bit % 64)) & 1);
        if (restHighBit || rest >= divisor) {
            // Correct even when the top bit was lost, because the subtraction wraps. In four bits,
            // with rest 12 and divisor 13, bringing down a 1 gives 25, kept as 9; 9 - 13 wraps to
            // 12, which is 25 - 13.
            rest -= divisor;
            quotient.limb[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    *remainder = rest;
    return quotient;
}

TEST(WideIntegerTest, DecimalDigitsAtEveryPowerOfTenAndBitBoundary)
{
    // Zero has no digits by this count, which also fits the loop's first step, where 1 - 1 must
    // give 0.
    EXPECT_EQ(wide::decimalDigits(U256{}), 0);
    for (int exponent = 0; exponent <= wide::maxPowerOfTen; ++exponent) {
        const U256& power = wide::powerOfTen(exponent);
        EXPECT_EQ(wide::decimalDigits(power), exponent + 1) << exponent;
        EXPECT_EQ(wide::decimalDigits(wide::subtract(power, U256::from(1))), exponent) << exponent;
    }
    // 2^k - 1 and 2^k for every k: checks the digit estimate from the bit length.
    U256 power = U256::from(1);
    // Stops at 2^255, since the next doubling would not fit into 256 bits.
    for (int k = 1; k < 256; ++k) {
        const U256 next = wide::add(power, power);
        const U256 belowNext = wide::subtract(next, U256::from(1));
        int expected = 0;
        // Counts the powers of ten that do not exceed the value: 15 reaches 1 and 10 but not 100,
        // so 2. The bound is tested first to keep powerOfTen within its range.
        while (expected <= wide::maxPowerOfTen && wide::compare(belowNext, wide::powerOfTen(expected)) >= 0)
            ++expected;
        EXPECT_EQ(wide::decimalDigits(belowNext), expected) << k;
        power = next;
    }
}

TEST(WideIntegerTest, MultiplyAndScaleByPowersOfTen)
{
    const u128 max = ~u128{0};
    // (2^128 - 1)^2 = 2^256 - 2^129 + 1
    EXPECT_EQ(wide::multiply(max, max), fromLimbs(1, 0, ~std::uint64_t{0} - 1, ~std::uint64_t{0}));
    // 10^77 is the largest power of ten below 2^256, which is about 1.16 * 10^77.
    EXPECT_EQ(wide::multiplyByPowerOfTen(U256::from(1), 77), wide::powerOfTen(77));
    EXPECT_EQ(wide::multiplyByPowerOfTen(U256::from(7), 40),
              wide::multiplySmall(wide::powerOfTen(40), 7));
}

TEST(WideIntegerTest, DivisionMatchesBitwiseReferenceOnEdgeLimbs)
{
    // Limb values around the places where long division estimates go wrong.
    const std::vector<std::uint64_t> limbs = {0, 1, 2, 0x7fffffffffffffffULL, 0x8000000000000000ULL,
                                              0x8000000000000001ULL, 0xfffffffffffffffeULL,
                                              0xffffffffffffffffULL};
    std::vector<u128> divisors;
    for (std::uint64_t high : limbs) {
        for (std::uint64_t low : limbs) {
            const u128 divisor = (static_cast<u128>(high) << 64) | low;
            // Zero is left out as it cannot divide, leaving 63 of the 64 combinations.
            if (divisor != 0)
                divisors.push_back(divisor);
        }
    }
    for (std::uint64_t a3 : limbs)
        for (std::uint64_t a2 : limbs)
            for (std::uint64_t a1 : limbs)
                for (std::uint64_t a0 : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}})
                    for (u128 divisor : divisors) {
                        const U256 dividend = fromLimbs(a0, a1, a2, a3);
                        u128 expectedRest = 0;
                        u128 rest = 0;
                        const U256 expected = referenceDivide(dividend, divisor, &expectedRest);
                        ASSERT_EQ(wide::divide(dividend, divisor, &rest), expected);
                        ASSERT_TRUE(rest == expectedRest);
                    }
}

TEST(WideIntegerTest, DivisionMatchesBitwiseReferenceOnRandomValues)
{
    // The fixed seed repeats the same values on every run, so a failing index can be reproduced.
    std::mt19937_64 random(20240501);
    for (int i = 0; i < 20000; ++i) {
        // The growing shift shortens the top limb by 0 to 63 bits, giving dividends of many
        // lengths.
        const U256 dividend = fromLimbs(random(), random(), random(), random() >> (i % 64));
        u128 divisor = (static_cast<u128>(random() >> (i % 61)) << 64) | random();
        if (i % 3 == 0)
            divisor >>= 64;  // single-limb divisors take the short path
        if (divisor == 0)
            continue;
        u128 expectedRest = 0;
        u128 rest = 0;
        const U256 expected = referenceDivide(dividend, divisor, &expectedRest);
        ASSERT_EQ(wide::divide(dividend, divisor, &rest), expected) << i;
        ASSERT_TRUE(rest == expectedRest) << i;
    }
}

TEST(WideIntegerTest, AddSubtractCarryAcrossLimbs)
{
    // 2^192 - 1: adding 1 must carry through three limbs, and subtracting it again must borrow
    // back through them.
    const U256 allOnesLow = fromLimbs(~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}, 0);
    EXPECT_EQ(wide::add(allOnesLow, U256::from(1)), fromLimbs(0, 0, 0, 1));
    EXPECT_EQ(wide::subtract(fromLimbs(0, 0, 0, 1), U256::from(1)), allOnesLow);
    // The highest limb decides, even though all lower limbs are larger on the left.
    EXPECT_LT(wide::compare(allOnesLow, fromLimbs(0, 0, 0, 1)), 0);
}

}  // namespace
