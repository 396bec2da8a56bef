// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;
class QXScalePopUpButtonCell;

// A table cell choosing a scale of the category (one of QXScaleCategories); nullptr for another.
QXScalePopUpButtonCell* newScalePopUpButtonCellOfCategory(const QString& category, QObject* parent);
