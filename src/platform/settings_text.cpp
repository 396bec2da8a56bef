// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings_text.h"

#include "platform/log.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <optional>

namespace platform {

namespace {

// Converts settings between a map of keys and values and a text of sections and key=value lines,
// and plugs both directions into QSettings as a custom format. Reading decodes the whole text,
// splits it into lines, and takes keys through unescapedKey and values through unescapedItems and
// then valueOf. Writing groups keys into sections by their first part and takes them through
// escapedKey and valueText. The two directions depend on each other's escaping rules, so a change
// to one needs its match in the other. A fault discards the whole result, whereas a refused value
// costs only its own key.
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A key or section name: "%XX" and "%UXXXX" stand for characters, "\\" for "/"; a "%" that
// starts neither is itself.
QString unescapedKey(QStringView text)
{
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
            continue;
        }
        if (c == u'%') {
            const bool wide = i + 1 < text.size() && text[i + 1] == u'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype start = i + (wide ? 2 : 1);
            // False when too few characters are left, so a "%" near the end is kept as itself.
            // Otherwise "%2F" gives the character 0x2F and "%U4E2D" gives 0x4E2D.
            bool ok = start + digits <= text.size();
            const ushort code = ok ? text.sliced(start, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                key += QChar(char16_t(code));
                i = start + digits - 1;
                continue;
            }
        }
        key += c;
    }
    return key;
}

// The inverse of unescapedKey: a space becomes "%20" and U+4E2D becomes "%U4E2D". Since "=", "[",
// ";" and "#" are escaped too, a written key cannot be taken for a heading or a comment, and the
// first "=" on its line is the separator. A literal backslash becomes "%5C", which keeps it apart
// from the "\" that stands for "/".
QString escapedKey(QStringView key)
{
    QString text;
    for (const QChar c : key) {
        if (c == u'/')
            text += u'\\';
        else if (c.isLetterOrNumber() && c.unicode() < 0x80)
            text += c;
        else if (c == u'_' || c == u'-' || c == u'.')
            text += c;
        else if (c.unicode() <= 0xFF)
            text += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            text += QStringLiteral("%U%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

// The items of a value: quoted parts keep their spaces, "\" escapes a character (\n, \t, \r,
// \", \\, \xHH…, \ooo), an unquoted "," separates items and an unquoted ";" ends the value.
// `list` tells whether a comma was seen.
QStringList unescapedItems(QStringView text, bool* list)
{
    QStringList items;
    QString item;
    qsizetype significant = 0;  // the item's length up to its last quoted or non-space character
    bool quoted = false;
    *list = false;
    const auto finish = [&] {
        // Cuts unquoted spaces after the item: for "a , b" the first item is collected as "a "
        // with significant at 1, and yields "a".
        items.append(item.left(significant));
        item.clear();
        significant = 0;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            significant = item.size();
            continue;
        }
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            if (next == u'x' || (next >= u'0' && next <= u'7')) {
                const bool hex = next == u'x';
                qsizetype end = hex ? i + 1 : i;
                // Takes as many digits as follow, with no fixed width, so "\x1b" is one character.
                // escapedItem depends on this when a hex digit comes after an escape.
                while (end < text.size() && (hex ? isHexDigit(text[end]) : text[end] >= u'0' && text[end] <= u'7'))
                    ++end;
                const QStringView digits = text.sliced(hex ? i + 1 : i, end - (hex ? i + 1 : i));
                item += QChar(char16_t(digits.toUInt(nullptr, hex ? 16 : 8) & 0xFFFF));
                i = end - 1;
            } else {
                switch (next.unicode()) {
                case u'n': item += u'\n'; break;
                case u'r': item += u'\r'; break;
                case u't': item += u'\t'; break;
                case u'a': item += u'\a'; break;
                case u'b': item += u'\b'; break;
                case u'f': item += u'\f'; break;
                case u'v': item += u'\v'; break;
                default: item += next; break;
                }
            }
            significant = item.size();
            continue;
        }
        if (!quoted && c == u';')
            break;
        if (!quoted && c == u',') {
            *list = true;
            finish();
            continue;
        }
        if (!quoted && c.isSpace() && item.isEmpty())
            continue;  // spaces before an item
        item += c;
        if (quoted || !c.isSpace())
            significant = item.size();
    }
    // Runs even for an empty text, so there is at least one item, which valueOf needs for
    // items.first(). The text "a," gives "a" and an empty item.
    finish();
    return items;
}

// Quotes are added where reading would otherwise lose something: around an empty item, a space at
// either end, or a comma or semicolon, which would split or end the value.
QString escapedItem(const QString& item)
{
    QString text;
    bool needsQuotes = item.isEmpty() || item.front().isSpace() || item.back().isSpace();
    bool escapeHexDigit = false;
    if (item.startsWith(u'@'))
        text += u'@';  // "@@" keeps a leading "@" from reading as a kind of value
    for (const QChar c : item) {
        const bool hexDigit = isHexDigit(c);
        if (c == u'\\' || c == u'"') {
            text += u'\\';
            text += c;
        } else if (c == u'\n') {
            text += QStringLiteral("\\n");
        } else if (c == u'\r') {
            text += QStringLiteral("\\r");
        } else if (c == u'\t') {
            text += QStringLiteral("\\t");
        } else if (c.unicode() < 0x20 || (escapeHexDigit && hexDigit)) {
            // After a hex escape a following hex digit has to be escaped as well: U+0001 and then
            // "b" is written "\x1\x62", because "\x1b" would read as the single character 0x1B.
            // The flag stays set through such digits and is cleared by the first character written
            // another way.
            text += QStringLiteral("\\x%1").arg(c.unicode(), 0, 16);
            escapeHexDigit = true;
            continue;
        } else {
            needsQuotes = needsQuotes || c == u',' || c == u';';
            text += c;
        }
        escapeHexDigit = false;
    }
    return needsQuotes ? u'"' + text + u'"' : text;
}

// The text carries no type: the boolean true becomes "true" and the number 5 becomes "5", and both
// are read back as strings. An empty list becomes empty text.
QString valueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QString& item : value.toStringList())
            items.append(escapedItem(item));
        return items.join(QStringLiteral(", "));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return escapedItem(QString::fromUtf8(value.toByteArray()));
    default:
        return escapedItem(value.toString());
    }
}

// A value's items read as the program takes them: "@@" for a leading "@", "@Invalid()" (what
// older versions wrote for an empty list) as nothing, "@ByteArray(…)" as its bytes; any other
// "@Kind(…)" is refused, since decoding it would trust lengths the file gives.
std::optional<QVariant> valueOf(QStringList items, bool list, QString* kind)
{
    QString& first = items.first();
    if (first.startsWith(QStringLiteral("@@"))) {
        first.remove(0, 1);
    } else if (first.startsWith(u'@')) {
        if (!list && first == QLatin1String("@Invalid()"))
            return QVariant(QString());
        // The prefix has 11 characters and the closing bracket is one more: "@ByteArray(ab)" has
        // 14, so 2 are taken from position 11. toLatin1 turns characters up to 0xFF back into the
        // bytes of the same number.
        if (!list && first.startsWith(QLatin1String("@ByteArray(")) && first.endsWith(u')'))
            return QVariant(first.sliced(11, first.size() - 12).toLatin1());
        *kind = first.left(first.indexOf(u'(')).left(20);
        return std::nullopt;
    }
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (items.at(i).startsWith(QStringLiteral("@@")))
            items[i].remove(0, 1);
    }
    return list ? QVariant(items) : QVariant(first);
}

bool readSettingsFile(QIODevice& device, QSettings::SettingsMap& map)
{
    // On a fault the read fails before map is touched, and QSettings reports a format error.
    const SettingsText text = parseSettingsText(device.readAll());
    if (!text.fault.isEmpty())
        return false;
    const auto* file = qobject_cast<QFile*>(&device);
    for (const QString& refused : text.refusedValues)
        logFileFault(file ? file->fileName() : QString(), refused, QStringLiteral("its default is used"));
    map = text.values;
    return true;
}

bool writeSettingsFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    const QByteArray text = settingsTextFor(map);
    return device.write(text) == text.size();
}

}  // namespace

SettingsText parseSettingsText(const QByteArray& data)
{
    SettingsText result;
    // Stateless makes a character cut off at the end of the data count as an error instead of
    // waiting for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (decoder.hasError() || text.contains(QChar(0))) {
        result.fault = QStringLiteral("it is not text (it holds bytes that are not UTF-8)");
        return result;
    }
    QString section;
    qsizetype lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Counted before blank and comment lines are skipped, so a fault names the line as an
        // editor shows it.
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // [General] holds the keys outside every section; a section of that name is
            // written escaped.
            const QStringView name = line.sliced(1, line.size() - 2).trimmed();
            section = name == u"General" ? QString() : unescapedKey(name);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals > 0 ? unescapedKey(line.left(equals).trimmed()) : QString();
        if (key.isEmpty()) {
            result.fault = QStringLiteral("line %1 is neither a [section] heading nor a key=value line").arg(lineNumber);
            result.values.clear();
            return result;
        }
        // As QSettings keeps keys: no empty parts, so "a//b/" is "a/b".
        const QString fullKey = (section + u'/' + key).split(u'/', Qt::SkipEmptyParts).join(u'/');
        if (fullKey.isEmpty()) {
            result.fault = QStringLiteral("line %1 names no key").arg(lineNumber);
            result.values.clear();
            return result;
        }
        bool list = false;
        const QStringList items = unescapedItems(line.sliced(equals + 1), &list);
        QString kind;
        if (const std::optional<QVariant> value = valueOf(items, list, &kind)) {
            result.values.insert(fullKey, *value);
        } else {
            // An earlier value of the same key goes too, so the last line decides even when it is
            // refused.
            result.values.remove(fullKey);
            result.refusedValues.append(
                QStringLiteral("the setting %1 holds a value of the kind %2(…), which is not read").arg(fullKey, kind));
        }
    }
    return result;
}

QByteArray settingsTextFor(const QSettings::SettingsMap& values)
{
    // Keys without a section first (under [General]), then each section's keys.
    QStringList general;
    QMap<QString, QStringList> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Only the first "/" splits: "a/b/c" goes under [a] as "b\c", and unescapedKey turns the
        // "\" back into "/".
        const qsizetype slash = it.key().indexOf(u'/');
        const QString line = escapedKey(slash < 0 ? it.key() : it.key().sliced(slash + 1)) + u'=' + valueText(it.value());
        if (slash < 0)
            general.append(line);
        else
            sections[it.key().left(slash)].append(line);
    }
    QString text;
    const auto write = [&text](const QString& heading, const QStringList& lines) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + heading + QStringLiteral("]\n");
        for (const QString& line : lines)
            text += line + u'\n';
    };
    if (!general.isEmpty())
        write(QStringLiteral("General"), general);
    // A real section named General is written "[%47eneral]", 0x47 being "G". The parser compares
    // the name before unescaping it, so this heading is not mistaken for the one over keys without
    // a section.
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        write(it.key() == QLatin1String("General") ? QStringLiteral("%47eneral") : escapedKey(it.key()), it.value());
    return text.toUtf8();
}

QSettings::Format settingsTextFormat()
{
    // The static local registers the format on the first call, and later calls return that same
    // value.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readSettingsFile, writeSettingsFile, Qt::CaseSensitive);
    return format;
}

}  // namespace platform
