// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/element_properties.h"

#include <QHash>
#include <QString>
#include <QVariantList>

// The state of matter of the elements at a temperature (at standard pressure), from the
// repository's melting and boiling points, as terms of the states table: "solid", "liquid",
// "gas", or "unknownState" where a figure the answer needs is missing or only estimated.
inline constexpr double QXRoomTemperature = 298.15;      // K
inline constexpr double QXStateTemperatureMaximum = 6000.0;  // K: above every boiling point

QString stateOfMatterAtTemperature(const QXElementProperties* properties, double kelvin);

// The term of each record's element (by atomic number) at the temperature.
QHash<int, QString> statesOfMatterAtTemperature(const QVariantList& records, const QXElementPropertiesTable& table,
                                                double kelvin);
