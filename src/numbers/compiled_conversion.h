// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/conversion_format.h"
#include "numbers/decimal_number.h"
#include "numbers/qx_exception.h"

#include <QString>

#include <optional>
#include <vector>

// One step of a compiled conversion: a constant or the value is pushed, or an arithmetic
// operation replaces the two topmost operands by its result.
struct QXConversionStep {
    using Operation = QXDecimalNumber (QXDecimalNumber::*)(const QXDecimalNumber&) const;
    enum Kind : unsigned char { Constant, Value, Arithmetic };
    Kind kind;
    QXDecimalNumber constant;
    Operation operation = nullptr;
};

// A conversion format read once, so that a conversion need not write the value into the text
// and read the text back. The answer is always the one the expression evaluator gives for the
// filled text, digit for digit, failures included:
// - a format of numerals, "+", "-", "*", "/" and brackets around the one value, as every
//   shipped table holds, becomes a program of the same decimal operations in the evaluator's
//   order, with the numerals read once;
// - any other (names, powers, a sign before the value, a flag or width in the conversion) is
//   filled and evaluated as text, since its reading may depend on the value's digits;
// - an unusable format fails every conversion with its own message.
// Values that are not finite go through by the formula's slope (see convert).
class QXCompiledConversion {
public:
    QXCompiledConversion() : QXCompiledConversion(QString()) {}
    explicit QXCompiledConversion(const QString& format);

    // Whether the format became a program (false: it is evaluated as text, or it is unusable).
    bool isCompiled() const { return !m_steps.empty(); }

    double convert(double value) const;

private:
    // The most operands a program may hold at once; deeper formats are evaluated as text.
    static constexpr int kMaximumDepth = 8;

    bool compile(const QXSplitConversionFormat& split);
    double convertFinite(double value) const;
    QXDecimalNumber valueOf(double value) const;

    QString m_format;
    std::optional<QXException> m_failure;  // of an unusable format
    QXValueConversion m_conversion;
    std::vector<QXConversionStep> m_steps;
};
