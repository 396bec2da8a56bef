#include "numbers/expression_evaluator.h"

#include "numbers/expression_parser.h"

static_assert(QXExpressionEvaluator::maximumNestingDepth
              == qx_expression::Parser<char>::maximumNestingDepth);

QXDecimalNumber QXExpressionEvaluator::evaluateExpression(const QString& expression)
{
    const auto* const text = reinterpret_cast<const char16_t*>(expression.constData());
    return qx_expression::Parser<char16_t>(text, text + expression.size()).evaluate();
}

QXDecimalNumber QXExpressionEvaluator::evaluateAsciiExpression(std::string_view expression)
{
    return qx_expression::Parser<char>(expression.data(), expression.data() + expression.size())
        .evaluate();
}

QXDecimalNumber QXExpressionEvaluator::evaluatePaddedAsciiExpression(std::string_view expression)
{
    const char* const end = expression.data() + expression.size();
    // A block may run past the end only when the byte there stops a numeral.
    const bool stopsNumerals = qx_expression::classOf(*end) != qx_expression::kNumber;
    return qx_expression::Parser<char>(expression.data(), end, stopsNumerals ? end + asciiPadding : end)
        .evaluate();
}

QXExpressionEvaluator::QXExpressionEvaluator(const QString& expression) : VK_expression(expression) {}

QXDecimalNumber QXExpressionEvaluator::evaluate()
{
    const auto* const text = reinterpret_cast<const char16_t*>(VK_expression.constData());
    qx_expression::Parser<char16_t> parser(text, text + VK_expression.size());
    const QXDecimalNumber value = parser.evaluate();
    if (!VK_evaluated) {
        VK_evaluated = true;
        return value;
    }
    // The first call used every token up.
    if (!parser.consumedAny())
        return value;
    qx_expression::raiseParseError(QStringLiteral("parse error at '") + parser.lastConsumed()
                                   + QStringLiteral("' missing arguments"));
}
