// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work that waits for a window's first painted frame.

#include "platform/widgets/first_paint.h"

#include "support/test_support.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks that work handed to afterFirstPaint waits for the window's first frame and then runs
// once. The widget counts its paint events, and the waiting lambda copies that count, which shows
// whether a frame came before it.
class PaintCountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(FirstPaint, RunsOnceAfterTheWindowsFirstFrame)
{
    PaintCountingWidget window;
    window.resize(120, 80);
    int runs = 0;
    int paintsBeforeRun = 0;
    platform::afterFirstPaint(&window, [&] {
        ++runs;
        paintsBeforeRun = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";
    window.show();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return runs > 0; })) << "never ran";
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsBeforeRun, 1);
    // Paints at once, without waiting for the event loop, so a second frame is certain.
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1) << "a later paint ran it again";
}

}  // namespace
