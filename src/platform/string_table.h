// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace platform {

// A ".strings" table: lines of "key" = "value"; with C and C++ comments, escapes
// (\" \\ \n \t \r \Uhhhh), in UTF-8 or UTF-16 with a byte-order mark. Reading stops at the first
// malformed entry and keeps what came before it.
class StringTable {
public:
    StringTable() = default;
    // A missing file is an empty table; one that cannot be opened or is damaged is logged.
    static StringTable read(const QString& path);
    // `fault`, when given, receives what is wrong with the text (empty when nothing is).
    static StringTable parse(const QByteArray& data, QString* fault = nullptr);

    bool contains(const QString& key) const { return m_entries.contains(key); }
    QString value(const QString& key) const { return m_entries.value(key); }
    qsizetype size() const { return m_entries.size(); }

private:
    QHash<QString, QString> m_entries;
};

}  // namespace platform
