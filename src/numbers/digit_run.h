// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Reading a run of decimal digits. ASCII bytes are read eight at a time: the run is the longest
// prefix of the word whose bytes are '0'..'9', and its value is that prefix read as a decimal
// numeral; the bytes after the run never change the result. UTF-16 text is read a character at
// a time, with the same result.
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
