// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/color_maps.h"

#include <QVariantList>

#include <array>
#include <cmath>

namespace {

// The three per-cent numbers of a colour entry; none unless it holds exactly three numbers.
std::optional<std::array<double, 3>> percentages(const QVariant& entry)
{
    const QVariantList components = entry.toList();
    // toList() also converts other types, such as a string list, so the stored type is tested as
    // well as the length.
    if (entry.typeId() != QMetaType::QVariantList || components.size() != 3)
        return std::nullopt;
    std::array<double, 3> values{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[std::size_t(i)] = components[i].toDouble(&ok);
        // Text that reads as a number, such as "50", is accepted, but infinity and NaN are not, as
        // they would carry through into the colour.
        if (!ok || !std::isfinite(values[std::size_t(i)]))
            return std::nullopt;
    }
    return values;
}

QXRgbColor colorFromPercentages(const std::array<double, 3>& values, bool wholePercent)
{
    const auto component = [wholePercent](double percent) {
        // 33.7 becomes 0.337, or 0.33 with wholePercent. Nothing is clamped, so 150 gives 1.5.
        return (wholePercent ? std::trunc(percent) : percent) / 100.0;
    };
    return {component(values[0]), component(values[1]), component(values[2]), 1.0};
}

}  // namespace

QXElementColorMap elementColorMapFromColorsDict(const QVariantMap& colorsDict)
{
    QXElementColorMap map;
    for (auto table = colorsDict.cbegin(); table != colorsDict.cend(); ++table) {
        QXColorScheme scheme;
        const QVariantMap terms = table.value().toMap();
        for (auto term = terms.cbegin(); term != terms.cend(); ++term) {
            // A malformed entry is skipped by itself; the other terms of the table keep their
            // colours.
            if (const auto values = percentages(term.value()))
                scheme.colors.insert(term.key(), colorFromPercentages(*values, false));
        }
        // A table that is empty or not a map is still entered, but without a name, which
        // colorForRecordInScheme() treats as having no colours.
        if (!terms.isEmpty())
            scheme.name = table.key();
        map.insert(table.key(), scheme);
    }
    return map;
}

QHash<QString, QXRgbColor> legendColorMapFromColorsDict(const QVariantMap& colorsDict)
{
    QHash<QString, QXRgbColor> map;
    // The terms of all tables share one map. A QVariantMap is walked in key order and insert()
    // replaces, so a term found in two tables gets its colour from the table whose name sorts
    // last.
    for (const QVariant& scheme : colorsDict) {
        const QVariantMap terms = scheme.toMap();
        for (auto term = terms.cbegin(); term != terms.cend(); ++term) {
            if (const auto values = percentages(term.value()))
                map.insert(term.key(), colorFromPercentages(*values, true));
        }
    }
    return map;
}

std::optional<QXRgbColor> colorForRecordInScheme(const QVariantMap& record, const QXColorScheme* scheme)
{
    if (!scheme || scheme->name.isEmpty())
        return std::nullopt;
    // The scheme's name is also the record's key: the record's value under that name is the term
    // to look up in the scheme.
    const QVariant term = record.value(scheme->name);
    if (!term.isValid())
        return std::nullopt;
    // The term is compared as text, so a record holding the number 3 finds the colour entered
    // under "3".
    const auto color = scheme->colors.constFind(term.toString());
    if (color == scheme->colors.cend())
        return std::nullopt;
    return *color;
}
