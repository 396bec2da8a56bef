// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the evaluator. Any failure must be a QXException; a value must never
// be not-a-number and must read back to itself from its own description; and ASCII text must get the
// same answer, value or message, from the byte reader as from the UTF-16 one, also when it lies
// in a buffer with more bytes after it, as the command line's lines do.
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The value's description, or the failure's name and reason.
QString answer(const auto& evaluate)
{
    try {
        return evaluate().description();
    } catch (const QXException& failure) {
        return failure.name() + u':' + failure.reason();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    try {
        const QXDecimalNumber value = QXExpressionEvaluator::evaluateExpression(text);
        if (value.isNaN() || QXExpressionEvaluator::evaluateExpression(value.description()).compare(value) != 0)
            std::abort();
    } catch (const QXException&) {
        // a parse or arithmetic failure: expected for most inputs
    }
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        const QString wide = answer([&] { return QXExpressionEvaluator::evaluateExpression(text); });
        const QString narrow = answer([&] { return QXExpressionEvaluator::evaluateAsciiExpression(bytes); });
        if (wide != narrow)
            std::abort();
        for (const char* after : {"\n1234567", "98765432", "+7654321", " 2345678"}) {
            const std::string buffer = std::string(bytes) + after;
            const QString padded = answer([&] {
                return QXExpressionEvaluator::evaluatePaddedAsciiExpression(std::string_view(buffer).substr(0, size));
            });
            if (padded != wide)
                std::abort();
        }
    }
    return 0;
}
