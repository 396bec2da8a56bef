// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/log.h"

#include <QDebug>
#include <QDir>
#include <QMutex>
#include <QSet>

namespace platform {

// Writes messages to Qt's warning channel and lets a given file fault through once, by remembering
// finished lines in a set shared by all threads.
void log(const QString& message)
{
    qWarning().noquote() << message;
}

void logFileFault(const QString& file, const QString& problem, const QString& consequence)
{
    static QMutex mutex;
    static QSet<QString> logged;
    // One arg() call fills all three places together, so a "%2" inside a file name stays as it is.
    const QString line = QStringLiteral("%1: %2; %3.").arg(file, problem, consequence);
    {
        // Covers the set only; the message is written after the lock is released.
        QMutexLocker lock(&mutex);
        if (logged.contains(line))
            return;
        logged.insert(line);
    }
    log(line);
}

void logMissingResource(const QString& bundleDirectory, const QString& fileName, const QString& consequence)
{
    logFileFault(QDir(bundleDirectory).filePath(fileName), QStringLiteral("the file is missing"), consequence);
}

}  // namespace platform
