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
