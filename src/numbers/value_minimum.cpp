// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/value_minimum.h"

#include "numbers/calculator.h"
#include "numbers/plain_numeral.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_lookup.h"
#include "numbers/scale_menus.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The symbol of the scale's title ("°C" for "degrees Celsius (°C)"), else its title, else its name.
QString symbolOfScale(const QString& category, const QString& scale)
{
    for (const QXScaleMenuItem& item : menus().value(category)) {
        if (item.representedObject == scale) {
            const QString symbol = scaleSymbolOfTitle(item.title);
            return symbol.isEmpty() ? item.title : symbol;
        }
    }
    return scale;
}

// The value written with the typographic minus sign, which reads back as "-".
QString shownValue(double value)
{
    QString shown = QString::fromStdString(shortestPlainNumeral(std::fabs(value)));
    if (value < 0)
        shown.prepend(QChar(0x2212));
    return shown;
}

}  // namespace

QXValueMinimum QXValueMinimum::absoluteZero(double value, const QString& symbol)
{
    return {value, symbol, false, {}};
}

QString QXValueMinimum::description() const
{
    if (maximum)
        return QStringLiteral("more than 0 and at most %1").arg(shownValue(*maximum));
    if (excludesValue)
        return QStringLiteral("0 (the value must be positive)");
    if (!absoluteZeroSymbol)
        return QStringLiteral("the minimum 0");
    return QStringLiteral("absolute zero, %1 %2").arg(shownValue(value.value_or(0.0)), *absoluteZeroSymbol).trimmed();
}

QString QXValueMinimum::refusal(QXNumberFormat format) const
{
    if (maximum)
        return QCoreApplication::translate("QXValueMinimum", "The value must be more than 0 and at most %1.")
            .arg(format.written(shownValue(*maximum)));
    if (excludesValue)
        return QCoreApplication::translate("QXValueMinimum", "The value must be a positive number.");
    if (!absoluteZeroSymbol)
        return QCoreApplication::translate("QXValueMinimum", "The value is below the minimum 0.");
    return QCoreApplication::translate("QXValueMinimum", "The value is below absolute zero, %1 %2.")
        .arg(format.written(shownValue(value.value_or(0.0))), *absoluteZeroSymbol);
}

QXValueMinimum QXValueMinimum::ofQuantity(const QString& category, const QString& scale)
{
    if (category == u"Heat" || category == u"Temperature Change")
        return none();
    if (category != u"Temperature")
        return zero();
    try {
        // Temperatures convert through kelvin, whose 0 is absolute zero.
        const double lowest = QXCalculator::convertToScaleCategory(0.0, scale, category);
        return absoluteZero(lowest, symbolOfScale(category, scale));
    } catch (const QXException&) {
        // A scale the tables cannot convert to fails the calculation itself, with its message.
        return none();
    }
}
