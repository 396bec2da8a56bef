// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Lets go of what Qt keeps to draw faster and can make again when next asked: the style's
// pictures of controls (the pixmap cache) and the fonts' shaped glyphs and outlines (the font
// cache, whose engines Qt loads again on the next text it lays out), then hands the freed memory
// back to the system. For when a form or window has left the screen.
void giveBackDrawingCaches();

}  // namespace platform
