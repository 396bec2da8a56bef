// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry.h"

// Numbers the entries' orderHint 0, 1, 2, ... in list order; returns how many there are.
quint64 assignSequentialIndices(const QXEntryList& entries);

// Numbers the entries in list order but leaves out the length numbers from location on, so
// that rows can later be inserted there: four entries with location 1 and length 2 get 0, 3, 4, 5.
void assignSequentialIndicesMinusRange(const QXEntryList& entries, quint64 location, quint64 length);
