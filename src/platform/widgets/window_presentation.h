// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace platform {

// Shows a window controller's window and brings it in front of the others with the keyboard
// focus, whether it was hidden, behind another window or already in front.
void presentWindow(QWidget& window);

// Lets the keyboard close an auxiliary window the standard ways: the platform's Close key
// (Ctrl+W) anywhere in it, and Escape when no control in it takes the key itself (a field
// that reverts its edit on Escape, an open pop-up).
void closeOnStandardKeys(QWidget& window);

}  // namespace platform
