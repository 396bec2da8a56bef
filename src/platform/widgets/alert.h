#pragma once

namespace platform {

// The system alert sound; safe from any thread.
void beep();

// How many times beep() was called in this process, so tests can observe refusals.
int beepCount();

}  // namespace platform
