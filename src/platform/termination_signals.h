// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// From now on a request to end the process (SIGTERM, as a logout or a shutdown sends it; SIGHUP;
// SIGINT) ends the event loop as Quit does, so everything that is saved at quit is saved. The
// signal handler only writes a byte to a pipe; the main thread reads it through a socket
// notifier. Call once, on the main thread, after the application object exists.
void quitOnTerminationSignals();

}  // namespace platform
