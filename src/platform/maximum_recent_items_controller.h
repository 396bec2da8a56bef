// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>

inline constexpr int QXMaxRecentItemsMinimum = 1;
inline constexpr int QXMaxRecentItemsMaximum = 12;

// Posted (on the main thread) whenever the recent-items maximum may have changed; its object is
// the number chosen, or none at launch. Observers read the shared maximum, not the object.
inline constexpr const char* QXPrefsRecentsUpdatedNotificationName = "QXPrefencesNubmerOfRecentItemsUpdated";

// The process-wide maximum length of recent-items lists, kept between QXMaxRecentItemsMinimum
// and QXMaxRecentItemsMaximum. It is 1 until the launch step applies the stored preference.
// The single instance is made on first use and never destroyed.
class QXMaximumRecentItemsController {
public:
    static QXMaximumRecentItemsController& sharedInstance();

    QXMaximumRecentItemsController(const QXMaximumRecentItemsController&) = delete;
    QXMaximumRecentItemsController& operator=(const QXMaximumRecentItemsController&) = delete;

    std::uint64_t maxNumberOfRecentItems() const;
    // Stores 1 for 0 and 12 for 13 or more. The count is unsigned: a negative number from a
    // control arrives as a very large count and becomes 12.
    void setMaxNumberOfRecentItems(std::uint64_t count);

private:
    QXMaximumRecentItemsController() = default;
    ~QXMaximumRecentItemsController() = default;

    // One word, read and written from the main thread; atomic so readers elsewhere see a whole value.
    std::atomic<std::uint64_t> VK_maxNumberOfRecentItems{1};
};
