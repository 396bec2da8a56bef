// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The shipped resource bundle, made the main bundle before any test of the executable runs.
namespace shipped_bundle {

// A property list of the shipped bundle read whole ("Scales", "Conversions"); empty when missing.
QVariantMap propertyList(const QString& name);

// The scale names of a category's menu in the shipped Scales table, separators left out.
QStringList scaleNames(const QString& category);

}  // namespace shipped_bundle
