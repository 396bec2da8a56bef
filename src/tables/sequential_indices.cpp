// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/sequential_indices.h"

// Numbers entries by their place in the list, through one loop that can leave a gap; a gap of
// length 0 skips nothing.
quint64 assignSequentialIndices(const QXEntryList& entries)
{
    assignSequentialIndicesMinusRange(entries, 0, 0);
    return quint64(entries.size());
}

void assignSequentialIndicesMinusRange(const QXEntryList& entries, quint64 location, quint64 length)
{
    quint64 number = 0;
    for (const QXEntryPointer& entry : entries) {
        // Met at most once, as number only grows; a location past the last entry leaves no gap.
        if (number == location)
            number += length;
        entry->setOrderHint(qint64(number));
        ++number;
    }
}
