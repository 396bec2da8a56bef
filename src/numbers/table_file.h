// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {
class Bundle;
}

// One property-list table of a bundle, as read: its path (empty when the bundle has no such
// file) and its contents (invalid when missing or unreadable).
struct QXTableFile {
    QString path;
    QVariant contents;
};

// Reads "name.plist" from the bundle. A missing file, or one that cannot be opened or parsed,
// logs one line naming it and the fault; its table is empty.
QXTableFile readTableFile(const platform::Bundle& bundle, const QString& name);

// Logs one line naming the file and the faults of the entries left out; nothing when faults is
// empty.
void logTableFaults(const QString& path, const QStringList& faults);
