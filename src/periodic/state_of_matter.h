// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/element_properties.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <optional>

// The state of matter of the elements at a temperature (at standard pressure), from the
// repository's melting and boiling points.
inline constexpr double QXRoomTemperature = 298.15;      // K
inline constexpr double QXStateTemperatureMaximum = 6000.0;  // K: above every boiling point

// What the figures say of an element's state: a term of the states table ("solid", "liquid",
// "gas", or "unknownState" when there are no figures to go by), whether it rests on estimated
// figures, and the figure it lacks when the state is only known to be at least liquid.
struct QXStateAtTemperature {
    QString term = QStringLiteral("unknownState");
    bool estimate = false;
    bool lacksBoilingPoint = false;  // above the melting point, with no boiling point to compare

    bool operator==(const QXStateAtTemperature&) const = default;
};

QXStateAtTemperature stateOfMatterAtTemperature(const QXElementProperties* properties, double kelvin);

// The state as a sentence for the user: the term's display name ("liquid", from the string table
// "LegendsPlist" through termName), "≈" before a state from estimated figures, and the missing
// figure named: "liquid (no boiling point in the data)".
QString stateOfMatterText(const QXStateAtTemperature& state, const QString& termName);

// The state of each record's element (by atomic number) at the temperature.
QHash<int, QXStateAtTemperature> statesOfMatterAtTemperature(const QVariantList& records,
                                                             const QXElementPropertiesTable& table, double kelvin);

// The pressure, in megapascals, that an element needs to solidify at all, for the one element
// that stays liquid down to absolute zero at standard pressure (helium: its melting point is
// measured at 2.5 MPa); none for every other element.
std::optional<double> solidificationPressure(int atomicNumber);
