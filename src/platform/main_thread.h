// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>

class QThreadPool;

namespace platform {

enum class HandOff { DontWait, Wait };

// Queues work on the main (GUI) thread's event loop; hand-offs run in the order queued.
// HandOff::Wait blocks until the work has run; called on the main thread itself it runs
// the work at once instead of waiting on itself.
void performOnMainThread(std::function<void()> work, HandOff mode = HandOff::DontWait);

// Starts work on one of pool's threads (queued behind the pool's other work). Whatever the caller
// did before is ordered before the work, for ThreadSanitizer too, which cannot see into the
// pool's queue.
void startInPool(QThreadPool& pool, std::function<void()> work);

bool isMainThread();

// Ends the program with a message naming `where` when called off the main thread. Widgets
// may only be made, changed and destroyed there; this check stays on in every build type.
void assertMainThread(const char* where);

// Deletes an object on the main thread: at once when called there, else handed over without
// waiting (the main thread may itself be waiting for the caller to end). For objects that own
// widgets but may lose their last reference on a worker thread.
template <class T>
void deleteOnMainThread(T* object)
{
    if (object == nullptr)
        return;
    if (isMainThread())
        delete object;
    else
        performOnMainThread([object] { delete object; });
}

// A deleter for smart pointers whose last owner may be a worker thread.
struct MainThreadDeleter {
    template <class T>
    void operator()(T* object) const
    {
        deleteOnMainThread(object);
    }
};

}  // namespace platform

// Fails loudly, in every build, when the enclosing function runs off the main thread.
#define QUELLIVAR_ASSERT_MAIN_THREAD() ::platform::assertMainThread(Q_FUNC_INFO)
