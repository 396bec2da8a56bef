// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/preferences.h"

#include "platform/maximum_recent_items_controller.h"
#include "platform/notification_center.h"

QVariantMap QXPreferenceDefaults()
{
    return {
        {QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey), 8},
        {QString::fromLatin1(QXPreferencesDecimalPrecisionKey), 4},
        {QString::fromLatin1(QXPreferencesCheckForUpdatesAtStartupKey), true},
    };
}

void QXRegisterPreferenceDefaults(platform::UserDefaults& defaults)
{
    defaults.setInitialValues(QXPreferenceDefaults());
}

void QXApplyStoredMaximumNumberOfRecentItems(const platform::UserDefaults& defaults)
{
    const QVariant stored = defaults.valueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey));
    // A value that is no number converts to 0, and a negative one wraps in the cast: -1 becomes
    // 18446744073709551615, which leaves the setter to bring it into range.
    QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(
        static_cast<std::uint64_t>(stored.toLongLong()));
    // Posted after the maximum is set, so that an observer reading it during the notification
    // finds the new value.
    platform::NotificationCenter::defaultCenter().postNotificationNameObject(
        QString::fromLatin1(QXPrefsRecentsUpdatedNotificationName), nullptr);
}
