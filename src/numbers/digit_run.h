// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/odd_inverse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Reading a run of decimal digits. ASCII bytes are read eight at a time: the run is the longest
// prefix of the word whose bytes are '0'..'9', and its value is that prefix read as a decimal
// numeral; the bytes after the run never change the result. UTF-16 text is read a character at
// a time, with the same result.
// Padded bytes also hold the usual numeral, digits and one point, for reading in one step.
namespace qx_digits {

inline constexpr std::array<std::uint64_t, 9> kPowersOfTen = [] {
    std::array<std::uint64_t, 9> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Where a run of digits ends, the character that ended it (0 at the end of the text) and
// the value of its digits, modulo 2^64 (callers use it only for runs of at most 19 digits).
template <typename Char>
struct DigitRun {
    const Char* end;
    char32_t terminator;
    std::uint64_t value;
};

// A text shorter than eight bytes, as loadEightBytes() gives it: byte by byte.
[[gnu::noinline]] inline std::uint64_t loadShortText(const char* from, const char* end)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; from + i != end; ++i)
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(from[i])) << (8 * i);
    return word;
}

// The eight bytes from `from` as one little-endian word, never reading outside [begin, end):
// bytes past the end read as 0, which is no digit. Near the end the text's last eight bytes
// are loaded and shifted so that `from` comes first.
inline std::uint64_t loadEightBytes(const char* from, const char* begin, const char* end)
{
    std::uint64_t word = 0;
    if (end - from >= 8) [[likely]] {
        std::memcpy(&word, from, 8);
        return word;
    }
    if (end - begin < 8)
        return loadShortText(from, end);
    const char* const load = end - 8;
    std::memcpy(&word, load, 8);
    // Two shifts, since one of 64 bits (at the very end) is not defined.
    const auto shift = static_cast<unsigned>(8 * (from - load));
    return (word >> (shift / 2)) >> (shift - shift / 2);
}

// The value of eight digit values (0 to 9, one a byte, the first in the lowest byte): pairs,
// then quadruples, then the whole, each step one multiplication over all lanes at once.
inline std::uint32_t valueOfEightDigits(std::uint64_t digits)
{
    digits = digits * 10 + (digits >> 8);
    const std::uint64_t pairs = 0x000000FF000000FFULL;
    digits = ((digits & pairs) * (100 + (1000000ULL << 32))
              + ((digits >> 16) & pairs) * (1 + (10000ULL << 32)))
             >> 32;
    return static_cast<std::uint32_t>(digits);
}

// The digit run in `word` (the text's next eight bytes): how many of them are digits (8 when
// all are) and their value.
struct EightByteRun {
    int count;
    std::uint32_t value;
};

inline EightByteRun digitRunOfEightBytes(std::uint64_t word)
{
    const std::uint64_t digits = word ^ 0x3030303030303030ULL;  // '0'..'9' become 0..9
    // A byte's top bit ends up set unless it is a digit; a carry only reaches the bytes after
    // the first that is not, so the lowest set bit marks where the run stops.
    const std::uint64_t nonDigits = ((digits + 0x7676767676767676ULL) | digits) & 0x8080808080808080ULL;
    const int count = std::countr_zero(nonDigits) / 8;
    // The run's digits moved to the top, so that the bytes below them read as leading zeros; an
    // empty run (whose shift of 64 bits would not be defined) is masked to the value 0.
    const std::uint64_t nonEmpty = 0 - static_cast<std::uint64_t>(count != 0);
    const std::uint64_t run = (digits << ((64 - 8 * count) & 63)) & nonEmpty;
    return {count, valueOfEightDigits(run)};
}

#if defined(__SSE2__)
// A numeral of digits and at most one '.' read from padded text in one step: `length` is the
// length of the run of digits and points from its start (16 for a run that goes on further),
// `usual` whether that run is a numeral of at most 15 characters with one digit at least and one
// point at most, and then `value` its digits without their trailing zeros, read as one integer,
// and `fractionDigits` how many places after the point the last of them stands (negative for
// places before it): the numeral is value * 10^-fractionDigits.
struct ShortNumeral {
    int length;
    bool usual;
    int fractionDigits;
    std::uint64_t value;
};

// The inverses of 5^k modulo 2^64: multiplying by one divides a multiple of 5^k exactly.
inline constexpr std::array<std::uint64_t, 17> kInversesOfFivePowers = [] {
    std::array<std::uint64_t, 17> inverses{};
    std::uint64_t power = 1;
    for (std::uint64_t& inverse : inverses) {
        inverse = inverseOfOdd(power);
        power *= 5;
    }
    return inverses;
}();

// Sixteen bytes of 0xFF, then sixteen of zero: loaded from 16 - n on, a mask of the first n bytes.
alignas(16) inline constexpr std::array<unsigned char, 32> kLeadingBytesMasks = [] {
    std::array<unsigned char, 32> masks{};
    for (std::size_t i = 0; i < 16; ++i)
        masks[i] = 0xFF;
    return masks;
}();

inline __m128i leadingBytesMask(int count)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLeadingBytesMasks.data() + 16 - count));
}

// Reads the numeral at `from` in padded text that ends at `end`: the sixteen bytes from there.
// Where fewer than sixteen lie before the end of the padding, the second eight are those at the
// end instead: the numeral then ends within the first eight, at the terminator the padding
// guarantees.
inline ShortNumeral readShortNumeral(const char* from, const char* end)
{
    const char* const second = std::min(from + 8, end);
    const __m128i bytes = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second)));
    const __m128i digits = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digits, _mm_set1_epi8(9)), digits);
    const auto digitBits = static_cast<unsigned>(_mm_movemask_epi8(isDigit));
    const auto pointBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
    // Adding 1 to the bits of digits and points carries through their first run and sets the
    // bit after it: the run's length (at most 16), and with it a mask of the run and that bit.
    const unsigned run = digitBits | pointBits;
    const unsigned afterRun = run + 1;
    const int length = __builtin_ctz(afterRun);
    const unsigned points = pointBits & (run ^ afterRun);
    const int hasPoint = points != 0 ? 1 : 0;
    const int point = __builtin_ctz(points | afterRun);  // the length when there is none
    const int count = length - hasPoint;  // of digits
    // The digits after the point move down one byte, over it; the bytes past the digits become 0.
    const __m128i before = leadingBytesMask(point);
    const __m128i joined = _mm_or_si128(_mm_and_si128(before, digits), _mm_andnot_si128(before, _mm_srli_si128(digits, 1)));
    const __m128i numeral = _mm_and_si128(joined, leadingBytesMask(count));
    // The last digit that is not 0 (the first for a numeral of zeros); the zeros after it go, as
    // the canonical form of a number has them go, here rather than in a branch on the value.
    const auto nonZeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(numeral, _mm_setzero_si128()))) ^ 0xFFFFU;
    const int last = 31 - __builtin_clz(nonZeros | 1);
    // Sixteen digits, the first in the lowest byte, as pairs, quadruples and two halves of eight.
    const __m128i pairs = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(numeral, _mm_set1_epi16(0xFF)), _mm_set1_epi16(10)),
                                        _mm_srli_epi16(numeral, 8));
    const __m128i quadruples = _mm_madd_epi16(pairs, _mm_set1_epi32(1 << 16 | 100));
    const __m128i halves = _mm_madd_epi16(_mm_packs_epi32(quadruples, quadruples), _mm_set1_epi32(1 << 16 | 10000));
    const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
    const std::uint64_t scaled = (both & 0xFFFFFFFF) * 100'000'000 + (both >> 32);
    // scaled is the value times 10^zeros, with the trailing zeros of its digits and the bytes
    // after them: divided by 2^zeros, then exactly by 5^zeros.
    const int zeros = 15 - last;
    const std::uint64_t value = (scaled >> zeros) * kInversesOfFivePowers[static_cast<std::size_t>(zeros)];
    const bool usual = length < 16 && count > 0 && (points & (points - 1)) == 0;
    return {length, usual, length - point - hasPoint - (count - 1 - last), value};
}
#endif

// Texts are either bounded, read only inside [begin, end), or padded: followed by at least
// kPadding readable bytes, the first of which is no digit, so that any load of eight bytes up
// to the end may be made as it stands.
inline constexpr std::size_t kPadding = 8;
enum class Reach { bounded, padded };

template <Reach reach, typename Char>
DigitRun<Char> readDigitRun(const Char* from, const Char* begin, const Char* end, std::uint64_t value);

// The rest of a run of eight digits or more, eight bytes at a time.
template <Reach reach>
[[gnu::noinline]] DigitRun<char> readLongDigitRun(const char* from, const char* begin, const char* end,
                                                  std::uint64_t value)
{
    return readDigitRun<reach>(from, begin, end, value);
}

// Reads the digits from `from` on; `value` carries on from the digits before them.
template <Reach reach, typename Char>
inline DigitRun<Char> readDigitRun(const Char* from, [[maybe_unused]] const Char* begin, const Char* end,
                                   std::uint64_t value)
{
    if constexpr (sizeof(Char) == 1) {
        std::uint64_t word = 0;
        if constexpr (reach == Reach::padded)
            std::memcpy(&word, from, 8);
        else
            word = loadEightBytes(from, begin, end);
        // Runs of up to seven digits, nearly all, take one step.
        const EightByteRun run = digitRunOfEightBytes(word);
        value = value * kPowersOfTen[static_cast<std::size_t>(run.count)] + run.value;
        if (run.count == 8) [[unlikely]]
            return readLongDigitRun<reach>(from + 8, begin, end, value);
        const char* const stop = from + run.count;
        // Padded text has its terminator readable where it lies, even at the end.
        if constexpr (reach == Reach::padded)
            return {stop, static_cast<unsigned char>(*stop), value};
        else
            return {stop, static_cast<char32_t>((word >> (8 * run.count)) & 0xFF), value};
    } else {
        for (; from != end; ++from) {
            const auto unit = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(*from));
            if (unit - '0' > 9)
                return {from, unit, value};
            value = value * 10 + (unit - '0');
        }
        return {from, 0, value};
    }
}

}  // namespace qx_digits
