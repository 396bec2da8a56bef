// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/drawing_caches.h"

#include "platform/freed_memory.h"
#include "platform/main_thread.h"

#include <QCoreApplication>
#include <QFont>
#include <QPixmapCache>
#include <QTimer>

namespace platform {

void giveBackDrawingCaches()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QPixmapCache::clear();
    // The main thread's font cache: fonts in use keep their description and find their engines
    // again, as after a change of the installed fonts.
    QFont::cleanup();
    returnFreedMemory();
    // What leaves the screen uncovers another window, which paints itself anew; the memory that
    // painting took and let go of goes back once the screen has settled.
    static QTimer* settled = [] {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, [] { returnFreedMemory(); });
        return timer;
    }();
    settled->start();
}

}  // namespace platform
