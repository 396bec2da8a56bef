// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formulas/molar_mass_text.h"

#include <QCoreApplication>

namespace molar_mass_text {

// Turns a finished calculation into display text: a one-line reading, table rows, and
// tab-separated lines for the clipboard. The functions share no state and don't look at
// result.failure, so the caller decides whether a result is fit to show. Charges are written
// magnitude first, -2 as "2-"; zero would come out as "0+", which is why callers here test
// isZero() before asking for the text.
QString chargeText(const QXDecimalNumber& charge)
{
    return charge.absoluteValue().description() + (charge.isNegative() ? u'-' : u'+');
}

// Counts of one are written out here: SO4^2- reads "S×1 + O×4, charge 2-".
QString readAs(const QXMolarMassCalculation& result)
{
    QStringList parts;
    for (const QXElementShare& share : result.composition)
        parts << share.symbol + QStringLiteral("×") + share.count.description();
    // Electrons have no row in the composition, so their number comes from the charge: "e^-" reads
    // "e×1, charge 1-".
    if (result.composition.isEmpty() && result.charge.isNegative())
        parts << QStringLiteral("e×") + result.charge.absoluteValue().description();
    QString text = parts.join(QStringLiteral(" + "));
    if (!result.charge.isZero())
        text += QCoreApplication::translate("QXMolarMassWindowController", ", charge %1").arg(chargeText(result.charge));
    return text;
}

namespace {

// Leaves out the percent sign, which compositionRow adds for itself and clipboardText does
// without.
QString percentText(const QXElementShare& share, int decimals, QXNumberFormat format)
{
    return share.percent ? format.fixed(*share.percent, decimals) : QStringLiteral("—");
}

}  // namespace

// The headings are the window's, in the user's language.
QStringList compositionHeadings()
{
    // The order must match the cells of compositionRow and those clipboardText builds for each
    // element.
    return {QCoreApplication::translate("QXMolarMassWindowController", "Element"),
            QCoreApplication::translate("QXMolarMassWindowController", "Atoms"),
            QCoreApplication::translate("QXMolarMassWindowController", "Atomic weight"),
            QCoreApplication::translate("QXMolarMassWindowController", "Mass %")};
}

QStringList compositionRow(const QXElementShare& share, int decimals, QXNumberFormat format)
{
    const QString percent = percentText(share, decimals, format);
    // The sign follows only a real figure; the dash for a missing share stays bare.
    return {share.symbol, share.count.description(), format.written(share.atomicWeight.description()),
            share.percent ? percent + QStringLiteral(" %") : percent};
}

QString clipboardText(const QString& formula, const QXMolarMassCalculation& result, int decimals, QXNumberFormat format)
{
    QStringList headings = {QCoreApplication::translate("QXMolarMassWindowController", "Formula"),
                            QCoreApplication::translate("QXMolarMassWindowController", "Molar mass (g/mol)"),
                            QCoreApplication::translate("QXMolarMassWindowController", "Amount per gram (mol/g)")};
    QStringList substance = {formula, format.written(result.molarMass.description()),
                             result.molarSubstance ? format.written(result.molarSubstance->description()) : QStringLiteral("—")};
    // Heading and cell are added together, or the columns after them would shift.
    if (!result.charge.isZero()) {
        headings << QCoreApplication::translate("QXMolarMassWindowController", "Charge");
        substance << chargeText(result.charge);
    }
    QString text = (headings + compositionHeadings()).join(QLatin1Char('\t')) + QLatin1Char('\n');
    // The substance's cells stand on the first element's line and are left empty below it; an
    // ion of electrons alone has a line of its own.
    if (result.composition.isEmpty())
        text += substance.join(QLatin1Char('\t')) + QLatin1Char('\n');
    QStringList leading = substance;
    for (const QXElementShare& share : result.composition) {
        text += (leading + QStringList{share.symbol, share.count.description(), format.written(share.atomicWeight.description()),
                                       percentText(share, decimals, format)})
                    .join(QLatin1Char('\t'))
              + QLatin1Char('\n');
        // One empty cell per substance column, three or four with a charge, keeps later elements
        // under their headings.
        leading = QStringList(substance.size());
    }
    return text;
}

}  // namespace molar_mass_text
