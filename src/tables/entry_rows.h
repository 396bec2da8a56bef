// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry.h"

#include <QByteArray>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

// Rows as they travel on a pasteboard: a property list whose root is an array with one
// dictionary per row, holding exactly the entry class's record keys (never orderHint).

// One record per entry, in the given order; an empty property travels as its kind's zero.
QVariantList arrayForProxyObjectContents(const QXEntryList& entries);

// The records as an XML property list.
QByteArray propertyListForRecords(const QVariantList& records);

// Further bounds a record must meet beyond its kinds (for example a scale index that names a
// scale of its category).
using QXRecordCheck = std::function<bool(const QVariantMap& record)>;

// Reads a row list written by propertyListForRecords, checked against entryClass. The whole
// list is refused (none) when it is not a property list, its root is not an array, a row is
// not a dictionary, lacks a record key, holds a value of the wrong kind (text for a number, a
// fraction, negative or non-finite number for an unsigned integer, a negative or non-finite
// real) or fails check. Keys the class does not know are ignored. When the data cannot be read
// as a property list at all, `fault` (when given) receives why.
std::optional<QList<QVariantMap>> recordsFromPropertyList(const QByteArray& data,
                                                          const QXEntryClass& entryClass,
                                                          const QXRecordCheck& check = {},
                                                          QString* fault = nullptr);

// A new entry of entryClass holding a checked record's values.
QXEntryPointer entryFromRecord(const QVariantMap& record, const QXEntryClass& entryClass);
