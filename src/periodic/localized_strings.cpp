// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/localized_strings.h"

#include <algorithm>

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
