// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/alert.h"

#include "platform/main_thread.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <atomic>

namespace platform {

namespace {

std::atomic<int> g_beeps{0};

// Counted where the sound is made, so that an alert lost on its way to the main thread shows.
void sound()
{
    ++g_beeps;
    QApplication::beep();
}

}  // namespace

void beep()
{
    // A program without a GUI application (the command-line tool) has no sound to play.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        ++g_beeps;
        return;
    }
    if (isMainThread())
        sound();
    else
        performOnMainThread(&sound);
}

int beepCount()
{
    return g_beeps.load();
}

void drawRefusalMark(QWidget& control)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QPainter painter(&control);
    painter.setPen(QPen(QColor(210, 40, 40), 2));
    painter.drawRect(QRectF(control.rect()).adjusted(1, 1, -1, -1));
}

}  // namespace platform
