// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"

#include <QStringList>
#include <QVariantList>

// Translates a list of keys at once: for each position the key's translation in the table, with
// the value at the same position as its default. Stops at the end of the shorter list.
QStringList localizedStringsForKeysValuesTable(const platform::Bundle& bundle, const QStringList& keys,
                                               const QStringList& values, const QString& table);

// The element records with each name in the user's language (table "ElementNames", keyed by the
// English name); a translated record keeps its English name among its other names, so that a
// search finds the element by either.
QVariantList localizedElementRecords(const platform::Bundle& bundle, const QVariantList& records);
