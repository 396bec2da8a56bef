// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells ThreadSanitizer about an ordering between threads that it cannot see for itself,
// because the synchronisation happens inside a library it does not instrument (Qt's event
// queue and semaphores). Everything one thread did before release(token) is ordered before
// what another thread does after a later acquire(token). Without ThreadSanitizer both are
// empty and cost nothing.

#if defined(__SANITIZE_THREAD__)
#define QUELLIVAR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUELLIVAR_THREAD_SANITIZER 1
#endif
#endif

#ifdef QUELLIVAR_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace platform::thread_sanitizer {

inline void release([[maybe_unused]] void* token)
{
#ifdef QUELLIVAR_THREAD_SANITIZER
    __tsan_release(token);
#endif
}

inline void acquire([[maybe_unused]] void* token)
{
#ifdef QUELLIVAR_THREAD_SANITIZER
    __tsan_acquire(token);
#endif
}

}  // namespace platform::thread_sanitizer
