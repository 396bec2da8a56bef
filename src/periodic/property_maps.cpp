// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/property_maps.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Supplies the figures by which the element table is coloured, with their colours and texts. Each
// map in kMaps holds a function that reads one figure from a record or its repository properties.
// propertyRange gathers the span of those figures, gradientColorForValue places a figure within
// it, and propertyValueText writes the figure out. The addresses of mass and discoveryYear also
// serve as identities: later functions compare map.value with them to give these two maps their
// own treatment.
std::optional<double> mass(const QVariantMap& record, const QXElementProperties*)
{
    bool ok = false;
    // A number or a numeric text such as "127.60" passes; a missing mass, other text, zero or a
    // negative number gives no figure.
    const double value = record.value(QStringLiteral("mass")).toDouble(&ok);
    return ok && value > 0.0 ? std::optional<double>(value) : std::nullopt;
}

// The member pointer is a template argument, so each figure gets a plain function that fits
// QXPropertyMap::value without any captured state. A null properties pointer gives no figure.
template <std::optional<double> QXElementProperties::*figure>
std::optional<double> property(const QVariantMap&, const QXElementProperties* properties)
{
    return properties ? properties->*figure : std::nullopt;
}

std::optional<double> discoveryYear(const QVariantMap&, const QXElementProperties* properties)
{
    // A 0 up to number 92 is kept: element 26 with year 0 yields 0.0, which propertyValueText
    // writes as antiquity.
    if (!properties || !properties->discoveryYear || (*properties->discoveryYear == 0 && properties->atomicNumber > 92))
        return std::nullopt;  // a 0 for a synthetic element is a gap in the file, not antiquity
    return double(*properties->discoveryYear);
}

// QT_TRANSLATE_NOOP only marks a title for translation; the lookup happens in propertyTitleText,
// which must name the same context. Pointers to these entries stay valid for the whole run, so the
// lookups below can hand them out.
constexpr QXPropertyMap kMaps[] = {
    {"QXElectronegativityPropertyMap", "electronegativity",
     QT_TRANSLATE_NOOP("QXPropertyMap", "electronegativity (Pauling)"), "", false,
     &property<&QXElementProperties::electronegativity>},
    {"QXIonizationEnergyPropertyMap", "ionization-energy",
     QT_TRANSLATE_NOOP("QXPropertyMap", "first ionisation energy"), "eV", false,
     &property<&QXElementProperties::ionizationEnergy>},
    {"QXElectronAffinityPropertyMap", "electron-affinity", QT_TRANSLATE_NOOP("QXPropertyMap", "electron affinity"),
     "eV", false, &property<&QXElementProperties::electronAffinity>},
    {"QXAtomicRadiusPropertyMap", "atomic-radius", QT_TRANSLATE_NOOP("QXPropertyMap", "atomic radius (covalent)"), "Å",
     false, &property<&QXElementProperties::covalentRadius>},
    {"QXMeltingPointPropertyMap", "melting-point", QT_TRANSLATE_NOOP("QXPropertyMap", "melting point"), "K", true,
     &property<&QXElementProperties::meltingPoint>},
    {"QXBoilingPointPropertyMap", "boiling-point", QT_TRANSLATE_NOOP("QXPropertyMap", "boiling point"), "K", true,
     &property<&QXElementProperties::boilingPoint>},
    {"QXAtomicMassPropertyMap", "atomic-mass", QT_TRANSLATE_NOOP("QXPropertyMap", "atomic mass"), "", false, &mass},
    {"QXDiscoveryYearPropertyMap", "discovery-year", QT_TRANSLATE_NOOP("QXPropertyMap", "year of discovery"), "", false,
     &discoveryYear},
};

// viridis at eleven evenly spaced positions (its published sRGB table), joined linearly.
constexpr std::array<std::array<int, 3>, 11> kViridis = {{
    {0x44, 0x01, 0x54}, {0x48, 0x24, 0x75}, {0x41, 0x44, 0x87}, {0x35, 0x5f, 0x8d}, {0x2a, 0x78, 0x8e}, {0x21, 0x91, 0x8c},
    {0x22, 0xa8, 0x84}, {0x44, 0xbf, 0x70}, {0x7a, 0xd1, 0x51}, {0xbd, 0xdf, 0x26}, {0xfd, 0xe7, 0x25},
}};

// A temperature in whole degrees, except one within ten degrees of its scale's zero, which keeps
// three significant digits: helium melts at 0.95 K, not at 1 K.
QString temperatureFigureText(double degrees, QXNumberFormat format)
{
    // The limit is 9.995 and not 10 because three significant digits would round anything from
    // there on to 10.0: 9.99 keeps its decimals, while 9.996 becomes "10".
    if (std::abs(degrees) < 9.995)
        return format.significant(degrees, 3);
    return QString::number(qint64(std::llround(degrees)));
}

}  // namespace

std::span<const QXPropertyMap> elementPropertyMaps()
{
    return kMaps;
}

const QXPropertyMap* propertyMapForKey(const QString& key)
{
    for (const QXPropertyMap& map : kMaps)
        if (key == QLatin1String(map.key))
            return &map;
    return nullptr;
}

const QXPropertyMap* propertyMapForCommandName(const QString& name)
{
    for (const QXPropertyMap& map : kMaps)
        if (name == QLatin1String(map.commandName))
            return &map;
    return nullptr;
}

std::optional<QXValueRange> propertyRange(const QXPropertyMap& map, const QVariantList& records,
                                          const QXElementPropertiesTable& properties)
{
    std::optional<QXValueRange> range;
    // A year of 0 would stretch the range by many centuries and squeeze the dated discoveries into
    // the top of the gradient.
    const bool skipZero = map.value == &discoveryYear;
    for (const QVariant& entry : records) {
        const QVariantMap record = entry.toMap();
        const std::optional<double> value =
            map.value(record, properties.propertiesOfElement(record.value(QStringLiteral("elementNumber")).toInt()));
        if (!value || (skipZero && *value == 0.0))
            continue;
        // The first figure seeds both ends; starting from 0 would drag low down to 0 for figures
        // that all lie above it.
        if (!range)
            range = QXValueRange{*value, *value};
        range->low = std::min(range->low, *value);
        range->high = std::max(range->high, *value);
    }
    return range;
}

QXRgbColor gradientColor(double position)
{
    // Scales the position to 0 to 10, the index span of the table. NaN and both infinities count
    // as 0; clamp alone would let NaN through to the integer conversion below.
    const double t = std::clamp(std::isfinite(position) ? position : 0.0, 0.0, 1.0) * double(kViridis.size() - 1);
    // Capping i at 9 keeps i + 1 inside the table: position 1 gives t = 10, i = 9 and f = 1,
    // exactly the last colour. Position 0.25 gives t = 2.5, halfway between entries 2 and 3.
    const std::size_t i = std::min(std::size_t(t), kViridis.size() - 2);
    const double f = t - double(i);
    const auto channel = [&](int c) { return (kViridis[i][c] * (1.0 - f) + kViridis[i + 1][c] * f) / 255.0; };
    return {channel(0), channel(1), channel(2), 1.0};
}

QXRgbColor gradientColorForValue(double value, const QXValueRange& range)
{
    // Equal ends would make the division below divide by zero.
    if (range.high <= range.low)
        return gradientColor(0.5);
    // A year of 0 lies below low, so its position is negative and gradientColor clamps it to the
    // low end.
    return gradientColor((value - range.low) / (range.high - range.low));
}

QXRgbColor noDataColor()
{
    return {0.86, 0.86, 0.86, 1.0};
}

bool propertyFigureIsEstimate(const QXPropertyMap& map, int atomicNumber)
{
    return map.value != &mass && map.value != &discoveryYear && elementFiguresAreEstimates(atomicNumber);
}

QString propertyTitleText(const QXPropertyMap& map)
{
    return QCoreApplication::translate("QXPropertyMap", map.title);
}

QString propertyTitleWithUnitText(const QXPropertyMap& map, const QXTemperatureScale& scale)
{
    const QString unit = propertyUnitText(map, scale);
    if (unit.isEmpty())
        return propertyTitleText(map);
    return QCoreApplication::translate("QXPropertyMap", "%1 (%2)").arg(propertyTitleText(map), unit);
}

QString propertyUnitText(const QXPropertyMap& map, const QXTemperatureScale& scale)
{
    return map.isTemperature ? scale.symbol() : QString::fromUtf8(map.unit);
}

QString propertyValueText(const QXPropertyMap& map, double value, bool estimate, const QXTemperatureScale& scale,
                          bool withUnit, QXNumberFormat format)
{
    QString text;
    // Temperatures are converted before they are rounded: 1811 K in degrees Celsius is 1537.85 and
    // shows as "1538".
    if (map.value == &discoveryYear)
        text = value == 0.0 ? QCoreApplication::translate("QXPropertyMap", "antiquity")
                            : QString::number(qint64(value));
    else if (map.isTemperature)
        text = temperatureFigureText(scale.fromKelvin(value), format);
    else
        text = format.significant(value, 4);
    // Maps with an empty unit, such as the year of discovery, get no trailing space even when
    // withUnit is set.
    const QString unit = propertyUnitText(map, scale);
    if (withUnit && !unit.isEmpty())
        text += u' ' + unit;
    return estimate ? QStringLiteral("≈") + text : text;
}
