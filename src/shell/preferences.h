// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/maximum_recent_items_controller.h"
#include "platform/user_defaults.h"

#include <QVariantMap>

// The user's preferences: their keys and registered defaults (the recent-items limits are the
// shared maximum's).

inline constexpr const char* QXPreferencesNumberOfRecentItemsKey = "numberOfRecentItems";
inline constexpr const char* QXPreferencesDecimalPrecisionKey = "decimalPrecision";
// Whether to look for a newer version at start-up. On Linux the package manager updates the
// program, so no checker reads it; the default is registered so a stored choice survives.
inline constexpr const char* QXPreferencesCheckForUpdatesAtStartupKey = "checkForUpdatesAtStartup";

// numberOfRecentItems 8, decimalPrecision 4, checkForUpdatesAtStartup true.
QVariantMap QXPreferenceDefaults();

// Registers the defaults above as initial values of the given user defaults.
void QXRegisterPreferenceDefaults(platform::UserDefaults& defaults);

// The launch step: gives the stored "numberOfRecentItems" to the shared maximum (which clamps
// it) and posts "QXPrefencesNubmerOfRecentItemsUpdated" with no object, so that every
// recent-items list trims itself to the user's maximum.
void QXApplyStoredMaximumNumberOfRecentItems(const platform::UserDefaults& defaults);
