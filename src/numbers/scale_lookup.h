// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/scale_menus.h"

#include <QString>

// Finding a scale in a menu by what a user types or pastes: its title ("pounds per square inch
// (psi)"), its scale name ("pounds per square inch") or its symbol ("psi"), the symbol being the
// parenthesised text that ends a title.

// The symbol of a title: the text inside the parentheses that end it ("Btu/(lb·°F)" for
// "British thermal units per pound degree Fahrenheit (Btu/(lb·°F))"); empty when there are none.
QString scaleSymbolOfTitle(const QString& title);

// The item that text names exactly: its title, scale name or symbol, first as written, then
// ignoring case (when that leaves only one item). -1 when no item, or several, fit.
int scaleMenuIndexNamed(const QXScaleMenu& menu, const QString& text);

// The item a user means by typing the beginning of a unit: an item whose symbol is typed exactly,
// else the first, from start onwards and round again, whose title or a word of it begins with the
// typing, else whose symbol begins with it (case is ignored after the exact symbol). -1 for none.
int scaleMenuIndexForTyping(const QXScaleMenu& menu, const QString& typed, int start = 0);
