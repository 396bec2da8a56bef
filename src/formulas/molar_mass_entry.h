// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/number_format.h"

#include <QString>

#include <algorithm>
#include <optional>

// What a molar-mass field makes of its text: a chemical formula is read as one ("H2O" is
// 18.015 g/mol; "F" is fluorine there, not Faraday's constant), any other text as arithmetic
// ("58.44", "2*18.015"); text that is neither is refused with the formula reader's reason when it
// looks like a formula (it holds a capital letter), else with the arithmetic's.
struct QXMolarMassEntry {
    std::optional<double> molarMass;  // g/mol; none when refused
    // The formula as typed when the text was one; empty for arithmetic.
    QString formula;
    // How the formula was read: "18.015 g/mol: H 2 × 1.008 + O 15.999".
    QString reading;
    QString failure;

    // arithmetic reads text that is no formula: value and error as the number fields' reader
    // gives them (false when refused, with the reason in error or, left empty, unsaid). The
    // reading's figures are written in format.
    template <class Arithmetic>
    static QXMolarMassEntry read(const QString& text, Arithmetic arithmetic, QXNumberFormat format = QXNumberFormat::point());

private:
    static std::optional<QXMolarMassEntry> readFormula(const QString& text, QString* failure, QXNumberFormat format);
};

template <class Arithmetic>
QXMolarMassEntry QXMolarMassEntry::read(const QString& text, Arithmetic arithmetic, QXNumberFormat format)
{
    QString formulaFailure;
    if (std::optional<QXMolarMassEntry> formula = readFormula(text, &formulaFailure, format))
        return *formula;
    QXMolarMassEntry entry;
    double value = 0;
    QString error;
    if (arithmetic(text, &value, &error)) {
        entry.molarMass = value;
        return entry;
    }
    const bool looksLikeFormula = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isUpper(); });
    entry.failure = looksLikeFormula && !formulaFailure.isEmpty() ? formulaFailure : error;
    return entry;
}
