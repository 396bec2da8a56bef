// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"

#include <QStringList>

// Translates a list of keys at once: for each position the key's translation in the table, with
// the value at the same position as its default. Stops at the end of the shorter list.
QStringList localizedStringsForKeysValuesTable(const platform::Bundle& bundle, const QStringList& keys,
                                               const QStringList& values, const QString& table);
