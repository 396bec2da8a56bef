// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// The system alert sound; safe from any thread.
void beep();

// How many times beep() was called in this process, so tests can observe refusals.
int beepCount();

}  // namespace platform
