// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/localized_strings.h"

#include <QVariantMap>

#include <algorithm>

// Swaps English text for the bundle's translations, each lookup passing along a default text. One
// function translates key lists by position; the other rewrites element records, working on a copy
// of each so that the caller's list stays as it was.
QStringList localizedStringsForKeysValuesTable(const platform::Bundle& bundle, const QStringList& keys,
                                               const QStringList& values, const QString& table)
{
    QStringList strings;
    const qsizetype count = std::min(keys.size(), values.size());
    strings.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        strings.append(bundle.localizedStringForKeyValueTable(keys[i], values[i], table));
    return strings;
}

QVariantList localizedElementRecords(const platform::Bundle& bundle, const QVariantList& records)
{
    const QString nameKey = QStringLiteral("elementName");
    const QString otherNamesKey = QStringLiteral("elementOtherNames");
    QVariantList localized;
    localized.reserve(records.size());
    for (const QVariant& entry : records) {
        QVariantMap record = entry.toMap();
        const QString english = record.value(nameKey).toString();
        // An empty or absent name skips the lookup, so such a record passes through unchanged.
        const QString name = english.isEmpty()
            ? english : bundle.localizedStringForKeyValueTable(english, english, QStringLiteral("ElementNames"));
        // Where the lookup gives back the English name nothing is altered; otherwise an element
        // would list its own name among its other names.
        if (name != english) {
            QVariantList otherNames = record.value(otherNamesKey).toList();
            otherNames.prepend(english);
            record.insert(nameKey, name);
            record.insert(otherNamesKey, otherNames);
        }
        localized.append(record);
    }
    return localized;
}
