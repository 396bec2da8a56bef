// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// Writes one message to the program's log (Qt's warning channel), exactly as given.
void log(const QString& message);

// The one form of a fault in a file the program reads or writes (resources, settings):
// "<file>: <what is wrong>; <what the program does instead>." The same fault of the same file
// is logged once per process, however often the file is read.
void logFileFault(const QString& file, const QString& problem, const QString& consequence);

// A resource the bundle lacks: "<folder>/<name>: the file is missing; <consequence>."
void logMissingResource(const QString& bundleDirectory, const QString& fileName, const QString& consequence);

}  // namespace platform
