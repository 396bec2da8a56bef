// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/alert.h"

#include "platform/main_thread.h"

#include <QApplication>

#include <atomic>

namespace platform {

namespace {
std::atomic<int> g_beeps{0};
}

void beep()
{
    ++g_beeps;
    // A program without a GUI application (the command-line tool) has no sound to play.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (isMainThread())
        QApplication::beep();
    else
        performOnMainThread([] { QApplication::beep(); });
}

int beepCount()
{
    return g_beeps.load();
}

}  // namespace platform
