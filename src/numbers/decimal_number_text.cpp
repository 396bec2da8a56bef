// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A decimal number as text and as a double: its mantissa written as decimal digits.
#include "numbers/decimal_number.h"

#include "numbers/mantissa_arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace qx_mantissa;

namespace {

// Pairs of digits (each below 100, one to a 16-bit lane) as two ASCII digits each, the first
// in the lower byte: x / 10 is (x * 103) >> 10 for x below 100, in every lane at once.
u64 digitsOfPairs(u64 lanes)
{
    const u64 tens = (lanes * 103 >> 10) & 0x000F000F000F000FULL;
    return (tens | (lanes - tens * 10) << 8) | 0x3030303030303030ULL;
}

// value (below 10^4) as two 16-bit lanes, its hundreds and the rest.
u64 hundredsAndRest(std::uint32_t value)
{
    const std::uint32_t hundreds = value / 100;
    return hundreds | (value - hundreds * 100) << 16;
}

#if !defined(__SSE2__)
// The eight ASCII digits of value (below 10^8), the first in the lowest byte: the value is
// split into halves, quarters and single digits, each step one multiplication by a reciprocal
// over all lanes of the word at once.
u64 eightDigits(std::uint32_t value)
{
    // Two lanes of 32 bits: the first four digits and the last four.
    const u64 lanes = value / 10000 | static_cast<u64>(value % 10000) << 32;
    // Four lanes of 16 bits: x / 100 is (x * 10486) >> 20 for x below 10^4.
    const u64 hundreds = (lanes * 10486 >> 20) & 0x0000007F0000007FULL;
    return digitsOfPairs(hundreds | (lanes - hundreds * 100) << 16);
}
#endif

// Writes the sixteen digits of a and b (each below 10^8), a's first, at out. With SSE2 all
// sixteen are made at once: quarters, pairs and single digits, each step a multiplication by
// a reciprocal over every lane.
void writeSixteenDigits(std::uint32_t a, std::uint32_t b, char* out)
{
#if defined(__SSE2__)
    // 64-bit lanes a and b; x / 10^4 is (x * 109951163) >> 40 for x below 10^8.
    const __m128i values = _mm_set_epi64x(b, a);
    const __m128i high = _mm_srli_epi64(_mm_mul_epu32(values, _mm_set1_epi32(109951163)), 40);
    const __m128i low = _mm_sub_epi32(values, _mm_mul_epu32(high, _mm_set1_epi32(10000)));
    // 32-bit lanes of four digits each, the first four lowest; x / 100 is (x * 5243) >> 19
    // for x below 10^4.
    const __m128i quarters = _mm_or_si128(high, _mm_slli_epi64(low, 32));
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(quarters, _mm_set1_epi32(5243)), 3);
    const __m128i rest = _mm_sub_epi16(quarters, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100)));
    // 16-bit lanes of two digits each; x / 10 is (x * 6554) >> 16 for x below 100.
    const __m128i pairs = _mm_or_si128(hundreds, _mm_slli_epi32(rest, 16));
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));
    const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    const __m128i digits = _mm_add_epi8(_mm_or_si128(tens, _mm_slli_epi16(ones, 8)), _mm_set1_epi8('0'));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), digits);
#else
    const u64 words[2] = {eightDigits(a), eightDigits(b)};
    std::memcpy(out, words, sizeof words);
#endif
}

// Writes the decimal digits of value (below 10^38) so that they end at end, which must have
// 39 bytes of room before it; returns the first digit's position.
[[gnu::always_inline]] inline char* writeDigits(u128 value, char* end)
{
    constexpr u64 kTenToThe8 = 100'000'000;
    constexpr u64 kTenToThe16 = kTenToThe8 * kTenToThe8;
    // Two halves of nineteen digits each, value = high * 10^19 + low, each its first three
    // digits and its last sixteen.
    u64 low = 0;
    const u64 high =
        divideWide(static_cast<u64>(value >> 64), static_cast<u64>(value), static_cast<u64>(kTenToThe19), &low);
    const u64 highRest = high % kTenToThe16;
    const u64 lowRest = low % kTenToThe16;
    // Both first threes at once, each after a "0" that lands before the digits or on a byte
    // that a later store overwrites.
    const u64 tops = digitsOfPairs(hundredsAndRest(static_cast<std::uint32_t>(high / kTenToThe16))
                                   | hundredsAndRest(static_cast<std::uint32_t>(low / kTenToThe16)) << 32);
    const auto highTop = static_cast<std::uint32_t>(tops);
    const auto lowTop = static_cast<std::uint32_t>(tops >> 32);
    std::memcpy(end - 20, &lowTop, 4);
    writeSixteenDigits(static_cast<std::uint32_t>(lowRest / kTenToThe8), static_cast<std::uint32_t>(lowRest % kTenToThe8),
                       end - 16);
    std::memcpy(end - 39, &highTop, 4);
    writeSixteenDigits(static_cast<std::uint32_t>(highRest / kTenToThe8),
                       static_cast<std::uint32_t>(highRest % kTenToThe8), end - 35);
    return end - std::max(digits128(value), 1);  // zero is "0"
}

}  // namespace

double QXDecimalNumber::doubleValue() const
{
    if (m_isNaN)
        return std::numeric_limits<double>::quiet_NaN();
    // "<digits>e<exponent>" read back by from_chars is the correctly rounded double.
    char buffer[64];
    char* const end = buffer + sizeof buffer;
    char* const digits = writeDigits(m_mantissa, end - 8);
    char* cursor = end - 8;
    *cursor++ = 'e';
    cursor = std::to_chars(cursor, end, static_cast<int>(m_exponent)).ptr;
    double value = 0;
    std::from_chars(digits, cursor, value);
    return m_isNegative ? -value : value;
}

QString QXDecimalNumber::description() const
{
    char buffer[descriptionCapacity];
    return QString::fromLatin1(buffer, writeDescription(buffer));
}

int QXDecimalNumber::writeDescription(char* buffer) const
{
    if (m_isNaN) {
        std::memcpy(buffer, "NaN", 3);
        return 3;
    }
    // The digits are moved in copies of a fixed 40 bytes (a mantissa has at most 38 digits),
    // which need no call; the buffers have room for the bytes beyond the digits.
    constexpr std::size_t kCopy = 40;
    static_assert(descriptionCapacity >= 3 + (-minimumExponent - 1) + kCopy);
    char digitBuffer[48 + kCopy];
    char* const digitsEnd = digitBuffer + 48;
    std::memset(digitsEnd, 0, kCopy);
    const char* const digits = writeDigits(m_mantissa, digitsEnd);
    const int count = static_cast<int>(digitsEnd - digits);

    char* cursor = buffer;
    if (m_isNegative)
        *cursor++ = '-';
    if (m_exponent >= 0) {
        std::memcpy(cursor, digits, kCopy);
        cursor += count;
        std::memset(cursor, '0', static_cast<std::size_t>(m_exponent));
        cursor += m_exponent;
    } else if (-m_exponent < count) {
        const int whole = count + m_exponent;
        std::memcpy(cursor, digits, kCopy);
        cursor += whole;
        *cursor++ = '.';
        std::memcpy(cursor, digits + whole, kCopy);
        cursor += count - whole;
    } else {
        *cursor++ = '0';
        *cursor++ = '.';
        const int zeros = -m_exponent - count;
        std::memset(cursor, '0', static_cast<std::size_t>(zeros));
        cursor += zeros;
        std::memcpy(cursor, digits, kCopy);
        cursor += count;
    }
    return static_cast<int>(cursor - buffer);
}
