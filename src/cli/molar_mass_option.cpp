// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/molar_mass_option.h"

#include "formulas/molar_mass_entry.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

// Gives the entry reader a callback for arithmetic, then returns the mass it found or throws its
// failure text.
double molarMassOption(const QString& text)
{
    // Turns the evaluator's QXException into false plus a reason, the way this callback reports a
    // refusal.
    const auto arithmetic = [](const QString& typed, double* value, QString* error) {
        try {
            *value = QXExpressionEvaluator::evaluateExpression(typed).doubleValue();
            return true;
        } catch (const QXException& failure) {
            *error = failure.reason();
            return false;
        }
    };
    const QXMolarMassEntry entry = QXMolarMassEntry::read(text, arithmetic);
    // Tests presence, not size: a mass of 0 passes and is returned.
    if (!entry.molarMass)
        throw QXException(QString::fromLatin1(QXInvalidArgumentException), entry.failure);
    return *entry.molarMass;
}
