// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Every unit category, the one list the rest follows: its key in the conversion and scale tables
// and the class name forms give its scale pop-up (the pop-up of that category is registered under
// it, and the entry tables' cells of that category are made from this list too). A new category
// is its tables' data plus one line here.
struct QXScaleCategory {
    const char* key;
    const char* popUpClassName;
};
inline constexpr QXScaleCategory QXScaleCategories[] = {
    {QXScaleHeatKey, "QXHeatPopUpButton"},
    {QXScaleMassKey, "QXMassPopUpButton"},
    {QXScaleMolesKey, "QXMolesPopUpButton"},
    {QXScaleMassMolesKey, "QXMassMolesPopUpButton"},
    {QXScalePressureKey, "QXPressurePopUpButton"},
    {QXScaleSpecificHeatKey, "QXSpecificHeatPopUpButton"},
    {QXScaleTemperatureKey, "QXTemperaturePopUpButton"},
    {QXScaleTemperatureChangeKey, "QXTemperatureChangePopUpButton"},
    {QXScaleVolumeKey, "QXVolumePopUpButton"},
};

// A scale whose name ends in this (case-sensitive) measures an amount of substance.
inline constexpr const char* QXScalePopUpButtonMolesSuffix = "moles";
