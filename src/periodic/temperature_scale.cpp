// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/temperature_scale.h"

#include "numbers/calculator.h"
#include "numbers/conversion_tables.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_menus.h"
#include "platform/user_defaults.h"


#include <cmath>

namespace {

// Turns the scales of the Temperature category into objects that convert to and from kelvin and
// write figures with a symbol. named builds such an object from the menu items and checks it
// against the conversion tables; chosen passes the stored name through named, and text relies on
// fromKelvin. Kelvin is the fallback and bypasses the calculator, so its figures come back
// unchanged.
const QString kCategory = QStringLiteral("Temperature");

// The symbol a scale title shows in its last parentheses: "degrees Celsius (°C)" gives "°C".
QString symbolOfTitle(const QString& title)
{
    const qsizetype open = title.lastIndexOf(u'(');
    if (!title.endsWith(u')') || open < 0)
        return {};
    // In "degrees Celsius (°C)" the parenthesis stands at index 16 of 20 characters, so 20 - 16 -
    // 2 = 2 characters are taken from index 17.
    return title.mid(open + 1, title.size() - open - 2);
}

}  // namespace

QStringList QXTemperatureScale::scaleNames()
{
    QStringList names;
    for (const QXScaleMenuItem& item : menus().value(kCategory))
        if (!item.isSeparator)
            names.append(item.representedObject);
    return names;
}

QXTemperatureScale QXTemperatureScale::named(const QString& name)
{
    QXTemperatureScale scale;
    scale.m_name = QStringLiteral("kelvin");
    scale.m_symbol = QStringLiteral("K");
    for (const QXScaleMenuItem& item : menus().value(kCategory)) {
        if (item.isSeparator || item.representedObject != name)
            continue;
        try {
            QXConversionTables::sharedTables().requireScaleInCategory(name, kCategory);
        } catch (const QXException&) {
            break;  // a scale the conversion table cannot convert stays kelvin
        }
        // Name and symbol change only after the table has accepted the scale, so a rejected one
        // leaves both at kelvin.
        scale.m_name = name;
        const QString symbol = symbolOfTitle(item.title);
        scale.m_symbol = symbol.isEmpty() ? (name == QLatin1String("kelvin") ? QStringLiteral("K") : name) : symbol;
    }
    return scale;
}

QXTemperatureScale QXTemperatureScale::chosen()
{
    return named(platform::UserDefaults::standardUserDefaults()
                     .valueForKey(QString::fromLatin1(QXPeriodicTableTemperatureScaleKey))
                     .toString());
}

void QXTemperatureScale::setChosen(const QString& name)
{
    // The name is stored unchecked; named tests it when chosen reads it back.
    platform::UserDefaults::standardUserDefaults().setValueForKey(QString::fromLatin1(QXPeriodicTableTemperatureScaleKey),
                                                                  name);
}

double QXTemperatureScale::fromKelvin(double kelvin) const
{
    return m_name == QLatin1String("kelvin") ? kelvin : QXCalculator::convertToScaleCategory(kelvin, m_name, kCategory);
}

double QXTemperatureScale::toKelvin(double value) const
{
    return m_name == QLatin1String("kelvin") ? value : QXCalculator::convertFromScaleCategory(value, m_name, kCategory);
}

QString QXTemperatureScale::text(double kelvin, QXNumberFormat format) const
{
    double value = fromKelvin(kelvin);
    if (m_name != QLatin1String("kelvin"))
        value = std::round(value * 100.0) / 100.0;
    // With -0.001 degrees the rounding above gives -0.0, which compares equal to 0.0 and is
    // replaced by positive zero.
    if (value == 0.0)
        value = 0.0;  // no "-0"
    return format.shortest(value) + u' ' + m_symbol;
}
