// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace platform {
class Bundle;
}

// The symbol of each scale ("atmospheres" -> "atm"), from the bundle's ScaleSymbols table.
// Symbols are data, not translations: they hold whatever the user's language and are there
// when no string table is.
using QXScaleSymbolTable = QHash<QString, QString>;

// Reads a ScaleSymbols dictionary; entries whose value is not a string are left out and named
// in `faults`, when given.
QXScaleSymbolTable scaleSymbolsFromPropertyList(const QVariant& propertyList, QStringList* faults = nullptr);
// Reads the bundle's ScaleSymbols.plist, logging a missing or damaged file.
QXScaleSymbolTable readScaleSymbols(const platform::Bundle& bundle);

// The main bundle's table, read once.
const QXScaleSymbolTable& sharedScaleSymbols();
