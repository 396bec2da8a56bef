// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/expression_evaluator.h"

#include "numbers/expression_parser.h"

static_assert(QXExpressionEvaluator::maximumNestingDepth
              == qx_expression::Parser<char>::maximumNestingDepth);
static_assert(QXExpressionEvaluator::asciiPadding == qx_digits::kPadding);

QXDecimalNumber QXExpressionEvaluator::evaluateExpression(const QString& expression, QXNumberFormat format)
{
    const auto* const text = reinterpret_cast<const char16_t*>(expression.constData());
    return qx_expression::Parser<char16_t>(text, text + expression.size(), format).evaluate();
}

QXDecimalNumber QXExpressionEvaluator::evaluateAsciiExpression(std::string_view expression)
{
    return qx_expression::Parser<char>(expression.data(), expression.data() + expression.size())
        .evaluate();
}

QXDecimalNumber QXExpressionEvaluator::evaluatePaddedAsciiExpression(std::string_view expression)
{
    const char* const begin = expression.data();
    const char* const end = begin + expression.size();
    // Words may be read up to the end, and tokens found before the end is tested, only when
    // the byte there belongs to no token (a line break, say).
    if (qx_expression::classOf(*end) != qx_expression::kOther)
        return qx_expression::Parser<char>(begin, end).evaluate();
    return qx_expression::Parser<char, qx_digits::Reach::padded>(begin, end).evaluate();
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
    parser.raiseMissingArguments();
}
