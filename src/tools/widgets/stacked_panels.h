// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Gives the label column of panels that stand one above the other in a form (group boxes with a
// grid, in the same column and span of their parent's grid) one width, the widest label's, so
// their fields start at the same place whatever the length of each panel's labels.
void lineUpStackedPanels(QWidget& form);
