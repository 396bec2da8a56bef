// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The table keys whose terms the information text shows.
inline constexpr const char* ORVBasicPeriodicTable = "ORVBasicPeriodicTable";
inline constexpr const char* ORVCrystalStructuresPeriodicTable = "ORVCrystalStructuresPeriodicTable";
inline constexpr const char* ORVElectronBlocksPeriodicTable = "ORVElectronBlocksPeriodicTable";
inline constexpr const char* ORVRadioactivityPeriodicTable = "ORVRadioactivityPeriodicTable";
inline constexpr const char* ORVStatesOfMatterPeriodicTable = "ORVStatesOfMatterPeriodicTable";

// "Iron, 26, Fe": how the element is named to assistive technology.
QString elementAccessibleName(const QVariantMap& record);
