// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/maximum_recent_items_controller.h"

#include <algorithm>

// Keeps one process-wide count in an atomic, which the setter clamps before storing, so the getter
// can return it without a range check.
QXMaximumRecentItemsController& QXMaximumRecentItemsController::sharedInstance()
{
    static QXMaximumRecentItemsController* const instance = new QXMaximumRecentItemsController;
    return *instance;
}

std::uint64_t QXMaximumRecentItemsController::maxNumberOfRecentItems() const
{
    return VK_maxNumberOfRecentItems.load(std::memory_order_relaxed);
}

void QXMaximumRecentItemsController::setMaxNumberOfRecentItems(std::uint64_t count)
{
    // Relaxed order is enough because the count stands alone: no other data is published through
    // it.
    VK_maxNumberOfRecentItems.store(
        std::clamp<std::uint64_t>(count, QXMaxRecentItemsMinimum, QXMaxRecentItemsMaximum),
        std::memory_order_relaxed);
}
