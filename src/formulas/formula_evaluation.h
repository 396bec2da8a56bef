// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/atomic_mass_table.h"

#include <QString>
#include <QStringList>

// The three passes that turn a chemical formula into an arithmetic expression over atomic
// masses. Each signals failure with an empty list; when failure is given, it receives a short
// description of what stopped the pass, in the user's language where the program has a
// translator (for messages; the passes themselves never report).
namespace QXFormulaEvaluation {

// Splits the formula into counts, element symbols and brackets. A leading whole number
// multiplies the rest: '2H2O' gives 2 * ( H 2 O ).
QStringList arrayByParsingFormula(const QString& formula, QString* failure = nullptr);

// Puts "+" between neighbours that add up and "*" before a count; the brackets must balance.
QStringList arrayByInsertingOperators(const QStringList& tokens, QString* failure = nullptr);

// Replaces each element symbol by its mass from the table; a symbol the table lacks fails.
QStringList arrayByReplacingSymbols(const QStringList& tokens,
                                    const QXAtomicMassTable& table = atomic_masses::formulaData(),
                                    QString* failure = nullptr);

}  // namespace QXFormulaEvaluation
