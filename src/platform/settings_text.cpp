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

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A key or section name: "%XX" and "%UXXXX" stand for characters, "\" for "/".
QString unescapedKey(QStringView text)
{
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
        } else if (c == u'%' && i + 5 < text.size() && text[i + 1] == u'U') {
            key += QChar(char16_t(text.sliced(i + 2, 4).toUShort(nullptr, 16)));
            i += 5;
        } else if (c == u'%' && i + 2 < text.size()) {
            key += QChar(char16_t(text.sliced(i + 1, 2).toUShort(nullptr, 16)));
            i += 2;
        } else {
            key += c;
        }
    }
    return key;
}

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
    finish();
    return items;
}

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
        if (!list && first.startsWith(QLatin1String("@ByteArray(")) && first.endsWith(u')'))
            return QVariant(first.sliced(11, first.size() - 12).toLatin1());
        *kind = first.left(first.indexOf(u'(')).left(20);
        return std::nullopt;
    }
    for (QString& item : items.sliced(1)) {
        if (item.startsWith(QStringLiteral("@@")))
            item.remove(0, 1);
    }
    return list ? QVariant(items) : QVariant(first);
}

bool readSettingsFile(QIODevice& device, QSettings::SettingsMap& map)
{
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
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data);
    if (decoder.hasError() || text.contains(QChar(0))) {
        result.fault = QStringLiteral("it is not text (it holds bytes that are not UTF-8)");
        return result;
    }
    QString section;
    qsizetype lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = unescapedKey(line.sliced(1, line.size() - 2).trimmed());
            if (section == QLatin1String("General"))
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals > 0 ? unescapedKey(line.left(equals).trimmed()) : QString();
        if (key.isEmpty()) {
            result.fault = QStringLiteral("line %1 is neither a [section] heading nor a key=value line").arg(lineNumber);
            result.values.clear();
            return result;
        }
        const QString fullKey = section.isEmpty() ? key : section + u'/' + key;
        bool list = false;
        const QStringList items = unescapedItems(line.sliced(equals + 1), &list);
        QString kind;
        if (const std::optional<QVariant> value = valueOf(items, list, &kind)) {
            result.values.insert(fullKey, *value);
        } else {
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
    QMap<QString, QStringList> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = slash <= 0 ? QStringLiteral("General") : it.key().left(slash);
        const QString key = slash <= 0 ? it.key() : it.key().sliced(slash + 1);
        sections[section].append(escapedKey(key) + u'=' + valueText(it.value()));
    }
    QString text;
    const auto write = [&text](const QString& section, const QStringList& lines) {
        if (!text.isEmpty())
            text += u'\n';
        text += u'[' + (section == QLatin1String("General") ? section : escapedKey(section)) + QStringLiteral("]\n");
        for (const QString& line : lines)
            text += line + u'\n';
    };
    if (sections.contains(QStringLiteral("General")))
        write(QStringLiteral("General"), sections.take(QStringLiteral("General")));
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        write(it.key(), it.value());
    return text.toUtf8();
}

QSettings::Format settingsTextFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readSettingsFile, writeSettingsFile, Qt::CaseSensitive);
    return format;
}

}  // namespace platform
