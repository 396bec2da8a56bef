// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace platform {

// The system alert sound; safe from any thread.
void beep();

// How many alerts this process has sounded (or, without a GUI application, been asked for), so
// tests can observe refusals. An alert asked for on another thread counts once the main thread
// has sounded it.
int beepCount();

// The red frame that marks a control whose entry was refused, drawn over the control from its
// paintEvent(); main thread only.
void drawRefusalMark(QWidget& control);

}  // namespace platform
