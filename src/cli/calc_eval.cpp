// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_commands.h"

#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes readable after the last one read, and cleared: the evaluator's padding, and a window of
// 64 bytes for the line-break search.
constexpr std::size_t kPadding = std::max<std::size_t>(QXExpressionEvaluator::asciiPadding, 64);

// The first line break in [from, end), or null, where bytes before searchFrom are known to hold
// none and the kPadding bytes after end are cleared. A line shorter than 64 bytes, the usual one,
// is found in one window of 64 bytes compared at once, whatever its length; memchr() branches on
// the length, which goes either way at random from one line to the next.
const char* findLineBreak(const char* from, const char* searchFrom, const char* end)
{
#if defined(__SSE2__)
    const __m128i lineBreak = _mm_set1_epi8('\n');
    std::uint64_t breaks = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * quarter));
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineBreak)));
        breaks |= static_cast<std::uint64_t>(bits) << (16 * quarter);
    }
    if (breaks != 0) [[likely]]
        return from + std::countr_zero(breaks);
    searchFrom = std::max(searchFrom, from + 64);
#endif
    if (searchFrom >= end)
        return nullptr;
    return static_cast<const char*>(std::memchr(searchFrom, '\n', static_cast<std::size_t>(end - searchFrom)));
}

// Whether no byte has its top bit set, tested eight bytes at a time.
bool isAscii(std::string_view text)
{
    std::uint64_t bits = 0;
    std::size_t position = 0;
    for (; position + 8 <= text.size(); position += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + position, 8);
        bits |= word;
    }
    for (; position < text.size(); ++position)
        bits |= static_cast<unsigned char>(text[position]);
    return (bits & 0x8080808080808080ULL) == 0;
}

// Lines are read as bytes; the byte reader takes any byte beyond ASCII for a stray character,
// so only a line that fails there can need the UTF-16 reader, where the Unicode space
// separators count as white space. A line lies in a buffer with readable bytes after it.
QXDecimalNumber valueOfLine(std::string_view line)
{
    try {
        return QXExpressionEvaluator::evaluatePaddedAsciiExpression(line);
    } catch (const QXException&) {
        if (isAscii(line))
            throw;
    }
    return QXExpressionEvaluator::evaluateExpression(
        QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}

// One value line, or "error: reason" for a line that fails, so that output line n always
// answers input line n.
bool evaluateLine(std::string_view line, CalcOutput& out)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    try {
        // The value and its line break go straight into the output buffer.
        char* const slot = out.reserve(QXDecimalNumber::descriptionCapacity + 1);
        const int length = valueOfLine(line).writeDescription(slot);
        slot[length] = '\n';
        out.commit(length + 1);
        out.flushIfFull();
        return true;
    } catch (const QXException& failure) {
        out.write("error: ");
        out.write(failure.reason());
        out.write('\n');
        out.flushIfFull();
        return false;
    }
}

// Every line of standard input, each answered by one line. A last line without its line
// break counts; an input that ends right after a line break has no further line.
int evaluateLines(CalcStreams& streams)
{
    // The kPadding bytes after the last byte read are cleared at each read. The rest of the
    // buffer is never looked at and is left as it was allocated, so that a short input touches
    // only the pages it uses.
    std::size_t capacity = static_cast<std::size_t>(kCalcBlock);  // bytes the reads may fill
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity + kPadding);
    std::size_t filled = 0;  // bytes in buffer not yet consumed, from its start
    int status = kCalcSuccess;
    for (;;) {
        if (filled == capacity) {  // a line longer than the buffer
            auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity + kPadding);
            std::memcpy(larger.get(), buffer.get(), filled);
            buffer = std::move(larger);
            capacity *= 2;
        }
        // Whoever reads the answers interactively sees them before the program waits again.
        streams.out.flush();
        const qsizetype count =
            streams.in.readSome(buffer.get() + filled, static_cast<qsizetype>(capacity - filled));
        if (count < 0) {
            return calcFailure(streams,
                               QStringLiteral("cannot read standard input: ") + streams.in.errorString());
        }
        std::memset(buffer.get() + filled + count, 0, kPadding);
        if (count == 0) {
            // The last line has no line break after it: a zero byte ends it instead.
            buffer[filled] = '\0';
            if (filled != 0 && !evaluateLine(std::string_view(buffer.get(), filled), streams.out))
                status = kCalcFailure;
            return status;
        }
        const char* const end = buffer.get() + filled + count;
        const char* lineStart = buffer.get();
        // The bytes kept from earlier reads hold no line break: only the new ones are searched,
        // so a long line costs time in proportion to its length, not to its square.
        const char* searchFrom = buffer.get() + filled;
        while (const char* const lineEnd = findLineBreak(lineStart, searchFrom, end)) {
            if (!evaluateLine(std::string_view(lineStart, static_cast<std::size_t>(lineEnd - lineStart)),
                              streams.out))
                status = kCalcFailure;
            lineStart = lineEnd + 1;
            searchFrom = lineStart;
        }
        filled = static_cast<std::size_t>(end - lineStart);
        std::memmove(buffer.get(), lineStart, filled);
    }
}

int evaluate(const CalcArguments& arguments, CalcStreams& streams)
{
    const QStringList& operands = arguments.operands;
    if (operands.size() > 1)
        return calcUsageError(streams, QStringLiteral("eval takes one expression (quote it)"));
    if (operands.isEmpty() || operands.first() == u"-")
        return evaluateLines(streams);
    try {
        streams.out.write(QXExpressionEvaluator::evaluateExpression(operands.first()).description());
        streams.out.write('\n');
        return kCalcSuccess;
    } catch (const QXException& failure) {
        return calcFailure(streams, failure.reason());
    }
}

}  // namespace

CalcSubcommand calcEvalCommand()
{
    return {"eval", "[EXPR | -]",
            "print the value of the expression EXPR; without EXPR, or with\n"
            "\"-\", evaluate each line of standard input and print one line per\n"
            "line read (\"error: ...\" for a line that fails). EXPR may use\n"
            "+ - * / ^ ( ) [ ], exponents (1.8e-5), sqrt ln log exp and the\n"
            "constants pi NA R F kB h c: '-log(1.8e-5)', '(3*R*298/0.032)^0.5'",
            false, &evaluate};
}
