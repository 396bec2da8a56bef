// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes every widget class of the form blocks creatable from forms: QXExpressionTextField,
// QXScalePopUpButton, the pop-up of every category of QXScaleCategories under its class name, and
// the entry table view VKTableView. Call once on the main thread before forms load.
void registerFormBlockWidgets();
