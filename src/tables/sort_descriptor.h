// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry.h"

#include <QList>
#include <QString>

// One key of a list's sort order.
struct QXSortDescriptor {
    QString key;
    bool ascending = true;
    friend bool operator==(const QXSortDescriptor&, const QXSortDescriptor&) = default;
};

using QXSortDescriptors = QList<QXSortDescriptor>;

// The order hint ascending: the order the user arranged.
QXSortDescriptors orderHintSortDescriptors();

// Orders two entries by the descriptors in turn: names as case-sensitive strings, numbers by
// value; an empty property comes before any value. Negative: a first, positive: b first.
int compareEntries(const QXEntry& a, const QXEntry& b, const QXSortDescriptors& descriptors);

// Sorts entries by the descriptors, keeping the order of entries that compare equal.
void sortEntries(QXEntryList& entries, const QXSortDescriptors& descriptors);
