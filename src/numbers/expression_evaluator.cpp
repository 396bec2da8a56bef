#include "numbers/expression_evaluator.h"

#include "numbers/qx_exception.h"

#include <limits>

namespace {

[[noreturn]] void raiseParseError(const QString& reason)
{
    throw QXException(QString::fromLatin1(QXInvalidArgumentException), reason);
}

// The sets are the same for every evaluator; each one keeps a (shared) copy.
const QXCharacterSet& numbersCharacterSet()
{
    static const QXCharacterSet set =
        QXCharacterSet::characterSetWithCharactersInString(u"01234567890.,");
    return set;
}

const QXCharacterSet& mathOperationsCharacterSet()
{
    static const QXCharacterSet set =
        QXCharacterSet::characterSetWithCharactersInString(u"+-*^/()[]");
    return set;
}

const QXCharacterSet& whiteSpaceCharacterSet()
{
    static const QXCharacterSet set = QXCharacterSet::whitespaceCharacterSet();
    return set;
}

}  // namespace

QXDecimalNumber QXExpressionEvaluator::evaluateExpression(const QString& expression)
{
    QXExpressionEvaluator evaluator(expression);
    return evaluator.evaluate();
}

QXExpressionEvaluator::QXExpressionEvaluator(const QString& expression)
    : VK_expression(expression),
      // Positions are 32-bit; a longer text stops the tokenizer there and fails the end check.
      VK_length(static_cast<quint32>(
          std::min<qsizetype>(expression.size(), std::numeric_limits<quint32>::max()))),
      VK__numbersCharSet(numbersCharacterSet()),
      VK__mathOperations(mathOperationsCharacterSet()),
      VK__whiteSpaceCharSet(whiteSpaceCharacterSet())
{
}

QXDecimalNumber QXExpressionEvaluator::evaluate()
{
    VK_tokenizeExpression();
    if (VK_tokenPosition < VK_expression.size()) {
        raiseParseError(QStringLiteral("parse error after ")
                        + (VK_tokens->isEmpty() ? QStringLiteral("(null)") : VK_tokens->last().toString()));
    }
    const QXDecimalNumber value = VK_evaluate();
    // A complete sum followed by more tokens is a question the grammar cannot ask ('2 3',
    // '3(4)'); answering the first part alone would be silently wrong.
    if (!VK_noMoreArgs()) {
        raiseParseError(QStringLiteral("parse error: unexpected ") + VK_tokens->at(VK_arg).toString()
                        + QStringLiteral(" after ") + VK_lastConsumedToken());
    }
    return value;
}

void QXExpressionEvaluator::VK_tokenizeExpression()
{
    if (VK_tokens)
        return;
    VK_tokens.emplace();
    while (const std::optional<QStringView> token = VK_nextToken())
        VK_tokens->append(*token);
}

std::optional<QStringView> QXExpressionEvaluator::VK_nextToken()
{
    while (VK_tokenPosition < VK_length
           && VK__whiteSpaceCharSet.characterIsMember(VK_expression.at(VK_tokenPosition)))
        ++VK_tokenPosition;
    if (VK_tokenPosition >= VK_length)
        return std::nullopt;

    const quint32 start = VK_tokenPosition;
    if (VK__mathOperations.characterIsMember(VK_expression.at(start))) {
        ++VK_tokenPosition;
        return QStringView(VK_expression).mid(start, 1);
    }
    while (VK_tokenPosition < VK_length
           && VK__numbersCharSet.characterIsMember(VK_expression.at(VK_tokenPosition)))
        ++VK_tokenPosition;
    if (VK_tokenPosition == start)
        return std::nullopt;
    return QStringView(VK_expression).mid(start, VK_tokenPosition - start);
}

bool QXExpressionEvaluator::VK_isValidNumber(QStringView token) const
{
    for (const QChar character : token) {
        if (!VK__numbersCharSet.characterIsMember(character))
            return false;
    }
    return true;
}

void QXExpressionEvaluator::VK_requireNumeral(QStringView token) const
{
    // The numeral reader stops at a "," or a second "."; what it would leave unread must not be
    // dropped in silence. A decimal comma is the usual slip, so its message names the point.
    if (token.contains(u',')) {
        raiseParseError(QStringLiteral("parse error: ") + token.toString()
                        + QStringLiteral(" is not a number (the decimal point is \".\")"));
    }
    if (token.count(u'.') > 1) {
        raiseParseError(QStringLiteral("parse error: ") + token.toString()
                        + QStringLiteral(" is not a number (it has more than one \".\")"));
    }
}

bool QXExpressionEvaluator::VK_noMoreArgs() const
{
    return VK_arg == VK_tokens->size();
}

bool QXExpressionEvaluator::VK_nextArgIsEqual(QStringView text) const
{
    return !VK_noMoreArgs() && VK_tokens->at(VK_arg) == text;
}

QString QXExpressionEvaluator::VK_lastConsumedToken() const
{
    return VK_arg == 0 ? QStringLiteral("(null)") : VK_tokens->at(VK_arg - 1).toString();
}

QXDecimalNumber QXExpressionEvaluator::VK_evaluate()
{
    QXDecimalNumber value = VK_evaluate1();
    for (;;) {
        if (VK_nextArgIsEqual(u"+")) {
            ++VK_arg;
            value = value.adding(VK_evaluate1());
        } else if (VK_nextArgIsEqual(u"-")) {
            ++VK_arg;
            value = value.subtracting(VK_evaluate1());
        } else {
            return value;
        }
    }
}

QXDecimalNumber QXExpressionEvaluator::VK_evaluate1()
{
    QXDecimalNumber value = VK_evaluate2();
    for (;;) {
        if (VK_nextArgIsEqual(u"*")) {
            ++VK_arg;
            value = value.multiplyingBy(VK_evaluate2());
        } else if (VK_nextArgIsEqual(u"/")) {
            ++VK_arg;
            value = value.dividingBy(VK_evaluate2());
        } else {
            return value;
        }
    }
}

QXDecimalNumber QXExpressionEvaluator::VK_evaluate2()
{
    QXDecimalNumber base = VK_evaluate3();
    while (VK_nextArgIsEqual(u"^")) {
        ++VK_arg;
        // Only the exponent's integer part counts, truncated toward zero.
        const QXDecimalNumber exponent = VK_evaluate3().truncated();
        const QXDecimalNumber power = base.raisingToIntegralPower(exponent.absoluteValue());
        base = exponent.isNegative() ? QXDecimalNumber::one().dividingBy(power) : power;
    }
    return base;
}

QXDecimalNumber QXExpressionEvaluator::VK_evaluate3()
{
    if (VK_tokens->isEmpty())  // empty or white-space-only text
        return QXDecimalNumber::zero();
    if (VK_noMoreArgs()) {
        raiseParseError(QStringLiteral("parse error at '") + VK_lastConsumedToken()
                        + QStringLiteral("' missing arguments"));
    }
    if (VK_nextArgIsEqual(u"("))
        return VK_evaluateGroup(u")");
    if (VK_nextArgIsEqual(u"["))
        return VK_evaluateGroup(u"]");

    if (VK_nextArgIsEqual(u"+"))
        ++VK_arg;
    bool negative = false;
    if (VK_nextArgIsEqual(u"-")) {
        ++VK_arg;
        negative = true;
    }
    if (VK_noMoreArgs()) {
        raiseParseError(QStringLiteral("parse error at '") + VK_lastConsumedToken()
                        + QStringLiteral("' missing arguments"));
    }
    const QStringView token = VK_tokens->at(VK_arg);
    if (!VK_isValidNumber(token)) {
        raiseParseError(QStringLiteral("parse error at '") + token.toString()
                        + QStringLiteral("' is not a valid number"));
    }
    VK_requireNumeral(token);
    const QXDecimalNumber value = QXDecimalNumber::decimalNumberWithString(token);
    ++VK_arg;
    return negative ? value.negated() : value;
}

QXDecimalNumber QXExpressionEvaluator::VK_evaluateGroup(QStringView closing)
{
    // Each bracket costs four stack frames; a limit keeps hostile text from exhausting the stack.
    if (VK_nestingDepth >= maximumNestingDepth) {
        raiseParseError(QStringLiteral("parse error: brackets nested deeper than %1 levels")
                            .arg(maximumNestingDepth));
    }
    ++VK_arg;
    ++VK_nestingDepth;
    const QXDecimalNumber value = VK_evaluate();
    --VK_nestingDepth;
    if (!VK_nextArgIsEqual(closing)) {
        raiseParseError(QStringLiteral("parse error missing ") + closing.toString()
                        + QStringLiteral(" after '") + VK_lastConsumedToken() + u'\'');
    }
    ++VK_arg;
    return value;
}
