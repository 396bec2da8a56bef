// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/drawing_caches.h"

#include "platform/freed_memory.h"
#include "platform/main_thread.h"

#include <QFont>
#include <QPixmapCache>

namespace platform {

void giveBackDrawingCaches()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QPixmapCache::clear();
    // The main thread's font cache: fonts in use keep their description and find their engines
    // again, as after a change of the installed fonts.
    QFont::cleanup();
    returnFreedMemory();
}

}  // namespace platform
