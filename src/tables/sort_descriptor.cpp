// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/sort_descriptor.h"

#include <algorithm>

QXSortDescriptors orderHintSortDescriptors()
{
    return {{QXSortingArrayControllerOrderHintKey, true}};
}

namespace {

int compareValues(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    // Whole numbers compare exactly; a real on either side compares as reals.
    if (a.typeId() == QMetaType::ULongLong && b.typeId() == QMetaType::ULongLong)
        return a.toULongLong() < b.toULongLong() ? -1 : (a.toULongLong() > b.toULongLong() ? 1 : 0);
    if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double
        && a.typeId() != QMetaType::ULongLong && b.typeId() != QMetaType::ULongLong)
        return a.toLongLong() < b.toLongLong() ? -1 : (a.toLongLong() > b.toLongLong() ? 1 : 0);
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

int compareEntries(const QXEntry& a, const QXEntry& b, const QXSortDescriptors& descriptors)
{
    for (const QXSortDescriptor& descriptor : descriptors) {
        // The order hint is every list's own key; it needs no trip through QVariant.
        const int order = descriptor.key == QXSortingArrayControllerOrderHintKey
                              ? (a.orderHint() < b.orderHint() ? -1 : (a.orderHint() > b.orderHint() ? 1 : 0))
                              : compareValues(a.valueForKey(descriptor.key), b.valueForKey(descriptor.key));
        if (order != 0)
            return descriptor.ascending ? order : -order;
    }
    return 0;
}

void sortEntries(QXEntryList& entries, const QXSortDescriptors& descriptors)
{
    if (descriptors.isEmpty())
        return;
    const auto before = [&descriptors](const auto& a, const auto& b) { return compareEntries(*a, *b, descriptors) < 0; };
    // Lists are mostly in order already: after a drop, an edit, or a sort by the same keys.
    if (std::is_sorted(entries.cbegin(), entries.cend(), before))
        return;
    std::stable_sort(entries.begin(), entries.end(), before);
}
