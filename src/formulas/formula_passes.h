// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/atomic_mass_table.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// The formula passes over views, so that a calculation builds no string until the expression
// itself. A token views the formula, a mass in the table, a static operator, or numberText (the
// leading multiplier written in decimal), all of which outlive the token lists.
using QXFormulaTokens = QVarLengthArray<QStringView, 64>;

namespace formula_passes {

bool parse(QStringView formula, QString& numberText, QXFormulaTokens& tokens, QString* failure);
bool insertOperators(const QXFormulaTokens& tokens, QXFormulaTokens& result, QString* failure);
// The formula's one reading: parsed, with operators inserted. The molar mass and every
// element's count are worked out from these tokens.
bool read(QStringView formula, QString& numberText, QXFormulaTokens& tokens, QString* failure);
bool replaceSymbols(const QXFormulaTokens& tokens, const QXAtomicMassTable& table,
                    QXFormulaTokens& result, QString* failure);
// The tokens joined by single spaces.
QString join(const QXFormulaTokens& tokens);

}  // namespace formula_passes
