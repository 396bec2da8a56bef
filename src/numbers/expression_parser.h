// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/decimal_number.h"
#include "numbers/digit_run.h"
#include "numbers/expression_characters.h"
#include "numbers/expression_names.h"
#include "numbers/number_format.h"
#include "numbers/qx_exception.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <utility>

// The evaluator's grammar over a run of characters: UTF-16 code units (char16_t) for text
// from the interface, plain ASCII bytes (char) for the command line's input. Tokens are read
// as they are needed and never stored: an operator is one character, a number the longest run
// of digits, "." and "," with an optional exponent ("e-5"), a name a letter followed by letters
// and digits. A stray character anywhere fails the text before any grammar or arithmetic error
// earlier in it, so a failure looks through the rest of the text first. Each failure's message
// is one translated sentence of the evaluator's.
namespace qx_expression {

// Byte text may be padded (see qx_digits::Reach), which lets numerals be read in whole words;
// padded text here also ends at a character that starts no token and is no white space.
template <typename Char, qx_digits::Reach reach = qx_digits::Reach::bounded>
class Parser {
    Q_DECLARE_TR_FUNCTIONS(QXExpressionEvaluator)

public:
    // Brackets may nest this deep; deeper text fails with a parse error of its own.
    static constexpr int maximumNestingDepth = 1000;

    // A number's decimal mark is the format's. With the comma, "." is one too where it cannot
    // be taken for a thousands separator: "1.5" is 1,5, but "1.000" is refused. No function
    // takes more than one argument, so "," has no other use.
    Parser(const Char* begin, const Char* end, QXNumberFormat format = QXNumberFormat::point())
        : m_begin(begin), m_end(end), m_tokenBegin(begin), m_decimalComma(format.usesComma())
    {
    }

    // The value of the whole text; the empty or blank text is 0.
    QXDecimalNumber evaluate()
    {
        QXDecimalNumber value;  // the one return, so that it is made where the caller wants it
        try {
            advanceFrom(m_begin);
            if (m_token != kEndToken) {
                sum(&value);
                if (m_token != kEndToken)
                    raiseUnexpectedToken();
                // Only a numeral without digits makes not-a-number, and it spreads through every
                // operation; the failures of the text after it come first.
                if (value.isNaN()) [[unlikely]]
                    raiseNotANumeral();
            }
        } catch (const QXException&) {
            // A stray character anywhere fails the text before any other failure: the rest
            // of the text is only looked at when something failed.
            checkCharacters(m_tokenBegin);
            throw;
        }
        return value;
    }

    // Whether evaluate() consumed any token (a text of white space alone has none).
    bool consumedAny() const { return skipWhiteSpaceBack(m_tokenBegin) != m_begin; }

    // The last consumed token, empty for none: tokens are consumed in order, so it is the one
    // before the lookahead.
    QString lastConsumed() const { return tokenBefore(m_tokenBegin); }

    // A primary is wanted but the tokens are used up.
    [[noreturn, gnu::cold, gnu::noinline]] void raiseMissingArguments() const
    {
        raiseParseError(tr("parse error at '%1' missing arguments").arg(lastConsumed()));
    }

private:
    // The lookahead token: its operator character, or one of these.
    static constexpr char kEndToken = 0;
    static constexpr char kNumberToken = '0';
    static constexpr char kNameToken = 'a';

    // Fails at the first character from `from` on that is neither white space, operator nor
    // number character, naming the token before it.
    void checkCharacters(const Char* from) const
    {
        for (const Char* cursor = from; cursor != m_end; ++cursor) {
            if (classOf(*cursor) == kOther)
                raiseStrayCharacter(cursor);
        }
    }

    // Kept out of the token reader's way: failing is rare.
    [[noreturn, gnu::cold, gnu::noinline]] void raiseStrayCharacter(const Char* at) const
    {
        const QString before = tokenBefore(at);
        if (!before.isEmpty())
            raiseParseError(tr("parse error after %1").arg(before));
        // A whole character, also one beyond the basic plane.
        const bool pair = sizeof(Char) == 2 && QChar::isHighSurrogate(static_cast<char32_t>(*at)) && at + 1 != m_end;
        raiseParseError(tr("parse error at '%1': it is no part of an expression").arg(textOf(at, at + (pair ? 2 : 1))));
    }

    const Char* skipWhiteSpaceBack(const Char* from) const
    {
        while (from != m_begin && classOf(from[-1]) == kWhite)
            --from;
        return from;
    }

    QString tokenBefore(const Char* stop) const
    {
        const Char* const end = skipWhiteSpaceBack(stop);
        if (end == m_begin)
            return {};
        if (classOf(end[-1]) == kOperator)
            return textOf(end - 1, end);
        return textOf(wordBegin(end), end);
    }

    // The start of the number or name that ends at `end`; a number's exponent may have a sign.
    const Char* wordBegin(const Char* end) const
    {
        const Char* begin = end;
        for (;;) {
            while (begin != m_begin && classOf(begin[-1]) >= kNumber)
                --begin;
            // "1.8e-5": a sign after an "e" that follows a number character.
            const bool exponentSign = begin - m_begin >= 3 && begin != end && isSign(begin[-1])
                                      && (begin[-2] == Char('e') || begin[-2] == Char('E'))
                                      && classOf(begin[-3]) == kNumber;
            if (!exponentSign)
                return begin;
            --begin;
        }
    }

    static bool isSign(Char character)
    {
        return character == Char('+') || character == Char('-') || (sizeof(Char) == 2 && character == kMinusSign);
    }

    static bool isDigit(Char character) { return character >= Char('0') && character <= Char('9'); }

    // Reads the token from `cursor` on into the lookahead: an operator, or a number token,
    // which is only found here and read by readNumber().
    void advanceFrom(const Char* cursor)
    {
        // Padded text ends at a character that starts no token, so the usual operator or
        // number is found before the end needs a test; the rest is out of the way.
        if constexpr (reach == qx_digits::Reach::padded) {
            if (!startToken(cursor, classOf(*cursor))) [[unlikely]]
                findTokenOutOfLine(cursor);
        } else {
            findToken(cursor);
        }
    }

    [[gnu::noinline]] void findTokenOutOfLine(const Char* cursor) { findToken(cursor); }

    // advanceFrom() for any text: the end, white space, a token or a stray character.
    void findToken(const Char* cursor)
    {
        if (cursor == m_end) {
            m_tokenBegin = cursor;
            m_token = kEndToken;
            return;
        }
        CharacterClass characterClass = classOf(*cursor);
        if (characterClass == kWhite) [[unlikely]] {
            cursor = skipWhiteSpace(cursor);
            if (cursor == m_end) {
                m_tokenBegin = cursor;
                m_token = kEndToken;
                return;
            }
            characterClass = classOf(*cursor);
        }
        if (!startToken(cursor, characterClass))
            raiseStrayCharacter(cursor);
    }

    // Makes the operator or number at `cursor` the lookahead, or returns false for any other
    // character.
    bool startToken(const Char* cursor, CharacterClass characterClass)
    {
        m_tokenBegin = cursor;
        if (characterClass == kOperator)
            m_token = operatorOf(*cursor);
        else if (characterClass == kNumber)
            m_token = kNumberToken;  // read by primary(), the only place that takes a number
        else if (characterClass == kLetter)
            m_token = kNameToken;
        else
            return false;
        return true;
    }

    const Char* skipWhiteSpace(const Char* from) const
    {
        while (from != m_end && classOf(*from) == kWhite)
            ++from;
        return from;
    }

    // A number token's numeral: when it is the usual one (at most 19 characters, digits with at
    // most one "."), its digits and how many of them follow the point.
    struct Numeral {
        bool simple;
        std::uint64_t digits;
        int fractionDigits;
        const Char* end;  // of the whole token
    };

    // Reads the lookahead number token.
    Numeral readNumber() const
    {
        const Char* const start = m_tokenBegin;
        const auto whole = qx_digits::readDigitRun<reach>(start, m_begin, m_end, 0);
        const bool hasPoint = whole.terminator == U'.' || (m_decimalComma && whole.terminator == U',');
        // Without a point the fraction is an empty run: its value is the whole part's, its length 0.
        const Char* const fractionBegin = whole.end + (hasPoint ? 1 : 0);
        const auto fraction = qx_digits::readDigitRun<reach>(fractionBegin, m_begin, m_end, whole.value);
        // Anything more (a "," or a second ".") belongs to the token but not to the numeral; a
        // letter after it may start an exponent.
        const bool more = fraction.terminator < 128 && classOf(static_cast<char>(fraction.terminator)) >= kNumber;
        const auto length = fraction.end - start;
        // At most 19 digits, and at least one; a "." that may group thousands is looked at again.
        const bool simple = !more && length <= 19 && length > (hasPoint ? 1 : 0)
                            && !(m_decimalComma && whole.terminator == U'.'
                                 && mayGroupThousands(start, whole.end, fraction.end));
        return {simple, fraction.value,
                static_cast<int>(fraction.end - fractionBegin), more ? numberTokenEnd(fraction.end) : fraction.end};
    }

    // Whether the "." at `point`, in the numeral [begin, end) of digits and that one mark, may
    // be a thousands separator as a comma's locale writes it: one to three digits, the first
    // not 0, before it and three after it ("1.000", "12.345").
    static bool mayGroupThousands(const Char* begin, const Char* point, const Char* end)
    {
        const auto before = point - begin;
        return before >= 1 && before <= 3 && *begin != Char('0') && end - point == 4;
    }

    // The end of the run of number characters from `from` on.
    const Char* numberTokenEnd(const Char* from) const
    {
        while (from != m_end && classOf(*from) == kNumber)
            ++from;
        return from;
    }

    bool lookingAt(char op) const { return m_token == op; }

    // Consumes the lookahead operator.
    void consume() { advanceFrom(m_tokenBegin + 1); }

    // Values are made in place and never copied: each result of an operation is constructed
    // straight into a free slot (or the caller's), and operands change roles by swapping
    // pointers, so at any time each slot holds at most one live value and each live value has
    // exactly one slot. A slot holds no value until one is made there.
    union Slot {
        Slot() {}
        QXDecimalNumber value;
    };

    // Makes the value that `make` returns: at *out when it is the last operation of the sum
    // (returns true), else in the spare slot, which then becomes the value.
    template <typename Make>
    [[gnu::always_inline]] static bool makeResult(bool last, QXDecimalNumber* out, QXDecimalNumber*& value,
                                                  QXDecimalNumber*& spare, Make make)
    {
        ::new (last ? out : spare) QXDecimalNumber(make());
        if (!last)
            std::swap(value, spare);
        return last;
    }

    // One bracket level's sum of products, into *out, in one loop: the operator waiting at
    // each of the two levels sits beside its left operand, so an operand passes through no
    // call per precedence level. An operation is done as soon as the token after its right
    // operand shows that nothing binds tighter, which is the order of left-associative
    // recursive descent; the operation that the token shows to be the last one writes *out.
    void sum(QXDecimalNumber* out)
    {
        Slot slots[4];
        QXDecimalNumber* terms = &slots[0].value;    // the sum so far, while termOperator waits for a term
        QXDecimalNumber* factors = &slots[1].value;  // the product so far, while factorOperator waits
        QXDecimalNumber* value = &slots[2].value;
        QXDecimalNumber* spare = &slots[3].value;
        char termOperator = 0;
        char factorOperator = 0;
        for (;;) {
            power(value, spare);
            const bool productGoesOn = lookingAt('*') || lookingAt('/');
            const bool sumGoesOn = lookingAt('+') || lookingAt('-');
            if (factorOperator != 0
                && makeResult(!productGoesOn && !sumGoesOn && termOperator == 0, out, value, spare, [&] {
                       return factorOperator == '*' ? factors->multiplyingBy(*value) : factors->dividingBy(*value);
                   }))
                return;
            if (productGoesOn) {
                std::swap(factors, value);
                factorOperator = m_token;
                consume();
                continue;
            }
            factorOperator = 0;
            if (termOperator != 0 && makeResult(!sumGoesOn, out, value, spare, [&] {
                    return termOperator == '+' ? terms->adding(*value) : terms->subtracting(*value);
                }))
                return;
            if (sumGoesOn) {
                std::swap(terms, value);
                termOperator = m_token;
                consume();
                continue;
            }
            ::new (out) QXDecimalNumber(*value);  // a lone operand
            return;
        }
    }

    // A primary raised to the powers that follow it, left to right, into *place; each power
    // is made in *other and the two swap, so that place ends up pointing at the result.
    [[gnu::always_inline]] void power(QXDecimalNumber*& place, QXDecimalNumber*& other)
    {
        operand(place);
        while (lookingAt('^')) {
            consume();
            if (const int digit = singleDigit(); digit >= 0) {
                advanceFrom(m_tokenBegin + 1);
                ::new (other) QXDecimalNumber(place->raisingToPower(static_cast<unsigned>(digit)));
            } else {
                QXDecimalNumber exponent;
                operand(&exponent);
                ::new (other) QXDecimalNumber(place->raisingToRealPower(exponent));
            }
            std::swap(place, other);
        }
    }

    // The value of a lookahead number token of one digit, the usual exponent, or -1.
    int singleDigit() const
    {
        if (m_token != kNumberToken || *m_tokenBegin == Char('.') || *m_tokenBegin == Char(','))
            return -1;
        const Char* const next = m_tokenBegin + 1;
        if (next != m_end && classOf(*next) >= kNumber)  // more digits, or an exponent
            return -1;
        return static_cast<int>(*m_tokenBegin - Char('0'));
    }

    // A primary into *out; the usual ones, a number and a bracketed sum, are read here without
    // the call to primary().
    [[gnu::always_inline]] void operand(QXDecimalNumber* out)
    {
        if (m_token == kNumberToken) [[likely]]
            number(false, out);
        else if (lookingAt('('))
            group(')', out);
        else
            primary(out);
    }

    // A primary into *out.
    void primary(QXDecimalNumber* out)
    {
        if (m_token == kNumberToken)
            return number(false, out);
        if (m_token == kEndToken)
            raiseMissingArguments();
        if (lookingAt('('))
            return group(')', out);
        if (lookingAt('['))
            return group(']', out);

        if (lookingAt('+'))
            consume();
        bool negative = false;
        if (lookingAt('-')) {
            consume();
            negative = true;
        }
        if (m_token == kEndToken)
            raiseMissingArguments();
        if (m_token == kNameToken)
            return named(negative, out);
        if (m_token != kNumberToken)
            raiseNotANumber();
        number(negative, out);
    }

    // The end of the name that starts at `from`.
    const Char* nameEnd(const Char* from) const
    {
        while (from != m_end && (classOf(*from) == kLetter || isDigit(*from)))
            ++from;
        return from;
    }

    // The lookahead name's value, negated if asked, into *out: a constant, or a function
    // applied to the bracketed sum after it.
    [[gnu::noinline]] void named(bool negative, QXDecimalNumber* out)
    {
        const Char* const end = nameEnd(m_tokenBegin);
        const QString name = textOf(m_tokenBegin, end);
        const qx_names::Name* const known = qx_names::find(name);
        if (known == nullptr)
            raiseParseError(qx_names::unknownNameMessage(name));
        advanceFrom(end);
        QXDecimalNumber value;
        if (known->function != nullptr) {
            if (lookingAt('('))
                group(')', &value);
            else if (lookingAt('['))
                group(']', &value);
            else
                raiseParseError(tr("parse error: %1 needs its argument in brackets, as in %1(2)").arg(name));
            value = known->function(value);
        } else {
            value = known->constant();
        }
        ::new (out) QXDecimalNumber(value.negatedIf(negative));
    }

    // The lookahead number token's value, negated if asked, into *out.
    [[gnu::always_inline]] void number(bool negative, QXDecimalNumber* out)
    {
#if defined(__SSE2__)
        // Padded bytes hold the usual numeral, digits and a point in at most 15 characters, in
        // one load, its trailing zeros already gone; a "," or a letter after it (an exponent)
        // leaves it to the reading one run of digits at a time.
        if constexpr (reach == qx_digits::Reach::padded) {
            const qx_digits::ShortNumeral numeral = qx_digits::readShortNumeral(m_tokenBegin, m_end);
            const Char* const end = m_tokenBegin + numeral.length;
            if (numeral.usual && classOf(*end) < kNumber && !m_decimalComma) [[likely]] {
                advanceFrom(end);
                ::new (out) QXDecimalNumber(
                    QXDecimalNumber::decimalNumberWithStrippedDigits(numeral.value, numeral.fractionDigits, negative));
                return;
            }
            return numberByRuns(negative, out);
        }
#endif
        numberOf(readNumber(), negative, out);
    }

    [[gnu::noinline]] void numberByRuns(bool negative, QXDecimalNumber* out) { numberOf(readNumber(), negative, out); }

    void numberOf(const Numeral& numeral, bool negative, QXDecimalNumber* out)
    {
        if (numeral.simple) {
            advanceFrom(numeral.end);
            ::new (out) QXDecimalNumber(
                QXDecimalNumber::decimalNumberWithDigits(numeral.digits, numeral.fractionDigits, negative));
            return;
        }
        unusualNumber(numeral.end, negative, out);
    }

    // number() for a numeral the usual reading does not take: a long one, one with an
    // exponent, or one that is no number at all.
    [[gnu::noinline]] void unusualNumber(const Char* numeralEnd, bool negative, QXDecimalNumber* out)
    {
        requireNumeral(numeralEnd);
        const Char* end = numeralEnd;
        // The numeral's reader takes the point only: a comma is written as one.
        std::basic_string<Char> pointed;
        const Char* numeralBegin = m_tokenBegin;
        const Char* pointedEnd = numeralEnd;
        if (m_decimalComma && std::find(m_tokenBegin, numeralEnd, Char(',')) != numeralEnd) {
            pointed.assign(m_tokenBegin, numeralEnd);
            std::replace(pointed.begin(), pointed.end(), Char(','), Char('.'));
            numeralBegin = pointed.data();
            pointedEnd = numeralBegin + pointed.size();
        }
        QXDecimalNumber value;
        if (const std::optional<Exponent> exponent = readExponent(numeralEnd)) {
            end = exponent->end;
            value = QXDecimalNumber::decimalNumberWithNumeral(numeralBegin, pointedEnd, exponent->value);
        } else {
            value = QXDecimalNumber::decimalNumberWithNumeral(numeralBegin, pointedEnd);
        }
        if (value.isNaN() && m_notANumeral == nullptr) {  // a point without digits
            m_notANumeral = m_tokenBegin;
            m_notANumeralEnd = end;
        }
        advanceFrom(end);
        ::new (out) QXDecimalNumber(value.negatedIf(negative));
    }

    struct Exponent {
        std::int64_t value;
        const Char* end;
    };

    // Far beyond any exponent a value can have, so that a longer one still over- or underflows.
    static constexpr std::int64_t kExponentLimit = 1'000'000'000;

    // The exponent that follows a numeral ending at `from`: "e" or "E", an optional sign and
    // digits. An "e" that begins a name ("2exp") is none; one without digits fails.
    std::optional<Exponent> readExponent(const Char* from) const
    {
        if (from == m_end || (*from != Char('e') && *from != Char('E')))
            return std::nullopt;
        const Char* cursor = from + 1;
        const bool hasSign = cursor != m_end && isSign(*cursor);
        if (!hasSign && cursor != m_end && classOf(*cursor) == kLetter)
            return std::nullopt;
        const bool negative = hasSign && *cursor != Char('+');
        cursor += hasSign ? 1 : 0;
        if (cursor == m_end || !isDigit(*cursor))
            raiseExponentWithoutDigits(cursor);
        std::int64_t value = 0;
        for (; cursor != m_end && isDigit(*cursor); ++cursor)
            value = std::min(value * 10 + (*cursor - Char('0')), kExponentLimit);
        return Exponent{negative ? -value : value, cursor};
    }

    [[noreturn, gnu::cold, gnu::noinline]] void raiseExponentWithoutDigits(const Char* end) const
    {
        raiseParseError(tr("parse error: %1 is not a number (its exponent has no digits)").arg(textOf(m_tokenBegin, end)));
    }

    // An operator or bracket where a number belongs.
    [[noreturn, gnu::cold, gnu::noinline]] void raiseNotANumber() const
    {
        raiseNotAValidNumber(textOf(m_tokenBegin, m_tokenBegin + 1));
    }

    [[noreturn, gnu::cold, gnu::noinline]] void raiseNotANumeral() const
    {
        raiseNotAValidNumber(textOf(m_notANumeral, m_notANumeralEnd));
    }

    [[noreturn]] static void raiseNotAValidNumber(const QString& token)
    {
        raiseParseError(tr("parse error at '%1' is not a valid number").arg(token));
    }

    // A token left over after the whole expression.
    [[noreturn, gnu::cold, gnu::noinline]] void raiseUnexpectedToken() const
    {
        const Char* end = m_tokenBegin + 1;
        if (m_token == kNumberToken) {
            end = numberTokenEnd(m_tokenBegin);
            if (const std::optional<Exponent> exponent = readExponent(end))
                end = exponent->end;
        } else if (m_token == kNameToken) {
            end = nameEnd(m_tokenBegin);
            // "2x": a name that means nothing says so first.
            if (qx_names::find(textOf(m_tokenBegin, end)) == nullptr)
                raiseParseError(qx_names::unknownNameMessage(textOf(m_tokenBegin, end)));
        }
        raiseParseError(tr("parse error: unexpected %1 after %2").arg(textOf(m_tokenBegin, end), lastConsumed()));
    }

    // The numeral reader would stop at a second mark, or at a "," where the point is the mark;
    // what it left unread must not be dropped in silence. Where the point is the mark a decimal
    // comma is the usual slip, so its message names the point.
    [[gnu::noinline]] void requireNumeral(const Char* end) const
    {
        if (m_decimalComma)
            return requireCommaNumeral(end);
        int points = 0;
        for (const Char* cursor = m_tokenBegin; cursor != end; ++cursor) {
            if (*cursor == Char(',')) {
                raiseParseError(tr("parse error: %1 is not a number (the decimal point is \".\")")
                                    .arg(textOf(m_tokenBegin, end)));
            }
            points += *cursor == Char('.');
        }
        if (points > 1) {
            raiseParseError(tr("parse error: %1 is not a number (it has more than one \".\")")
                                .arg(textOf(m_tokenBegin, end)));
        }
    }

    // requireNumeral() where the comma is the mark: one mark at most, and no "." that a reader
    // may take for a thousands separator, whose message offers both readings.
    void requireCommaNumeral(const Char* end) const
    {
        const Char* point = nullptr;
        int marks = 0;
        for (const Char* cursor = m_tokenBegin; cursor != end; ++cursor) {
            if (*cursor == Char('.'))
                point = cursor;
            marks += *cursor == Char('.') || *cursor == Char(',');
        }
        if (marks > 1) {
            raiseParseError(tr("parse error: %1 is not a number (it has more than one decimal mark)")
                                .arg(textOf(m_tokenBegin, end)));
        }
        if (point != nullptr && mayGroupThousands(m_tokenBegin, point, end)) {
            const QString numeral = textOf(m_tokenBegin, end);
            raiseParseError(tr("parse error: %1 is ambiguous (write %2 or %3)")
                                .arg(numeral, QString(numeral).remove(QLatin1Char('.')),
                                     QString(numeral).replace(QLatin1Char('.'), QLatin1Char(','))));
        }
    }

    // A bracketed sum into *out.
    [[gnu::always_inline]] void group(char closing, QXDecimalNumber* out)
    {
        // Each bracket costs a few stack frames; a limit keeps hostile text from exhausting it.
        if (m_depth >= maximumNestingDepth)
            raiseTooDeep();
        consume();
        ++m_depth;
        sum(out);
        --m_depth;
        if (!lookingAt(closing))
            raiseMissingClosing(closing);
        consume();
    }

    [[noreturn, gnu::cold, gnu::noinline]] void raiseTooDeep() const
    {
        raiseParseError(tr("parse error: brackets nested deeper than %1 levels").arg(maximumNestingDepth));
    }

    [[noreturn, gnu::cold, gnu::noinline]] void raiseMissingClosing(char closing) const
    {
        raiseParseError((closing == ')' ? tr("parse error missing ) after '%1'") : tr("parse error missing ] after '%1'"))
                            .arg(lastConsumed()));
    }

    const Char* const m_begin;
    const Char* const m_end;
    char m_token = kEndToken;
    const Char* m_tokenBegin;  // where the lookahead token starts
    int m_depth = 0;
    const bool m_decimalComma;
    // The first numeral without digits, if any.
    const Char* m_notANumeral = nullptr;
    const Char* m_notANumeralEnd = nullptr;
};

}  // namespace qx_expression
