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
    static StringTable read(const QString& path);
    static StringTable parse(const QByteArray& data);

    bool contains(const QString& key) const { return m_entries.contains(key); }
    QString value(const QString& key) const { return m_entries.value(key); }
    qsizetype size() const { return m_entries.size(); }

private:
    QHash<QString, QString> m_entries;
};

}  // namespace platform
