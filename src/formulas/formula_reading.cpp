// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/formula_reading.h"

#include "numbers/qx_exception.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A formula stands for a sum over atomic masses: 'Fe2(SO4)3' is 55.845 × 2 + (32.06 + 15.999 × 4)
// × 3. The reader evaluates that sum as it reads, with the decimal arithmetic, adding and
// multiplying left to right as the expression evaluator would, so a result has the digits that
// evaluator gives and a fault of the sum is told in its words. Faults come in this order: the
// first fault of the text itself in reading order, then unbalanced brackets, then a symbol the
// table lacks (or a negative multiplier), then what the arithmetic refuses.

constexpr int kMaximumDepth = 1000;  // brackets, those the reader adds for adducts included

bool isOpening(QChar c)
{
    return c == u'(' || c == u'[' || c == u'{';
}

bool isClosing(QChar c)
{
    return c == u')' || c == u']' || c == u'}';
}

QChar closerOf(QChar opening)
{
    return opening == u'(' ? u')' : opening == u'[' ? u']' : u'}';
}

// The dot between the parts of an adduct: the full stop a keyboard has, the middle dot, its
// mathematical look-alikes and '*'.
bool isHydrateDot(QChar c)
{
    return c == u'.' || c == u'*' || c == u'\u00B7' || c == u'\u22C5' || c == u'\u2219';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-' || c == u'\u2212';
}

bool isZeroNumeral(QStringView numeral)
{
    return std::all_of(numeral.begin(), numeral.end(), [](QChar c) { return c == u'0' || c == u'.'; });
}

// Why a formula cannot be read, in the user's language where the program has a translator (the
// command line has none). The translators' context keeps the name it has always had.
template <class... Texts>
QString reason(const char* text, const Texts&... texts)
{
    QString message = QCoreApplication::translate("QXFormulaEvaluator", text);
    if constexpr (sizeof...(texts) > 0)
        message = message.arg(texts...);
    return message;
}

// The evaluator's own messages for what it refused, in its translators' context.
template <class... Texts>
QString arithmeticReason(const char* text, const Texts&... texts)
{
    return QCoreApplication::translate("QXExpressionEvaluator", text).arg(texts...);
}

// The character at a position, whole even when it takes two UTF-16 units.
QString characterAt(QStringView text, qsizetype at)
{
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return text.mid(at, pair ? 2 : 1).toString();
}

QString positionText(qsizetype at)
{
    return QString::number(at + 1);
}

struct LeadingNumber {
    qsizetype end = 0;  // position after the number, or 0 when none was read
    qsizetype digitsStart = 0;
    qint64 value = 0;
};

// A whole number at the start, as an integer scanner reads it: white space skipped, an optional
// sign, ASCII digits; clamped to the range of a 32-bit signed integer.
LeadingNumber scanLeadingInteger(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    const qsizetype digitsStart = at;
    qint64 magnitude = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    while (at < text.size() && isAsciiDigit(text[at])) {
        magnitude = std::min(limit, magnitude * 10 + (text[at].unicode() - u'0'));
        ++at;
    }
    if (at == digitsStart)
        return {};
    return {at, digitsStart, negative ? -magnitude : std::min(magnitude, limit - 1)};
}

// A charge as written after '^' or inside braces: a sign with an optional magnitude before or
// after it ('2-', '3+', '-', '+2').
struct Charge {
    qsizetype length = 0;  // 0 when the text holds no charge
    QStringView magnitude;
    bool negative = false;
};

Charge chargeAt(QStringView text)
{
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype start = at;
        while (at < text.size() && isAsciiDigit(text[at]))
            ++at;
        return text.mid(start, at - start);
    };
    QStringView magnitude = digits();
    if (at == text.size() || !isSign(text[at]))
        return {};
    const bool negative = text[at++] != u'+';
    if (magnitude.isEmpty())
        magnitude = digits();
    return {at, magnitude, negative};
}

// The token before the one the arithmetic stopped at, as it names it.
constexpr QStringView kClosers[] = {u")", u"]", u"}"};

QStringView closerText(QChar closer)
{
    return closer == u')' ? kClosers[0] : closer == u']' ? kClosers[1] : kClosers[2];
}

// Element counts of one bracket level, in order of first appearance; entries of the table
// tell the elements apart.
struct Count {
    const QXAtomicMass* element;
    QXDecimalNumber count;
};
using Counts = QVarLengthArray<Count, 8>;

void addCounts(Counts& into, const Counts& counts)
{
    for (const Count& count : counts) {
        const auto it = std::find_if(into.begin(), into.end(),
                                     [&](const Count& held) { return held.element == count.element; });
        if (it == into.end())
            into.append(count);
        else
            it->count = it->count.adding(count.count);
    }
}

// The evaluation of one bracket level: the sum of the finished terms and the term being read,
// a product of factors of which at most one holds atoms (a symbol or a group; the others are
// counts and the leading multiplier).
struct Level {
    QChar closer;
    bool hasSum = false;
    QXDecimalNumber sum;
    Counts sumCounts;
    bool hasTerm = false;
    QXDecimalNumber term;
    Counts termCounts;
    bool termHasAtoms = false;
};

enum class Last { None, Symbol, Count, Open, Close, Times };

// Evaluates the formula's tokens in reading order, as the sum they stand for.
class Evaluation {
public:
    Evaluation() { m_levels.emplace_back(); }

    const QString& failure() const { return m_failure; }

    void leadingMultiplier(const QXDecimalNumber& value, QStringView text)
    {
        if (m_stopped)
            return;
        guard([&] { factor(value, nullptr); });
        m_last = Last::Times;
        m_lastText = text;
    }

    void symbol(const QXAtomicMass& element)
    {
        if (m_stopped)
            return;
        guard([&] {
            endTermAfterOperand();
            if (!element.fault.isEmpty())
                throw QXException(QString(), element.fault);
            const Counts counts = {Count{&element, QXDecimalNumber::one()}};
            factor(element.value, &counts);
        });
        m_last = Last::Symbol;
        m_lastText = element.text;
    }

    void count(QStringView numeral)
    {
        if (m_stopped)
            return;
        guard([&] {
            const auto* begin = reinterpret_cast<const char16_t*>(numeral.data());
            factor(QXDecimalNumber::decimalNumberWithNumeral(begin, begin + numeral.size()), nullptr);
        });
        m_last = Last::Count;
        m_lastText = numeral;
    }

    void open(QChar opening)
    {
        if (m_stopped)
            return;
        guard([&] { endTermAfterOperand(); });
        if (m_stopped)
            return;
        if (m_levels.size() > kMaximumDepth)
            return stop(arithmeticReason("parse error: brackets nested deeper than %1 levels", kMaximumDepth));
        m_levels.emplace_back();
        m_levels.back().closer = closerOf(opening);
        m_last = Last::Open;
    }

    void close(QChar closer)
    {
        if (m_stopped)
            return;
        // Where an operand should start (the text's start, or just inside a bracket), a closing
        // bracket is no number.
        if (m_last == Last::Open || m_last == Last::None || m_last == Last::Times)
            return stop(arithmeticReason("parse error at '%1' is not a valid number", closerText(closer)));
        guard([&] { endTerm(); });
        if (m_stopped)
            return;
        if (m_levels.size() == 1)
            return stop(arithmeticReason("parse error: unexpected %1 after %2", closerText(closer), m_lastText));
        if (m_levels.back().closer != closer) {
            return stop(m_levels.back().closer == u')'   ? arithmeticReason("parse error missing ) after '%1'", m_lastText)
                        : m_levels.back().closer == u']' ? arithmeticReason("parse error missing ] after '%1'", m_lastText)
                                                         : arithmeticReason("parse error missing } after '%1'", m_lastText));
        }
        Level group = std::move(m_levels.back());
        m_levels.pop_back();
        guard([&] { factor(group.sum, &group.sumCounts); });
        m_last = Last::Close;
        m_lastText = closerText(closer);
    }

    // The value of the whole sum; false when the arithmetic refused it (failure() says why).
    bool finish(QXDecimalNumber& value, Counts& counts)
    {
        if (!m_stopped)
            guard([&] { endTerm(); });
        if (m_stopped)
            return false;
        value = m_levels.front().sum;
        counts = std::move(m_levels.front().sumCounts);
        return true;
    }

private:
    template <class Step>
    void guard(const Step& step)
    {
        try {
            step();
        } catch (const QXException& failure) {
            stop(failure.reason());
        }
    }

    void stop(const QString& failure)
    {
        m_stopped = true;
        m_failure = failure;
    }

    // A symbol or group after an operand starts a new term.
    void endTermAfterOperand()
    {
        if (m_last == Last::Symbol || m_last == Last::Count || m_last == Last::Close)
            endTerm();
    }

    // One more factor of the term: a count, the leading multiplier, or (with counts) a symbol
    // or group.
    void factor(const QXDecimalNumber& value, const Counts* counts)
    {
        Level& level = m_levels.back();
        if (!level.hasTerm) {
            level.hasTerm = true;
            level.term = value;
            level.termCounts.clear();
            level.termHasAtoms = counts != nullptr;
            if (counts)
                level.termCounts = *counts;
            else
                level.termCounts.append(Count{nullptr, value});  // a multiplier waiting for atoms
            return;
        }
        level.term = level.term.multiplyingBy(value);
        if (counts) {
            // The leading multiplier times the group after it.
            const QXDecimalNumber multiplier = level.termCounts.front().count;
            level.termCounts = *counts;
            for (Count& count : level.termCounts)
                count.count = multiplier.multiplyingBy(count.count);
            level.termHasAtoms = true;
        } else {
            for (Count& count : level.termCounts)
                count.count = count.count.multiplyingBy(value);
        }
    }

    void endTerm()
    {
        Level& level = m_levels.back();
        if (!level.hasTerm)
            return;
        level.sum = level.hasSum ? level.sum.adding(level.term) : level.term;
        level.hasSum = true;
        if (level.termHasAtoms)
            addCounts(level.sumCounts, level.termCounts);
        level.hasTerm = false;
    }

    std::vector<Level> m_levels;
    Last m_last = Last::None;
    QStringView m_lastText;
    bool m_stopped = false;
    QString m_failure;
};

// One pass over the text: what it says goes to the evaluation as it is read.
class Reader {
public:
    Reader(QStringView formula, const QXAtomicMassTable& table) : m_text(formula), m_table(table) {}

    QXFormulaReading read()
    {
        QXFormulaReading reading;
        if (!scan()) {
            reading.failure = m_failure;
            return reading;
        }
        if (!m_anyToken) {
            reading.failure = reason("the formula names no element");
            return reading;
        }
        if (m_electron)
            return electrons();
        if (m_balance != 0) {
            reading.failure = reason("unbalanced brackets");
            return reading;
        }
        if (!m_symbolFailure.isEmpty()) {
            reading.failure = m_symbolFailure;
            return reading;
        }
        Counts counts;
        if (!m_evaluation.finish(reading.atomsMass, counts)) {
            reading.failure = m_evaluation.failure();
            return reading;
        }
        reading.elements.reserve(counts.size());
        for (const Count& count : counts)
            reading.elements.append({count.element->symbol, count.count});
        try {
            reading.charge = m_charge;
            if (m_leading && !m_charge.isZero())
                reading.charge = m_leading->multiplyingBy(m_charge);
            reading.molarMass = reading.charge.isZero()
                                    ? reading.atomsMass
                                    : reading.atomsMass.subtracting(
                                          reading.charge.multiplyingBy(formula_constants::electronMass()));
        } catch (const QXException& failure) {
            reading.failure = failure.reason();
        }
        return reading;
    }

private:
    template <class... Texts>
    bool fail(const char* text, const Texts&... texts)
    {
        m_failure = reason(text, texts...);
        return false;
    }

    bool scan()
    {
        const qsizetype size = m_text.size();
        const LeadingNumber leading = scanLeadingInteger(m_text);
        if (leading.end > 0) {
            m_at = leading.end;
            if (std::all_of(m_text.begin() + m_at, m_text.end(), [](QChar c) { return c.isSpace(); }))
                return true;  // a number alone names nothing
            m_leadingText = QString::number(leading.value);
            if (leading.value == 0)
                return fail("a count of zero ('%1') at position %2",
                            m_text.mid(leading.digitsStart, leading.end - leading.digitsStart).toString(),
                            positionText(leading.digitsStart));
            if (leading.value < 0) {
                m_symbolFailure = reason("a negative multiplier (%1)", m_leadingText);
            } else {
                m_leading = QXDecimalNumber::decimalNumberWithDigits(std::uint64_t(leading.value), 0);
                m_evaluation.leadingMultiplier(*m_leading, m_leadingText);
            }
            m_anyToken = true;
        }
        if (isElectronAt(m_at))
            return scanElectron();
        // The leading multiplier's group closes at the very end.
        m_closeAtEnd = leading.end > 0;
        if (m_closeAtEnd)
            open(u'(');
        m_partStart = true;

        while (m_at < size) {
            const QChar c = m_text[m_at];
            if (isHydrateDot(c)) {
                if (!scanHydrateDot())
                    return false;
            } else if (isAsciiDigit(c)) {
                const qsizetype start = m_at;
                while (m_at < size && isAsciiDigit(m_text[m_at]))
                    ++m_at;
                const QStringView numeral = m_text.mid(start, m_at - start);
                if (isZeroNumeral(numeral))
                    return fail("a count of zero ('%1') at position %2", numeral.toString(), positionText(start));
                // Only a part after a hydrate dot can start here with a number: its coefficient
                // and a space were read before it.
                if (m_partStart)
                    return fail("a second count '%1' at position %2: a hydrate's count is one number, as in CuSO4·5H2O",
                                numeral.toString(), positionText(start));
                m_evaluation.count(numeral);
                took();
            } else if (c.isUpper()) {
                const qsizetype length = m_at + 1 < size && m_text[m_at + 1].isLower() ? 2 : 1;
                symbol(m_text.mid(m_at, length));
                m_at += length;
            } else if (c == u'^' || (c == u'{' && isBracedCharge(m_at))) {
                return scanCharge();
            } else if (isOpening(c) && m_at + 1 < size && !m_text[m_at + 1].isDigit()) {
                ++m_depth;
                open(c);
                ++m_at;
            } else if (isClosing(c)) {
                --m_depth;
                close(c);
                ++m_at;
            } else if (c.isSpace() && spaceBeforeDot()) {
                while (m_text[m_at].isSpace())
                    ++m_at;
            } else {
                return refuse(c);
            }
        }
        endParts();
        return true;
    }

    void endParts()
    {
        closeAddedPart();
        if (m_closeAtEnd)
            close(u')');
    }

    // A character that has no place where it stands.
    bool refuse(QChar c)
    {
        const QString character = characterAt(m_text, m_at);
        const QString position = positionText(m_at);
        if (c.isLower())
            return fail("lowercase '%1' at position %2: an element symbol starts with a capital letter", character,
                        position);
        if (isOpening(c) && m_at + 1 == m_text.size())
            return fail("'%1' at position %2 ends the formula", character, position);
        if (isOpening(c))
            return fail("a count cannot follow '%1' at position %2", character, position);
        if (c.isDigit())
            return fail("'%1' at position %2: counts are written with the digits 0 to 9", character, position);
        if (c.isSpace())
            return fail("space at position %1", position);
        return fail("unexpected '%1' at position %2", character, position);
    }

    // Spaces are allowed before a hydrate dot.
    bool spaceBeforeDot() const
    {
        qsizetype at = m_at;
        while (at < m_text.size() && m_text[at].isSpace())
            ++at;
        return at < m_text.size() && isHydrateDot(m_text[at]) && m_partStart == false;
    }

    // A hydrate dot ends one part of an adduct and starts the next, which may begin with its
    // coefficient: 'CuSO4·5H2O' reads as 'CuSO4[H2O]5'. The part after a dot is bracketed up
    // to the next dot or the end; its coefficient follows the closing bracket.
    bool scanHydrateDot()
    {
        const QString character = characterAt(m_text, m_at);
        const QString position = positionText(m_at);
        if (m_depth > 0)
            return fail("the hydrate dot '%1' at position %2 stands inside brackets", character, position);
        if (m_partStart)
            return fail("nothing before the hydrate dot '%1' at position %2", character, position);
        closeAddedPart();
        const qsizetype size = m_text.size();
        ++m_at;
        skipSpaces();
        const qsizetype countStart = m_at;
        while (m_at < size && isAsciiDigit(m_text[m_at]))
            ++m_at;
        if (m_at > countStart && m_at + 1 < size && m_text[m_at] == u'.' && isAsciiDigit(m_text[m_at + 1])) {
            m_at += 2;
            while (m_at < size && isAsciiDigit(m_text[m_at]))
                ++m_at;
        }
        m_addedPartCount = m_text.mid(countStart, m_at - countStart);
        if (!m_addedPartCount.isEmpty() && isZeroNumeral(m_addedPartCount))
            return fail("a count of zero ('%1') at position %2", m_addedPartCount.toString(), positionText(countStart));
        skipSpaces();
        if (m_at == size || isHydrateDot(m_text[m_at])) {
            if (!m_addedPartCount.isEmpty())
                return fail("a hydrate's count stands before its formula: CuSO4*5H2O");
            return fail("nothing after the hydrate dot '%1' at position %2", character, position);
        }
        open(u'[');
        m_partStart = true;
        m_inAddedPart = true;
        return true;
    }

    void skipSpaces()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    void closeAddedPart()
    {
        if (!m_inAddedPart)
            return;
        close(u']');
        if (!m_addedPartCount.isEmpty())
            m_evaluation.count(m_addedPartCount);
    }

    void took()
    {
        m_anyToken = true;
        m_partStart = false;
    }

    void symbol(QStringView symbol)
    {
        took();
        if (!m_symbolFailure.isEmpty())
            return;
        const QXAtomicMass* element = m_table.entryForSymbol(symbol);
        if (element)
            m_evaluation.symbol(*element);
        else
            m_symbolFailure = reason("unknown element symbol '%1'", symbol.toString());
    }

    void open(QChar opening)
    {
        took();
        ++m_balance;
        m_evaluation.open(opening);
    }

    void close(QChar closer)
    {
        took();
        --m_balance;
        m_evaluation.close(closer);
    }

    bool isBracedCharge(qsizetype at) const
    {
        const Charge charge = chargeAt(m_text.sliced(at + 1));
        return charge.length > 0 && at + 1 + charge.length < m_text.size() && m_text[at + 1 + charge.length] == u'}';
    }

    // A charge after '^' or in braces, which ends the formula.
    bool scanCharge()
    {
        const qsizetype start = m_at;
        const bool braced = m_text[m_at] == u'{';
        const Charge charge = chargeAt(m_text.sliced(m_at + 1));
        if (charge.length == 0)
            return fail("'^' at position %1 is not followed by a charge, as in SO4^2- or Fe^3+", positionText(start));
        m_at += 1 + charge.length + (braced ? 1 : 0);
        const QString text = m_text.mid(start, m_at - start).toString();
        if (m_partStart)
            return fail("nothing before the charge '%1' at position %2", text, positionText(start));
        if (m_at < m_text.size())
            return fail("the charge '%1' at position %2 does not end the formula", text, positionText(start));
        if (!charge.magnitude.isEmpty() && isZeroNumeral(charge.magnitude))
            return fail("a charge of zero ('%1') at position %2", text, positionText(start));
        try {
            const auto* begin = reinterpret_cast<const char16_t*>(charge.magnitude.data());
            m_charge = charge.magnitude.isEmpty()
                           ? QXDecimalNumber::one()
                           : QXDecimalNumber::decimalNumberWithNumeral(begin, begin + charge.magnitude.size());
            m_charge = m_charge.negatedIf(charge.negative);
        } catch (const QXException& failure) {
            m_failure = failure.reason();
            return false;
        }
        endParts();
        return true;
    }

    bool isElectronAt(qsizetype at) const
    {
        return at + 1 < m_text.size() && m_text[at] == u'e' && (m_text[at + 1] == u'^' || m_text[at + 1] == u'{');
    }

    // 'e^-' or 'e{-}', after an optional leading multiplier: electrons alone.
    bool scanElectron()
    {
        const qsizetype start = m_at;
        ++m_at;
        m_partStart = false;
        if (!scanCharge())
            return false;
        if (m_charge != QXDecimalNumber::one().negated())
            return fail("an electron's charge is 1-, as in e^- (at position %1)", positionText(start));
        m_electron = true;
        m_anyToken = true;
        return true;
    }

    QXFormulaReading electrons()
    {
        QXFormulaReading reading;
        if (!m_symbolFailure.isEmpty()) {
            reading.failure = m_symbolFailure;
            return reading;
        }
        const QXDecimalNumber count = m_leading.value_or(QXDecimalNumber::one());
        reading.charge = count.negated();
        reading.molarMass = count.multiplyingBy(formula_constants::electronMass());
        return reading;
    }

    QStringView m_text;
    const QXAtomicMassTable& m_table;
    qsizetype m_at = 0;
    QString m_failure;         // a fault of the text
    QString m_symbolFailure;   // the first symbol the table lacks, or a negative multiplier
    Evaluation m_evaluation;
    qsizetype m_balance = 0;   // opened minus closed brackets
    qsizetype m_depth = 0;     // brackets the user opened and has not closed
    bool m_anyToken = false;
    bool m_partStart = true;   // nothing read yet in the current part of an adduct
    bool m_inAddedPart = false;
    bool m_closeAtEnd = false;
    QStringView m_addedPartCount;
    QString m_leadingText;
    std::optional<QXDecimalNumber> m_leading;
    QXDecimalNumber m_charge;
    bool m_electron = false;  // the formula is electrons alone
};

}  // namespace

QString QXFormulaReading::tooLongFailure()
{
    return reason("the formula is longer than %1 characters", QString::number(maximumLength));
}

QXFormulaReading QXFormulaReading::read(QStringView formula, const QXAtomicMassTable& table)
{
    if (formula.size() > maximumLength) {
        QXFormulaReading reading;
        reading.failure = tooLongFailure();
        return reading;
    }
    return Reader(formula, table).read();
}

namespace formula_constants {

QXDecimalNumber electronMass()
{
    static const QXDecimalNumber mass = QXDecimalNumber::decimalNumberWithString(u"0.0005485799090441");
    return mass;
}

}  // namespace formula_constants
