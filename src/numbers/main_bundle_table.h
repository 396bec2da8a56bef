// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/log.h"

#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// A table read once from the main bundle and kept for the life of the process, bound to the
// bundle it was read from. Two slips would otherwise go unseen: a table asked for before the
// main bundle is known (no application object yet and none set) would be cached empty for
// good, so it is handed out empty without being kept; and a main bundle replaced after the
// table was read would be silently ignored, so that logs one line naming both folders.
template <typename Table>
class QXMainBundleTable {
public:
    using Reader = Table (*)(const platform::Bundle&);

    // files names what the table is read from, for the log ("Scales.plist").
    QXMainBundleTable(const char* files, Reader reader) : m_files(files), m_reader(reader) {}

    QXMainBundleTable(const QXMainBundleTable&) = delete;
    QXMainBundleTable& operator=(const QXMainBundleTable&) = delete;

    // The table; the reference stays valid for the life of the process.
    const Table& table()
    {
        const platform::Bundle bundle = platform::Bundle::mainBundle();
        std::lock_guard lock(m_mutex);
        if (bundle.directory().isEmpty()) {
            if (!m_warnedUnbound) {
                m_warnedUnbound = true;
                platform::log(QStringLiteral("%1 asked for before the main bundle is known; "
                                             "it reads as empty until then")
                                  .arg(QLatin1StringView(m_files)));
            }
            return m_empty;
        }
        const QString key = bundleKey(bundle);
        if (!m_table) {
            m_table.emplace(m_reader(bundle));
            m_readFrom = key;
            m_reported = key;
        } else if (key != m_readFrom && key != m_reported) {
            m_reported = key;  // once per change, not on every use
            platform::log(QStringLiteral("%1 was read from the bundle %2 and is kept; the main "
                                         "bundle changed to %3 afterwards")
                              .arg(QLatin1StringView(m_files), m_readFrom, key));
        }
        return *m_table;
    }

private:
    static QString bundleKey(const platform::Bundle& bundle)
    {
        return bundle.directory() + QStringLiteral(" (") + bundle.languages().join(u',') + u')';
    }

    const char* m_files;
    Reader m_reader;
    std::mutex m_mutex;
    std::optional<Table> m_table;
    const Table m_empty{};
    QString m_readFrom;  // the bundle the kept table was read from
    QString m_reported;  // the last bundle whose change was logged
    bool m_warnedUnbound = false;
};
