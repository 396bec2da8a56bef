// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the grid's element cells visible to assistive technology: the grid reports one child
// per element cell, a button named like "Iron, 26, Fe", and announces the cell the keyboard is
// on. Installed by registerPeriodicWidgets().
void installPeriodicTableAccessibility();
