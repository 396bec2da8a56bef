// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/molar_mass_entry.h"

#include "formulas/molar_mass_calculation.h"

#include <QCoreApplication>
#include <QStringList>

// Tries the text as a chemical formula and, if it is one, builds the entry with a sentence on how
// it was read. On refusal it writes the reason through failure, which must not be null, and
// returns nullopt, so that read() goes on to arithmetic.
std::optional<QXMolarMassEntry> QXMolarMassEntry::readFormula(const QString& text, QString* failure, QXNumberFormat format)
{
    const QXMolarMassCalculation calculation = QXMolarMassCalculation::calculate(text.trimmed());
    if (!calculation.succeeded()) {
        *failure = calculation.failure;
        return std::nullopt;
    }
    QStringList terms;
    // A count of exactly one drops its factor: H2O gives "H 2 × 1.008" and "O 15.999".
    for (const QXElementShare& share : calculation.composition)
        terms << (share.count == QXDecimalNumber::one()
                      ? QStringLiteral("%1 %2").arg(share.symbol, format.written(share.atomicWeight.description()))
                      : QStringLiteral("%1 %2 × %3").arg(share.symbol, share.count.description(),
                                                         format.written(share.atomicWeight.description())));
    QXMolarMassEntry entry;
    entry.molarMass = calculation.molarMass.doubleValue();
    entry.formula = text.trimmed();
    // An electron alone yields no terms, so nothing follows the colon.
    entry.reading = QCoreApplication::translate("QXExpressionTextField", "%1 g/mol, read as the formula %2: %3")
                        .arg(format.written(calculation.molarMass.description()), entry.formula, terms.join(QStringLiteral(" + ")));
    return entry;
}
