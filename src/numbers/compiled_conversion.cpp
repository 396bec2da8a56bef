// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/compiled_conversion.h"

#include "numbers/expression_characters.h"
#include "numbers/expression_evaluator.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

struct Token {
    enum Kind : unsigned char { Number, Value, Operator } kind;
    char op = 0;
    QXDecimalNumber number;
};

// Appends the tokens of a piece of the format; false for anything a program does not take:
// a name or letter, a "^", a numeral other than digits with at most one ".", a stray character.
bool appendTokens(const QString& text, std::vector<Token>& tokens)
{
    using namespace qx_expression;
    const auto* const begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = begin + text.size();
    for (const char16_t* cursor = begin; cursor != end;) {
        const CharacterClass characterClass = classOf(*cursor);
        if (characterClass == kWhite) {
            ++cursor;
        } else if (characterClass == kOperator) {
            const char op = operatorOf(*cursor);
            if (op == '^')
                return false;
            tokens.push_back({Token::Operator, op, {}});
            ++cursor;
        } else if (characterClass == kNumber) {
            const char16_t* const numeralBegin = cursor;
            int points = 0;
            int digits = 0;
            for (; cursor != end && classOf(*cursor) == kNumber; ++cursor) {
                if (*cursor == u',')
                    return false;
                points += *cursor == u'.';
                digits += *cursor != u'.';
            }
            if (points > 1 || digits == 0)
                return false;
            tokens.push_back({Token::Number, 0, QXDecimalNumber::decimalNumberWithNumeral(numeralBegin, cursor)});
        } else {
            return false;
        }
    }
    return true;
}

// Recursive descent over the tokens in the evaluator's precedence and order (left to right,
// products before sums), writing the operations in the order they are done.
class ProgramWriter {
public:
    using Kind = QXConversionStep::Kind;

    ProgramWriter(const std::vector<Token>& tokens, std::vector<QXConversionStep>& steps, int maximumDepth)
        : m_tokens(tokens), m_steps(steps), m_maximumDepth(maximumDepth)
    {
    }

    bool write()
    {
        return sum() && m_next == m_tokens.size();
    }

private:
    bool sum() { return operations(true); }

    // Sums of products, or products of primaries, left to right.
    bool operations(bool sums)
    {
        const auto operand = [&] { return sums ? operations(false) : primary(); };
        const char first = sums ? '+' : '*';
        const char second = sums ? '-' : '/';
        if (!operand())
            return false;
        while (lookingAt(first) || lookingAt(second)) {
            const bool isFirst = m_tokens[m_next++].op == first;
            if (!operand())
                return false;
            emitOperation(sums ? (isFirst ? &QXDecimalNumber::adding : &QXDecimalNumber::subtracting)
                               : (isFirst ? &QXDecimalNumber::multiplyingBy : &QXDecimalNumber::dividingBy));
        }
        return true;
    }

    // A bracketed sum, the value, or a numeral with an optional "+" and then an optional "-"
    // before it (the evaluator takes signs before numerals and names only).
    bool primary()
    {
        for (const auto& [opening, closing] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
            if (lookingAt(opening)) {
                ++m_next;
                if (!sum() || !lookingAt(closing))
                    return false;
                ++m_next;
                return true;
            }
        }
        if (m_next < m_tokens.size() && m_tokens[m_next].kind == Token::Value) {
            ++m_next;
            return push(QXConversionStep::Value, {});
        }
        if (lookingAt('+'))
            ++m_next;
        const bool negative = lookingAt('-');
        if (negative)
            ++m_next;
        if (m_next == m_tokens.size() || m_tokens[m_next].kind != Token::Number)
            return false;
        return push(QXConversionStep::Constant, m_tokens[m_next++].number.negatedIf(negative));
    }

    bool lookingAt(char op) const
    {
        return m_next < m_tokens.size() && m_tokens[m_next].kind == Token::Operator && m_tokens[m_next].op == op;
    }

    bool push(Kind kind, const QXDecimalNumber& constant)
    {
        m_steps.push_back({kind, constant, nullptr});
        return ++m_depth <= m_maximumDepth;
    }

    void emitOperation(QXConversionStep::Operation operation)
    {
        m_steps.push_back({QXConversionStep::Arithmetic, {}, operation});
        --m_depth;
    }

    const std::vector<Token>& m_tokens;
    std::vector<QXConversionStep>& m_steps;
    const int m_maximumDepth;
    std::size_t m_next = 0;
    int m_depth = 0;
};

// The value's numeral read as the evaluator reads a number token after its sign: a numeral of
// at most 19 characters by its digits, a longer one in full.
QXDecimalNumber numeralValue(std::string_view numeral, bool negative)
{
    if (numeral.size() <= 19) {
        std::uint64_t digits = 0;
        int fractionDigits = -1;
        for (const char c : numeral) {
            if (c == '.') {
                fractionDigits = 0;
                continue;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            fractionDigits += fractionDigits >= 0 ? 1 : 0;
        }
        return QXDecimalNumber::decimalNumberWithDigits(digits, std::max(fractionDigits, 0), negative);
    }
    return QXDecimalNumber::decimalNumberWithNumeral(numeral.data(), numeral.data() + numeral.size())
        .negatedIf(negative);
}

bool isPlain(const QXValueConversion& conversion)
{
    return !conversion.leftAlign && !conversion.plusSign && !conversion.spaceSign && !conversion.alternate
           && !conversion.zeroPad && conversion.width == 0;
}

}  // namespace

QXCompiledConversion::QXCompiledConversion(const QString& format) : m_format(format)
{
    try {
        const QXSplitConversionFormat split = splitConversionFormat(format);
        m_conversion = split.conversion;
        if (!compile(split))
            m_steps.clear();
    } catch (const QXException& failure) {
        m_failure = failure;
    }
}

bool QXCompiledConversion::compile(const QXSplitConversionFormat& split)
{
    // Flags and widths put signs and spaces beside the digits, which the evaluator may read
    // otherwise than the value alone.
    if (!isPlain(split.conversion))
        return false;
    std::vector<Token> tokens;
    try {
        if (!appendTokens(split.before, tokens))
            return false;
        // A sign written just before the value would meet the value's own.
        if (!tokens.empty() && tokens.back().kind == Token::Operator
            && (tokens.back().op == '+' || tokens.back().op == '-')) {
            const Token* const before = tokens.size() >= 2 ? &tokens[tokens.size() - 2] : nullptr;
            const bool unary = before == nullptr
                               || (before->kind == Token::Operator && before->op != ')' && before->op != ']');
            if (unary)
                return false;
        }
        tokens.push_back({Token::Value, 0, {}});
        if (!appendTokens(split.after, tokens))
            return false;
    } catch (const QXException&) {
        return false;  // a numeral beyond the range: its failure is the evaluator's to give
    }
    return ProgramWriter(tokens, m_steps, kMaximumDepth).write();
}

QXDecimalNumber QXCompiledConversion::valueOf(double value) const
{
    // The usual conversion, "g" without "#", writes the value's shortest numeral whenever it has
    // no more digits than the precision: read it from its digits and exponent, without layout.
    if (m_conversion.kind == 'g' && !m_conversion.alternate) {
        char text[32];
        const char* const end =
            std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
        std::uint64_t digits = 0;  // at most 17 of them
        int count = 0;
        const char* cursor = text;
        for (; *cursor != 'e'; ++cursor) {
            if (*cursor != '.') {
                digits = digits * 10 + static_cast<std::uint64_t>(*cursor - '0');
                ++count;
            }
        }
        int exponent = 0;
        std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), end, exponent);
        const int precision = m_conversion.precision < 0 ? 6 : std::max(m_conversion.precision, 1);
        if (count <= precision) {
            return QXDecimalNumber::decimalNumberWithMantissaExponentIsNegative(digits, exponent - (count - 1),
                                                                                std::signbit(value));
        }
    }
    const std::string text = formatConversionValue(m_conversion, value);
    const bool negative = text.front() == '-';
    return numeralValue(std::string_view(text).substr(negative ? 1 : 0), negative);
}

double QXCompiledConversion::convertFinite(double value) const
{
    if (m_failure)
        throw *m_failure;
    if (m_steps.empty())
        return QXExpressionEvaluator::evaluateExpression(fillConversionFormat(m_format, value)).doubleValue();
    std::array<QXDecimalNumber, kMaximumDepth> stack;
    std::size_t size = 0;
    for (const QXConversionStep& step : m_steps) {
        switch (step.kind) {
        case QXConversionStep::Constant:
            stack[size++] = step.constant;
            break;
        case QXConversionStep::Value:
            stack[size++] = valueOf(value);
            break;
        case QXConversionStep::Arithmetic:
            --size;
            stack[size - 1] = (stack[size - 1].*step.operation)(stack[size]);
            break;
        }
    }
    return stack[0].doubleValue();
}

// A formula text cannot hold an infinity or not-a-number (a zero divisor in a tool's formula
// gives one). Conversion formulas are affine, a factor and an offset, so such a value goes
// through by the formula's slope: not-a-number stays not-a-number, an infinity keeps its sign,
// or flips it under a negative slope.
double QXCompiledConversion::convert(double value) const
{
    if (std::isfinite(value))
        return convertFinite(value);
    const double slope = convertFinite(1.0) - convertFinite(0.0);
    if (std::isnan(value) || slope == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return (value > 0) == (slope > 0) ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity();
}
