// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/expression_names.h"

#include <QCoreApplication>

#include <array>

namespace qx_names {

namespace {

// Resolves the names in an expression through one constant table. Each row sets exactly one of its
// two pointers, and the parser tells a function from a constant by whether the function pointer is
// null. Constants other than pi are built on each call from an integer and a power of ten, so
// 602214076 with 15 gives 6.02214076e23 with no binary rounding.
QXDecimalNumber scaled(QXUInt128 digits, int exponent)
{
    return QXDecimalNumber::decimalNumberWithMantissaExponentIsNegative(digits, exponent, false);
}

// The defining constants of the SI (exact since 2019), and those they give exactly: R = NA kB,
// F = NA e.
constexpr std::array<Name, 11> kNames{{
    {"sqrt", [](const QXDecimalNumber& x) { return x.squareRoot(); }, nullptr},
    {"ln", [](const QXDecimalNumber& x) { return x.naturalLogarithm(); }, nullptr},
    {"log", [](const QXDecimalNumber& x) { return x.commonLogarithm(); }, nullptr},
    {"exp", [](const QXDecimalNumber& x) { return x.exponential(); }, nullptr},
    {"pi", nullptr, &QXDecimalNumber::pi},
    {"NA", nullptr, [] { return scaled(602214076, 15); }},              // 1/mol
    {"R", nullptr, [] { return scaled(831446261815324, -14); }},        // J/(mol K)
    {"F", nullptr, [] { return scaled(964853321233100184ULL, -13); }},  // C/mol
    {"kB", nullptr, [] { return scaled(1380649, -29); }},               // J/K
    {"h", nullptr, [] { return scaled(662607015, -42); }},              // J s
    {"c", nullptr, [] { return scaled(299792458, 0); }},                // m/s
}};

}  // namespace

// The result points into the static table, so it stays valid and is not the caller's to free.
const Name* find(const QString& name)
{
    for (const Name& known : kNames) {
        if (name == QLatin1StringView(known.name))
            return &known;
    }
    return nullptr;
}

QString unknownNameMessage(const QString& name)
{
    // Callers come here after find() has failed, so a match differs in case: "KB" suggests kB.
    // Were two rows to differ only in case, the earlier would be suggested.
    for (const Name& known : kNames) {
        if (name.compare(QLatin1StringView(known.name), Qt::CaseInsensitive) == 0) {
            return QCoreApplication::translate("QXExpressionEvaluator", "unknown name '%1'; did you mean %2?")
                .arg(name, QLatin1StringView(known.name));
        }
    }
    return QCoreApplication::translate("QXExpressionEvaluator", "unknown name '%1'").arg(name);
}

}  // namespace qx_names
