#pragma once

// Category names of the conversion and scale tables.
inline constexpr const char* QXScaleHeatKey = "Heat";
inline constexpr const char* QXScaleMassKey = "Mass";
inline constexpr const char* QXScaleMolesKey = "Moles";
inline constexpr const char* QXScaleMassMolesKey = "Mass-Moles";
inline constexpr const char* QXScalePressureKey = "Pressure";
inline constexpr const char* QXScaleSpecificHeatKey = "Specific Heat";
inline constexpr const char* QXScaleTemperatureKey = "Temperature";
// Differences of temperature: the degree scales as intervals, without their offsets.
inline constexpr const char* QXScaleTemperatureChangeKey = "Temperature Change";
inline constexpr const char* QXScaleVolumeKey = "Volume";

// A scale whose name ends in this (case-sensitive) measures an amount of substance.
inline constexpr const char* QXScalePopUpButtonMolesSuffix = "moles";
