// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/state_of_matter.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

QXStateAtTemperature stateFromFigures(const QXElementProperties& properties, double kelvin)
{
    const std::optional<double>& melting = properties.meltingPoint;
    const std::optional<double>& boiling = properties.boilingPoint;
    QXStateAtTemperature state;
    // An element that sublimes (arsenic: its melting point lies above its boiling point at
    // standard pressure, being measured under pressure) goes from solid straight to gas.
    if (boiling && (!melting || *boiling <= *melting)) {
        if (kelvin >= *boiling)
            state.term = QStringLiteral("gas");
        else if (melting)
            state.term = QStringLiteral("solid");
        return state;
    }
    if (!melting)
        return state;
    // Helium stays liquid at standard pressure however cold it gets.
    if (kelvin < *melting && !solidificationPressure(properties.atomicNumber)) {
        state.term = QStringLiteral("solid");
    } else if (!boiling) {
        // Molten, and no figure says when it boils.
        state.term = QStringLiteral("liquid");
        state.lacksBoilingPoint = true;
    } else {
        state.term = kelvin < *boiling ? QStringLiteral("liquid") : QStringLiteral("gas");
    }
    return state;
}

}  // namespace

QXStateAtTemperature stateOfMatterAtTemperature(const QXElementProperties* properties, double kelvin)
{
    if (!properties)
        return {};
    QXStateAtTemperature state = stateFromFigures(*properties, kelvin);
    state.estimate = state.term != QLatin1String("unknownState") && elementFiguresAreEstimates(properties->atomicNumber);
    return state;
}

QString stateOfMatterText(const QXStateAtTemperature& state, const QString& termName)
{
    QString text = state.estimate ? QStringLiteral("≈ ") + termName : termName;
    if (state.lacksBoilingPoint)
        text = QCoreApplication::translate("QXStateAtTemperature", "%1 (no boiling point in the data)").arg(text);
    return text;
}

QHash<int, QXStateAtTemperature> statesOfMatterAtTemperature(const QVariantList& records,
                                                             const QXElementPropertiesTable& table, double kelvin)
{
    QHash<int, QXStateAtTemperature> states;
    for (const QVariant& entry : records) {
        const int number = entry.toMap().value(QStringLiteral("elementNumber")).toInt();
        states.insert(number, stateOfMatterAtTemperature(table.propertiesOfElement(number), kelvin));
    }
    return states;
}

std::optional<double> solidificationPressure(int atomicNumber)
{
    return atomicNumber == 2 ? std::optional<double>(2.5) : std::nullopt;
}
