// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/string_table.h"

#include "platform/log.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace platform {

namespace {

// UTF-8 unless a byte-order mark says UTF-16; the mark itself is dropped by the decoder.
QStringConverter::Encoding encodingOf(const QByteArray& data)
{
    // Data without either mark falls through to UTF-8, so an unmarked file always has an encoding
    // to try.
    if (data.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (data.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

// Words the tail of the fault message. The count is the size of the hash, so a key written twice
// before the fault counts once.
QString keptEntries(qsizetype count)
{
    if (count == 0)
        return QStringLiteral("no entry precedes it");
    if (count == 1)
        return QStringLiteral("the 1 entry before it is kept");
    return QStringLiteral("the %1 entries before it are kept").arg(count);
}

// Decides which characters may stand in a word without quotes. Only ASCII letters, digits and
// three signs pass, so an accented letter ends the word and the entry then fails unless the text
// was quoted.
bool isUnquotedChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
           || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// Gives 0 to 15, or -1 for anything that is not a hex digit, which is how readHexUnit notices the
// end of an escape. For 'c' the result is 2 + 10 = 12.
int hexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Reads the entries one token at a time; every read either advances or reports a fault,
// so malformed text ends the parse instead of looping.
class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    // Each turn of the loop takes one entry: a key, optionally "=" and a value, then ";". The
    // semicolon is required even for the last entry, so "a = b" at the end of the text is a fault
    // and is not kept. The position is not reset, so call this once per parser.
    QHash<QString, QString> entries()
    {
        QHash<QString, QString> entries;
        while (true) {
            if (!skipSpaceAndComments()) {
                m_entryStart = m_pos;  // the comment that never ends
                return fail(entries);
            }
            // Between entries is the one place where the end of the text is no fault.
            if (atEnd())
                return entries;
            // Set after the blanks are skipped, so a fault is reported at the line where its entry
            // begins, even when the text goes wrong some lines later.
            m_entryStart = m_pos;
            const std::optional<QString> key = readString();
            if (!key || !skipSpaceAndComments() || atEnd())
                return fail(entries);
            QString value;
            if (peek() == QLatin1Char(';')) {
                // A lone key translates to itself.
                value = *key;
            } else {
                if (peek() != QLatin1Char('='))
                    return fail(entries);
                ++m_pos;
                if (!skipSpaceAndComments() || atEnd())
                    return fail(entries);
                const std::optional<QString> read = readString();
                if (!read || !skipSpaceAndComments() || atEnd() || peek() != QLatin1Char(';'))
                    return fail(entries);
                value = *read;
            }
            ++m_pos;
            // A repeated key replaces the earlier one: "a = 1; a = 2;" leaves 2.
            entries.insert(*key, value);
        }
    }

    // Line (from 1) of the entry that ended the parse; 0 when the whole text was read.
    qsizetype faultLine() const { return m_faultLine; }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
        // Past the end this gives a null character, which equals none of the characters tested
        // for, so callers can look ahead without a bounds check.
        return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar();
    }

    // False when a block comment never ends.
    bool skipSpaceAndComments()
    {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('/')) {
                // The line break itself stays for the next turn, which skips it as white space. A
                // line comment may also end with the text.
                while (!atEnd() && peek() != QLatin1Char('\n') && peek() != QLatin1Char('\r'))
                    ++m_pos;
            } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('*')) {
                const qsizetype end = m_text.indexOf(QLatin1String("*/"), m_pos + 2);
                if (end < 0)
                    return false;
                m_pos = end + 2;
            } else {
                return true;
            }
        }
        return true;
    }

    // An unquoted word needs at least one character, while a quoted string may be empty. Nothing
    // readable at this position gives nullopt, which the caller turns into a fault.
    std::optional<QString> readString()
    {
        if (peek() == QLatin1Char('"'))
            return readQuoted();
        const qsizetype start = m_pos;
        while (!atEnd() && isUnquotedChar(peek()))
            ++m_pos;
        if (m_pos == start)
            return std::nullopt;
        return m_text.mid(start, m_pos - start);
    }

    // Expects the position on the opening quote and leaves it behind the closing one. Line breaks
    // inside the quotes become part of the string. Text that ends before the closing quote, or
    // right after a backslash, gives nullopt.
    std::optional<QString> readQuoted()
    {
        ++m_pos;  // opening quote
        QString result;
        while (!atEnd()) {
            const QChar c = m_text.at(m_pos++);
            if (c == QLatin1Char('"'))
                return result;
            if (c != QLatin1Char('\\')) {
                result.append(c);
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const QChar escaped = m_text.at(m_pos++);
            switch (escaped.unicode()) {
            case 'n': result.append(QLatin1Char('\n')); break;
            case 't': result.append(QLatin1Char('\t')); break;
            case 'r': result.append(QLatin1Char('\r')); break;
            case 'U':
            case 'u': {
                const std::optional<char16_t> unit = readHexUnit();
                if (!unit)
                    return std::nullopt;
                // The escape names one UTF-16 unit, so a character beyond U+FFFF takes two escapes
                // in a row, whose units form a surrogate pair in the result.
                result.append(QChar(*unit));
                break;
            }
            default:
                // \" and \\ and any other escaped character stand for themselves.
                result.append(escaped);
            }
        }
        return std::nullopt;
    }

    // One to four hex digits after \U.
    std::optional<char16_t> readHexUnit()
    {
        char16_t unit = 0;
        int digits = 0;
        // Stops at the fourth digit or the first other character, which stays in the text: \U41g
        // gives 4 * 16 + 1 = 65, the letter A, followed by a plain g. Four digits reach at most
        // 0xFFFF, so the unit cannot overflow.
        while (digits < 4 && !atEnd()) {
            const int digit = hexValue(peek());
            if (digit < 0)
                break;
            unit = static_cast<char16_t>(unit * 16 + digit);
            ++digits;
            ++m_pos;
        }
        if (digits == 0)
            return std::nullopt;
        return unit;
    }

    QHash<QString, QString> fail(const QHash<QString, QString>& entries)
    {
        m_faultLine = 1 + QStringView(m_text).left(m_entryStart).count(QLatin1Char('\n'));
        return entries;
    }

    // A reference, so the text must outlive the parser; parse() holds it in a local for that
    // reason.
    const QString& m_text;
    qsizetype m_pos = 0;
    qsizetype m_entryStart = 0;
    qsizetype m_faultLine = 0;
};

}  // namespace

StringTable StringTable::read(const QString& path)
{
    // Tested apart from opening, so that a missing file stays out of the log.
    if (!QFileInfo::exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logFileFault(path, QStringLiteral("it cannot be opened (%1)").arg(file.errorString()),
                     QStringLiteral("its texts are shown untranslated"));
        return {};
    }
    // A fault does not discard the table: the entries read before it are still returned.
    QString fault;
    StringTable table = parse(file.readAll(), &fault);
    if (!fault.isEmpty())
        logFileFault(path, fault, QStringLiteral("texts it lacks are shown untranslated"));
    return table;
}

StringTable StringTable::parse(const QByteArray& data, QString* fault)
{
    StringTable table;
    const QStringConverter::Encoding encoding = encodingOf(data);
    QStringDecoder decoder(encoding);
    // Invalid bytes do not stop the decoding, so the entries are parsed all the same. The
    // decoder's error state is known only after this call, which is why it is asked further down.
    const QString text = decoder.decode(data);
    Parser parser(text);
    table.m_entries = parser.entries();
    if (fault) {
        // Bad encoding and a malformed entry can occur together, and both are then named in one
        // message.
        QStringList problems;
        if (decoder.hasError())
            problems << QStringLiteral("the text is not valid %1")
                            .arg(QLatin1String(QStringConverter::nameForEncoding(encoding)));
        if (parser.faultLine() > 0)
            problems << QStringLiteral("malformed entry on line %1; %2")
                            .arg(parser.faultLine())
                            .arg(keptEntries(table.m_entries.size()));
        *fault = problems.join(QStringLiteral("; "));
    }
    return table;
}

}  // namespace platform
