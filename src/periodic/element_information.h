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

// A mass rounded to four decimal places in single precision (halves away from zero) and written
// with at most seven significant digits: 12.34567 gives "12.3457", 12 gives "12". Empty when
// the value is not a number.
QString roundedMassText(const QVariant& mass);

// The text that describes an element record, line by line: name, symbol, number, an empty line,
// the rounded mass, then the record's crystal structure, electron block, radioactivity and state
// of matter by their display names in the string table "LegendsPlist" (an untranslated term shows
// as itself, a missing one as an empty value).
QString elementInformationText(const QVariantMap& record, const platform::Bundle& bundle);

// "Iron, 26, Fe": how the element is named to assistive technology.
QString elementAccessibleName(const QVariantMap& record);
