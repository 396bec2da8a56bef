// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;
class QXScalePopUpButtonCell;

// Makes the numeric-entry widgets creatable from forms: QXExpressionTextField, QXScalePopUpButton
// and the pop-up of every category of QXScaleCategories under its class name. Call once on the
// main thread before forms load.
void registerNumberWidgets();

// A table cell choosing a scale of the category (one of QXScaleCategories); nullptr for another.
QXScalePopUpButtonCell* newScalePopUpButtonCellOfCategory(const QString& category, QObject* parent);
