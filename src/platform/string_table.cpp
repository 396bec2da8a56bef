#include "platform/string_table.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace platform {

namespace {

// UTF-8 unless a byte-order mark says UTF-16; the mark itself is dropped by the decoder.
QString decode(const QByteArray& data)
{
    auto encoding = QStringConverter::Utf8;
    if (data.startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (data.startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    QStringDecoder decoder(encoding);
    return decoder.decode(data);
}

bool isUnquotedChar(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')
           || c == QLatin1Char('.') || c == QLatin1Char('-');
}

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

    QHash<QString, QString> entries()
    {
        QHash<QString, QString> entries;
        while (skipSpaceAndComments() && !atEnd()) {
            const std::optional<QString> key = readString();
            if (!key || !skipSpaceAndComments() || atEnd())
                break;
            QString value;
            if (peek() == QLatin1Char(';')) {
                // A lone key translates to itself.
                value = *key;
            } else {
                if (peek() != QLatin1Char('='))
                    break;
                ++m_pos;
                if (!skipSpaceAndComments() || atEnd())
                    break;
                const std::optional<QString> read = readString();
                if (!read || !skipSpaceAndComments() || atEnd() || peek() != QLatin1Char(';'))
                    break;
                value = *read;
            }
            ++m_pos;
            entries.insert(*key, value);
        }
        return entries;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const
    {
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

    const QString& m_text;
    qsizetype m_pos = 0;
};

}  // namespace

StringTable StringTable::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

StringTable StringTable::parse(const QByteArray& data)
{
    StringTable table;
    const QString text = decode(data);
    table.m_entries = Parser(text).entries();
    return table;
}

}  // namespace platform
