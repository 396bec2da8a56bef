// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QLabel;
class QPalette;

// The colour of a warning's text on palette: a crimson as light or as dark as the palette's own
// text, so it reads on the window's background wherever that text does (a light theme gets a
// dark red, a dark theme a light one).
QColor warningTextColor(const QPalette& palette);

// Shows label's text in the warning colour of the palette around it, now and after every change
// of that palette (a theme switched while the program runs).
void showAsWarning(QLabel& label);
