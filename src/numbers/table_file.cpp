// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/table_file.h"

#include "platform/bundle.h"
#include "platform/log.h"
#include "platform/property_list.h"


// Loads a named plist from a bundle and reports what is wrong with it. Callers read the file
// first, check its contents themselves, then pass the faults they found back with the same path to
// be logged as one line.
QXTableFile readTableFile(const platform::Bundle& bundle, const QString& name)
{
    QXTableFile file;
    file.path = bundle.pathForResourceOfType(name, QStringLiteral("plist"));
    if (file.path.isEmpty()) {
        platform::logMissingResource(bundle.directory(), name + QStringLiteral(".plist"),
                                     QStringLiteral("its table is empty"));
        // The path stays empty here, which is the case the "(table)" label below covers.
        return file;
    }
    file.contents = platform::readPropertyListLoggingFaults(file.path, QStringLiteral("its table is empty"));
    return file;
}

void logTableFaults(const QString& path, const QStringList& faults)
{
    if (faults.isEmpty())
        return;
    // A badly damaged file could name hundreds of entries; the first few locate the damage.
    constexpr qsizetype kShown = 3;
    // With 5 faults the line names the first three and ends in "; and 2 more".
    QString text = faults.mid(0, kShown).join(QStringLiteral("; "));
    if (faults.size() > kShown)
        text += QStringLiteral("; and %1 more").arg(faults.size() - kShown);
    platform::logFileFault(path.isEmpty() ? QStringLiteral("(table)") : path, text,
                           QStringLiteral("those entries are left out"));
}
