// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/alert.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Checks that a beep asked for on the main thread counts at once, while a worker's beep stays
// uncounted even after the worker has ended, until the main thread processes its events.
TEST(Alert, AWorkersBeepSoundsOnTheMainThread)
{
    const int before = platform::beepCount();
    platform::beep();
    EXPECT_EQ(platform::beepCount(), before + 1);  // on the main thread at once
    std::thread([] { platform::beep(); }).join();
    EXPECT_EQ(platform::beepCount(), before + 1) << "sounded off the main thread";
    EXPECT_TRUE(test_support::processEventsUntil([&] { return platform::beepCount() == before + 2; }))
        << "the worker's beep never reached the main thread";
}

}  // namespace
