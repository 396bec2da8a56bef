// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {
class Bundle;
}

// The "Scales" table: category name -> scale names in menu order, "-" standing for a separator.
// A category whose value is not an array of strings is left out, as if the table lacked it,
// and named in faults when given.
QHash<QString, QStringList> scaleListsFromPropertyList(const QVariant& propertyList,
                                                       QStringList* faults = nullptr);
// Reads "Scales.plist" from the bundle; a missing or malformed file gives an empty table, and
// a damaged one logs a line naming it and the fault.
QHash<QString, QStringList> readScaleLists(const platform::Bundle& bundle);
