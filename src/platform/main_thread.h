#pragma once

#include <functional>

namespace platform {

enum class HandOff { DontWait, Wait };

// Queues work on the main (GUI) thread's event loop; hand-offs run in the order queued.
// HandOff::Wait blocks until the work has run; called on the main thread itself it runs
// the work at once instead of waiting on itself.
void performOnMainThread(std::function<void()> work, HandOff mode = HandOff::DontWait);

bool isMainThread();

}  // namespace platform
