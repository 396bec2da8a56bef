// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the periodic table's widgets creatable from forms (QXPeriodicTableMatrix) and its
// grid visible to assistive technology. Call once on the main thread before forms load.
void registerPeriodicWidgets();
