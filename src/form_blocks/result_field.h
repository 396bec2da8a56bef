// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// Gives a field that shows an answer the look of one: it takes no typing, the tab key passes it
// and its background is the window's, but its text can still be selected and copied.
void showAsResult(QLineEdit& field);
