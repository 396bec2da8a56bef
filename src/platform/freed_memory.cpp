// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/freed_memory.h"

// Included before the test of __GLIBC__, which only a C library header defines.
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
