// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/molar_mass_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace molar_mass_text {

QString chargeText(const QXDecimalNumber& charge)
{
    return charge.absoluteValue().description() + (charge.isNegative() ? u'-' : u'+');
}

QString readAs(const QXMolarMassCalculation& result)
{
    QStringList parts;
    for (const QXElementShare& share : result.composition)
        parts << share.symbol + QStringLiteral("×") + share.count.description();
    if (result.composition.isEmpty() && result.charge.isNegative())
        parts << QStringLiteral("e×") + result.charge.absoluteValue().description();
    QString text = parts.join(QStringLiteral(" + "));
    if (!result.charge.isZero())
        text += QCoreApplication::translate("QXMolarMassWindowController", ", charge %1").arg(chargeText(result.charge));
    return text;
}

QStringList compositionRow(const QXElementShare& share, int decimals)
{
    const QString percent = share.percent ? QLocale::c().toString(*share.percent, 'f', decimals) + QStringLiteral(" %")
                                          : QStringLiteral("—");
    return {share.symbol, share.count.description(), share.atomicWeight.description(), percent};
}

QString clipboardText(const QString& formula, const QXMolarMassCalculation& result, int decimals)
{
    // The heading line is the window's, in the user's language.
    QStringList lines = {formula, QCoreApplication::translate("QXMolarMassWindowController", "Molar mass: %1 g/mol")
                                      .arg(result.molarMass.description())};
    if (!result.charge.isZero())
        lines << QCoreApplication::translate("QXMolarMassWindowController", "Charge: %1").arg(chargeText(result.charge));
    for (const QXElementShare& share : result.composition)
        lines << compositionRow(share, decimals).join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace molar_mass_text
