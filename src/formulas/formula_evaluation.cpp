// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/formula_evaluation.h"

#include "formulas/formula_passes.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// Tokens are views, so the inserted ones need text that outlives every call; these point to string
// literals, which last as long as the program.
constexpr QStringView kPlus = u"+";
constexpr QStringView kTimes = u"*";
constexpr QStringView kOpen = u"(";
constexpr QStringView kClose = u")";
constexpr QStringView kOpenSquare = u"[";
constexpr QStringView kCloseSquare = u"]";

bool isOpening(QChar c)
{
    return c == u'(' || c == u'[';
}

bool isClosing(QChar c)
{
    return c == u')' || c == u']';
}

// The dot between the parts of an adduct: the middle dot, its mathematical look-alikes and '*'.
bool isHydrateDot(QChar c)
{
    return c == u'*' || c == u'\u00B7' || c == u'\u22C5' || c == u'\u2219';
}

// Counts' and brackets' neighbours that pass into the expression as they stand.
bool isCopied(QChar c)
{
    return isOpening(c) || isClosing(c) || c == u'*' || c == u'+';
}

// Why a formula cannot be read, in the user's language where the program has a translator (the
// command line has none). Built only when a pass fails.
template <class... Texts>
bool fail(QString* failure, const char* reason, const Texts&... texts)
{
    if (failure) {
        *failure = QCoreApplication::translate("QXFormulaEvaluator", reason);
        if constexpr (sizeof...(texts) > 0)
            *failure = failure->arg(texts...);
    }
    return false;
}

// The character at a position, whole even when it takes two UTF-16 units.
QString characterAt(QStringView text, qsizetype at)
{
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return text.mid(at, pair ? 2 : 1).toString();
}

// Zero is free to mean "none" because a number that was read has at least one digit, which puts
// its end at 1 or later.
struct LeadingNumber {
    qsizetype end = 0;  // position after the number, or 0 when none was read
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
    // The limit is 2147483648, the magnitude of the lowest 32-bit value. Clamping at every digit
    // keeps the product far inside 64 bits however many digits follow, and the surplus digits are
    // still consumed.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
        magnitude = std::min(limit, magnitude * 10 + (text[at].unicode() - u'0'));
        ++at;
    }
    // A sign without digits is no number: for "+H" the result is empty and parse() starts again at
    // the sign, which it then refuses.
    if (at == digitsStart)
        return {};
    // The positive range ends one earlier than the negative one: "2147483648" gives 2147483647,
    // "-2147483648" keeps its value.
    return {at, negative ? -magnitude : std::min(magnitude, limit - 1)};
}

bool onlySpaceFrom(QStringView text, qsizetype at)
{
    return std::all_of(text.begin() + at, text.end(), [](QChar c) { return c.isSpace(); });
}

// The operator that goes between two neighbouring tokens, given their first characters; an
// empty view for none.
QStringView operatorBetween(QChar a, QChar b)
{
    // A symbol or bracket followed by a digit is multiplied, and anything complete followed by a
    // new symbol or opening bracket is added: H, 2, O becomes H * 2 + O. After an opening bracket
    // or an operator nothing is inserted, so the "*" that parse() puts behind a leading number is
    // not doubled.
    const bool addsUp = b.isUpper() || isOpening(b);
    if (a.isUpper() || isClosing(a)) {
        // Two groups side by side add up like any other neighbours: '(CH3)(CH2)'.
        return addsUp ? kPlus : b.isDigit() ? kTimes : QStringView();
    }
    if (a.isDigit())
        return addsUp ? kPlus : QStringView();
    return {};
}

// An empty token yields the null character, which is no letter, digit or bracket, so
// operatorBetween() puts nothing beside it.
QChar firstOf(QStringView token)
{
    return token.isEmpty() ? QChar() : token[0];
}

// The views point into the strings of the list, which has to outlive them unchanged.
QXFormulaTokens viewsOf(const QStringList& list)
{
    QXFormulaTokens tokens;
    tokens.reserve(list.size());
    for (const QString& token : list)
        tokens.append(token);
    return tokens;
}

QStringList listOf(const QXFormulaTokens& tokens)
{
    QStringList list;
    list.reserve(tokens.size());
    for (QStringView token : tokens)
        list.append(token.toString());
    return list;
}

}  // namespace

namespace formula_passes {

bool parse(QStringView formula, QString& numberText, QXFormulaTokens& tokens, QString* failure)
{
    tokens.clear();
    qsizetype at = 0;
    bool closeAtEnd = false;

    const LeadingNumber leading = scanLeadingInteger(formula);
    if (leading.end > 0) {
        at = leading.end;
        if (onlySpaceFrom(formula, at)) {
            at = formula.size();
        } else {
            numberText = QString::number(leading.value);
            tokens << numberText << kTimes << kOpen;
            closeAtEnd = true;
        }
    }

    // A hydrate dot ends one part of an adduct and starts the next, which may begin with its
    // count: 'CuSO4·5H2O' reads as 'CuSO4[H2O]5'. The part after a dot is bracketed up to the
    // next dot or the end; its count follows the closing bracket.
    qsizetype partStart = tokens.size();  // where the current part's tokens begin
    qsizetype depth = 0;                  // brackets the user opened and has not closed
    bool inAddedPart = false;
    QStringView addedPartCount;
    const auto closeAddedPart = [&] {
        if (!inAddedPart)
            return;
        tokens << kCloseSquare;
        if (!addedPartCount.isEmpty())
            tokens << addedPartCount;
    };

    const qsizetype size = formula.size();
    while (at < size) {
        const QChar c = formula[at];
        if (isHydrateDot(c)) {
            const QString character = characterAt(formula, at);
            const QString position = QString::number(at + 1);
            if (depth > 0)
                return fail(failure, "the hydrate dot '%1' at position %2 stands inside brackets", character, position);
            if (tokens.size() == partStart)
                return fail(failure, "nothing before the hydrate dot '%1' at position %2", character, position);
            closeAddedPart();
            const qsizetype countStart = ++at;
            while (at < size && formula[at].isDigit())
                ++at;
            addedPartCount = formula.mid(countStart, at - countStart);
            tokens << kOpenSquare;
            partStart = tokens.size();
            inAddedPart = true;
            if (at == size || isHydrateDot(formula[at]))
                return fail(failure, "nothing after the hydrate dot '%1' at position %2", character, position);
        } else if (c.isDigit()) {
            const qsizetype start = at;
            while (at < size && formula[at].isDigit())
                ++at;
            tokens << formula.mid(start, at - start);
        } else if (c.isUpper()) {
            const qsizetype length = at + 1 < size && formula[at + 1].isLower() ? 2 : 1;
            tokens << formula.mid(at, length);
            at += length;
        } else if (isOpening(c) && at + 1 < size && !formula[at + 1].isDigit()) {
            tokens << formula.mid(at++, 1);
            ++depth;
        } else if (isClosing(c)) {
            tokens << formula.mid(at++, 1);
            --depth;
        } else {
            const QString character = characterAt(formula, at);
            const QString position = QString::number(at + 1);
            if (c.isLower()) {
                return fail(failure, "lowercase '%1' at position %2: an element symbol starts with a capital letter",
                            character, position);
            }
            if (isOpening(c) && at + 1 == size)
                return fail(failure, "'%1' at position %2 ends the formula", character, position);
            if (isOpening(c))
                return fail(failure, "a count cannot follow '%1' at position %2", character, position);
            if (c.isSpace())
                return fail(failure, "space at position %1", position);
            if (c == u'.')
                return fail(failure, "unexpected '.' at position %1 (a hydrate is written with '·' or '*': CuSO4·5H2O)",
                            position);
            return fail(failure, "unexpected '%1' at position %2", character, position);
        }
    }
    closeAddedPart();
    if (closeAtEnd)
        tokens << kClose;
    return !tokens.isEmpty() || fail(failure, "the formula names no element");
}

bool insertOperators(const QXFormulaTokens& tokens, QXFormulaTokens& result, QString* failure)
{
    result.clear();
    result.reserve(tokens.size() * 2);
    qsizetype balance = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QChar first = firstOf(tokens[i]);
        if (isOpening(first))
            ++balance;
        else if (isClosing(first))
            --balance;
        result << tokens[i];
        if (i + 1 < tokens.size()) {
            const QStringView inserted = operatorBetween(first, firstOf(tokens[i + 1]));
            if (!inserted.isEmpty())
                result << inserted;
        }
    }
    if (balance != 0) {
        result.clear();
        return fail(failure, "unbalanced brackets");
    }
    return !result.isEmpty() || fail(failure, "the formula names no element");
}

bool read(QStringView formula, QString& numberText, QXFormulaTokens& tokens, QString* failure)
{
    // This list may go when the function returns: the views in the result point to the formula,
    // numberText and the constants, not to the list.
    QXFormulaTokens parsed;
    return parse(formula, numberText, parsed, failure) && insertOperators(parsed, tokens, failure);
}

bool replaceSymbols(const QXFormulaTokens& tokens, const QXAtomicMassTable& table,
                    QXFormulaTokens& result, QString* failure)
{
    result.clear();
    result.reserve(tokens.size());
    for (QStringView token : tokens) {
        // Only symbols are keys of the table, and every symbol starts with a capital letter.
        const QString* mass = !token.isEmpty() && token[0].isUpper() ? table.massForSymbol(token) : nullptr;
        if (mass) {
            result << *mass;
        } else if (token.isEmpty()) {
            continue;
        } else if (token[0].isDigit() || isCopied(token[0])) {
            result << token;
        } else {
            result.clear();
            if (token[0] == u'-')
                return fail(failure, "a negative multiplier (%1)", token.toString());
            return fail(failure, "unknown element symbol '%1'", token.toString());
        }
    }
    return !result.isEmpty() || fail(failure, "the formula names no element");
}

QString join(const QXFormulaTokens& tokens)
{
    // One space between neighbours: "H", "*", "2" need 3 + 2 = 5 units. The text is allocated
    // without initial contents, so this sum has to agree exactly with what the loop below writes.
    qsizetype length = tokens.isEmpty() ? 0 : tokens.size() - 1;
    for (QStringView token : tokens)
        length += token.size();
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i > 0)
            *out++ = u' ';
        out = std::copy(tokens[i].begin(), tokens[i].end(), out);
    }
    return text;
}

}  // namespace formula_passes

namespace QXFormulaEvaluation {

QStringList arrayByParsingFormula(const QString& formula, QString* failure)
{
    QString numberText;
    QXFormulaTokens tokens;
    return formula_passes::parse(formula, numberText, tokens, failure) ? listOf(tokens) : QStringList();
}

QStringList arrayByInsertingOperators(const QStringList& tokens, QString* failure)
{
    QXFormulaTokens result;
    return formula_passes::insertOperators(viewsOf(tokens), result, failure) ? listOf(result) : QStringList();
}

QStringList arrayByReplacingSymbols(const QStringList& tokens, const QXAtomicMassTable& table,
                                    QString* failure)
{
    QXFormulaTokens result;
    return formula_passes::replaceSymbols(viewsOf(tokens), table, result, failure) ? listOf(result)
                                                                                     : QStringList();
}

}  // namespace QXFormulaEvaluation
