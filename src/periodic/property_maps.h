// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/color_maps.h"
#include "periodic/element_properties.h"
#include "periodic/temperature_scale.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <span>

// A number of each element by which the table can be coloured: a table of its own beside the
// term tables, named by its table key.
struct QXPropertyMap {
    const char* key;          // table key: "QXElectronegativityPropertyMap"
    const char* commandName;  // on the command line: "electronegativity"
    const char* title;        // "electronegativity (Pauling)", English: shown through propertyTitleText
    const char* unit;         // of the figures: "eV", "Å", "K"; "" for none
    bool isTemperature;       // shown in the chosen temperature scale
    // The figure of an element record with its repository properties (none when either lacks it).
    std::optional<double> (*value)(const QVariantMap& record, const QXElementProperties* properties);
};

// Every property map, in the order the window offers them.
std::span<const QXPropertyMap> elementPropertyMaps();
const QXPropertyMap* propertyMapForKey(const QString& key);
const QXPropertyMap* propertyMapForCommandName(const QString& name);

// The map's title in the user's language: "first ionisation energy".
QString propertyTitleText(const QXPropertyMap& map);
// The title with the unit as shown (the scale's symbol for temperatures): "first ionisation
// energy (eV)"; the title alone for a map without a unit.
QString propertyTitleWithUnitText(const QXPropertyMap& map, const QXTemperatureScale& scale);

// The span of a map's figures over the records; none when no record has one. Discovery years
// leave out 0 (known since antiquity), which takes the low end's colour.
struct QXValueRange {
    double low = 0.0;
    double high = 0.0;
};
std::optional<QXValueRange> propertyRange(const QXPropertyMap& map, const QVariantList& records,
                                          const QXElementPropertiesTable& properties);

// The viridis gradient (perceptually uniform, readable with every common colour-vision
// deficiency and in greyscale) at a position from 0 to 1, clamped.
QXRgbColor gradientColor(double position);
// A figure's colour within a range; a range of one value gives the middle colour.
QXRgbColor gradientColorForValue(double value, const QXValueRange& range);
// The colour of an element with no figure: a light neutral grey that no gradient colour is near.
QXRgbColor noDataColor();

// Whether the map's figure of an element is an estimate: a bulk figure of an element from fermium
// on; masses and discovery years are records.
bool propertyFigureIsEstimate(const QXPropertyMap& map, int atomicNumber);

// A figure as a cell or the legend shows it: four significant digits at most, temperatures in the
// scale (whole degrees, three significant digits below ten: "0.95"), "≈" before an estimate, a discovery year of 0 as "antiquity"; the unit
// (or the scale's symbol) follows when withUnit. Written in format.
QString propertyValueText(const QXPropertyMap& map, double value, bool estimate, const QXTemperatureScale& scale,
                          bool withUnit, QXNumberFormat format = QXNumberFormat::point());
// The map's unit as shown: the scale's symbol for temperatures.
QString propertyUnitText(const QXPropertyMap& map, const QXTemperatureScale& scale);
