// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/panel.h"

// Builds the rows of a panel's table and gathers the outlet names those rows mention. Each factory
// turns a stem or a full outlet name into a QXQuantity whose conversion says how its value is
// read, and outletsOfPanels later sorts the names by that conversion. The initializers are
// positional, so they depend on the member order of QXQuantity.
QXQuantity QXQuantity::plain(const QString& stem)
{
    return {stem + QStringLiteral("Field"), {}, QXConversion::None, {}, {}};
}

QXQuantity QXQuantity::scaled(const QString& stem, const QString& initialScale)
{
    return {stem + QStringLiteral("Field"), stem + QStringLiteral("Menu"), QXConversion::Scale, {}, initialScale};
}

QXQuantity QXQuantity::molar(const QString& stem, const QString& molarMassStem, const QString& initialScale)
{
    // The molar mass is referred to by its field's outlet name, so molarMassStem must be the stem
    // of another input in the same panel.
    return {stem + QStringLiteral("Field"), stem + QStringLiteral("Menu"), QXConversion::MolarMass,
            molarMassStem + QStringLiteral("Field"), initialScale};
}

QXQuantity QXQuantity::choice(const QString& outlet)
{
    return {outlet, {}, QXConversion::Tag, {}, {}};
}

QXQuantity QXQuantity::coefficient(const QString& field)
{
    return {field, {}, QXConversion::None, {}, {}, true};
}

QXQuantity QXQuantity::molarMass(const QString& field)
{
    return {field, {}, QXConversion::None, {}, {}, false, true};
}

QXQuantity QXQuantity::named(const QString& field, const QString& menu, const QString& initialScale)
{
    // Without a menu there is no scale to convert through, so the value is used as typed.
    return {field, menu, menu.isEmpty() ? QXConversion::None : QXConversion::Scale, {}, initialScale};
}

QXPanelOutlets outletsOfPanels(const std::vector<QXPanel>& panels)
{
    QXPanelOutlets outlets;
    const auto add = [](QStringList& list, const QString& name) {
        // Panels may share an outlet; the check keeps its first position and drops repeats.
        if (!name.isEmpty() && !list.contains(name))
            list << name;
    };
    for (const QXPanel& panel : panels) {
        for (const auto* quantities : {&panel.inputs, &panel.results}) {
            for (const QXQuantity& quantity : *quantities) {
                // A Tag quantity's field names a radio group, so it is listed apart from the text
                // fields.
                add(quantity.conversion == QXConversion::Tag ? outlets.choices : outlets.fields, quantity.field);
                add(outlets.menus, quantity.menu);
            }
        }
        for (const QXPanelNote& note : panel.notes)
            add(outlets.notes, note.field);
    }
    return outlets;
}
