// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/molar_mass_calculation.h"

#include "formulas/formula_reading.h"
#include "numbers/qx_exception.h"

#include <QCoreApplication>

// Works out a formula's molar mass and charge and, on request, its reciprocal and each element's
// share. The shorter overload asks for the full breakdown and hands over to the longer one, which
// reads the text once and builds on that reading. Callers check succeeded() first: a reciprocal
// that fails leaves mass and charge filled in beside the reason.
QXMolarMassCalculation QXMolarMassCalculation::calculate(const QString& formula, const QXAtomicMassTable& table)
{
    return calculate(formula, Details::composition, table);
}

QXMolarMassCalculation QXMolarMassCalculation::calculate(QStringView formula, Details details,
                                                         const QXAtomicMassTable& table)
{
    QXMolarMassCalculation result;
    if (formula.isEmpty()) {
        result.failure = QCoreApplication::translate("QXFormulaEvaluator", "empty formula");
        return result;
    }
    const QXFormulaReading reading = QXFormulaReading::read(formula, table);
    if (!reading.succeeded()) {
        result.failure = reading.failure;
        return result;
    }
    result.molarMass = reading.molarMass;
    result.charge = reading.charge;
    if (details == Details::valueOnly)
        return result;
    try {
        if (!result.molarMass.isZero())
            result.molarSubstance = QXDecimalNumber::one().dividingBy(result.molarMass);
    } catch (const QXException& failure) {
        result.failure = failure.reason();
        return result;
    }
    // Shares of the atoms' mass, so that an ion's add up to 100 % as a neutral formula's do.
    const double atomsMass = reading.atomsMass.doubleValue();
    // An exception on a later element also drops the rows already appended, so the composition is
    // whole or empty.
    try {
        for (const QXElementCount& element : reading.elements) {
            QXElementShare share;
            share.symbol = element.symbol;
            share.count = element.count;
            // The dereference relies on this being the table that read() used for the symbol.
            share.atomicWeight = table.entryForSymbol(element.symbol)->value;
            share.mass = element.count.multiplyingBy(share.atomicWeight);
            // For H2O with weights 1.008 and 15.999, H gets 2.016 / 18.015 × 100, about 11.19.
            if (!reading.atomsMass.isZero())
                share.percent = share.mass.doubleValue() / atomsMass * 100.0;
            result.composition.append(share);
        }
    } catch (const QXException&) {
        result.composition.clear();  // the value stands; only the breakdown is out of range
    }
    return result;
}
