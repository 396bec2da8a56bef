// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/decimal_number.h"
#include "numbers/number_format.h"

#include <QString>

#include <cstddef>
#include <string_view>

// Evaluates arithmetic text over decimal numbers: "+", "-", "*", "/", "^" (real powers),
// parentheses, square brackets, signs on numbers and names, numerals with an exponent
// ("6.022e23"), the functions sqrt, ln, log (base 10) and exp, and the constants pi, NA, R, F,
// kB, h and c. The typographic minus sign reads as "-", the multiplication sign and the middle
// dot as "*". Failures raise QXException: the parse and domain errors as
// QXInvalidArgumentException with the message as reason, arithmetic errors with the decimal
// number's own names. An evaluator is meant to be evaluated once.
class QXExpressionEvaluator {
public:
    // Brackets may nest this deep; deeper text fails with a parse error of its own.
    static constexpr int maximumNestingDepth = 1000;

    // Numbers in the text are written in `format`; the point's is that of the command line.
    static QXDecimalNumber evaluateExpression(const QString& expression,
                                              QXNumberFormat format = QXNumberFormat::point());
    // The same for text made only of ASCII characters (the command line's fast path); a byte
    // outside ASCII counts as a stray character.
    static QXDecimalNumber evaluateAsciiExpression(std::string_view expression);
    // The same for text followed by at least asciiPadding readable bytes (such as a line in a
    // larger buffer), which lets numerals be read in blocks without regard for the text's end.
    static constexpr std::size_t asciiPadding = 8;
    static QXDecimalNumber evaluatePaddedAsciiExpression(std::string_view expression);

    explicit QXExpressionEvaluator(const QString& expression);

    const QString& expression() const { return VK_expression; }
    // Reads the whole text, which must form one expression. A second call continues after the
    // tokens the first one consumed: there are none left, so it fails for missing arguments
    // (or gives 0 again for a text without tokens).
    QXDecimalNumber evaluate();

private:
    QString VK_expression;
    bool VK_evaluated = false;
};
