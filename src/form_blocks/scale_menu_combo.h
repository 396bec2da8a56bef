// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/scale_menus.h"

#include <QComboBox>

// Category of the scale pop-up base classes, which the Scales table never holds.
inline constexpr const char* QXScalePopUpDummyCategory = "Dummy";

// The cached menu of a category; empty for a category the Scales table lacks.
QXScaleMenu scaleMenuForCategory(const QString& category);

// The item a freshly filled pop-up selects: the first that is not a separator, or -1.
int initialScaleMenuIndex(const QXScaleMenu& menu);

// Replaces the combo box's items by the menu's, separators included so that indexes match
// the Scales table, with represented objects and tags in the QXAdditions roles; then selects
// the initial item.
void installScaleMenuInComboBox(QComboBox& comboBox, const QXScaleMenu& menu);
