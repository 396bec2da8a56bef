// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/alert.h"

#include "support/test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Alert, BeepsAreCountedFromAnyThread)
{
    const int before = platform::beepCount();
    platform::beep();
    std::thread([] { platform::beep(); }).join();
    EXPECT_EQ(platform::beepCount(), before + 2);
    // The worker's sound is played on the main thread.
    QCoreApplication::processEvents();
}

}  // namespace
