// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs action once, from the event loop, right after window has painted and flushed its first
// frame: work that the first frame need not wait for (the window icon, tracing) goes there.
void afterFirstPaint(QWidget* window, std::function<void()> action);

}  // namespace platform
