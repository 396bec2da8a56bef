// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QSizeF>

// Gives the window's content (its central widget) the new size, keeping the content's top-left
// corner fixed on screen; the window grows or shrinks to the right and downwards. With a
// duration above zero the change is animated, and the call returns once the animation has
// finished (user input waits meanwhile).
void resizeToSize(QMainWindow& window, const QSizeF& size, int animationMilliseconds = 180);
