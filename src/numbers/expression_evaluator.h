#pragma once

#include "numbers/character_set.h"
#include "numbers/decimal_number.h"

#include <QString>
#include <QList>
#include <QStringView>

#include <optional>

// Evaluates arithmetic text over decimal numbers: "+", "-", "*", "/", "^" (integer powers),
// parentheses, square brackets and signs on numbers. Failures raise QXException: the parse
// errors as QXInvalidArgumentException with the message as reason, arithmetic errors with the
// decimal number's own names. An evaluator is meant to be evaluated once.
class QXExpressionEvaluator {
public:
    // Brackets may nest this deep; deeper text fails with a parse error of its own.
    static constexpr int maximumNestingDepth = 1000;

    static QXDecimalNumber evaluateExpression(const QString& expression);

    explicit QXExpressionEvaluator(const QString& expression);

    const QString& expression() const { return VK_expression; }
    // Tokenizes on the first call, then parses a sum from the current token that must use up
    // every token; a second call continues after the tokens the first one consumed.
    QXDecimalNumber evaluate();

private:
    void VK_tokenizeExpression();
    std::optional<QStringView> VK_nextToken();
    bool VK_isValidNumber(QStringView token) const;
    // Fails unless the number token is wholly a numeral: digits with at most one ".".
    void VK_requireNumeral(QStringView token) const;
    bool VK_noMoreArgs() const;
    bool VK_nextArgIsEqual(QStringView text) const;
    QXDecimalNumber VK_evaluate();   // sums
    QXDecimalNumber VK_evaluate1();  // products
    QXDecimalNumber VK_evaluate2();  // powers
    QXDecimalNumber VK_evaluate3();  // primaries
    QXDecimalNumber VK_evaluateGroup(QStringView closing);
    QString VK_lastConsumedToken() const;

    QString VK_expression;
    // Tokens are views into VK_expression, which never changes while the evaluator lives.
    std::optional<QList<QStringView>> VK_tokens;
    quint32 VK_tokenPosition = 0;
    quint32 VK_length = 0;
    quint32 VK_arg = 0;
    QXCharacterSet VK__numbersCharSet;
    QXCharacterSet VK__mathOperations;
    QXCharacterSet VK__whiteSpaceCharSet;
    int VK_nestingDepth = 0;  // open brackets around the primary being read
};
