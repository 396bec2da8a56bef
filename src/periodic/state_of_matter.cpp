// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/state_of_matter.h"

#include <QVariantMap>

QString stateOfMatterAtTemperature(const QXElementProperties* properties, double kelvin)
{
    const QString unknown = QStringLiteral("unknownState");
    if (!properties || elementFiguresAreEstimates(properties->atomicNumber))
        return unknown;
    const std::optional<double>& melting = properties->meltingPoint;
    const std::optional<double>& boiling = properties->boilingPoint;
    // An element that sublimes (arsenic: its melting point lies above its boiling point at
    // standard pressure, being measured under pressure) goes from solid straight to gas.
    if (boiling && (!melting || *boiling <= *melting)) {
        if (kelvin >= *boiling)
            return QStringLiteral("gas");
        return melting ? QStringLiteral("solid") : unknown;
    }
    if (!melting)
        return unknown;
    if (kelvin < *melting)
        return QStringLiteral("solid");
    if (!boiling)
        return unknown;
    return kelvin < *boiling ? QStringLiteral("liquid") : QStringLiteral("gas");
}

QHash<int, QString> statesOfMatterAtTemperature(const QVariantList& records, const QXElementPropertiesTable& table,
                                                double kelvin)
{
    QHash<int, QString> states;
    for (const QVariant& entry : records) {
        const int number = entry.toMap().value(QStringLiteral("elementNumber")).toInt();
        states.insert(number, stateOfMatterAtTemperature(table.propertiesOfElement(number), kelvin));
    }
    return states;
}
