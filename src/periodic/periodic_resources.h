// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reading the periodic table's property lists from the main bundle. A missing file yields an
// empty table; a file that exists but is not a property list of the expected kind also yields an
// empty table and logs one line naming the file and the fault.
namespace periodic_resources {

QVariantList readArray(const QString& name);
QVariantMap readDictionary(const QString& name);

}  // namespace periodic_resources
