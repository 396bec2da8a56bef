// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Hands the allocator's free memory back to the system, so that what a form or window let go of
// leaves the resident size (glibc keeps freed pages otherwise). Nothing with other allocators.
void returnFreedMemory();

}  // namespace platform
