// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/rich_text.h"

#include "platform/log.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Limits that keep hostile input harmless: nesting beyond kMaximumDepth ends the read, numbers
// saturate, and font sizes stay within what a layout can draw.
constexpr std::size_t kMaximumDepth = 10000;
// Fits an int with either sign, so the parsed number can be narrowed from qint64: \fs99999999999
// reads as 1000000000 before \fs applies its own limit.
constexpr int kMaximumParameter = 1000000000;
// Sizes are counted in half points as \fs gives them, so 24 is 12 pt and the maximum of 3276 is
// 1638 pt.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaximumHalfPoints = 3276;
constexpr int kMaximumUnicodeSkip = 16;

// Windows-1252 for bytes 0x80..0x9F, where it differs from Latin-1. The usual code page is
// read with this table alone (opening the system's converter would load a converter library at
// start-up for the welcome text); it is also the fallback when the system has no converter for
// the document's code page.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Says where a group's text goes: into the document, into the font name being read, or nowhere. In
// a colour table the text is dropped too, but a semicolon there still ends an entry.
enum class Destination { Text, FontTable, ColorTable, Skip };

// Character formatting in force. appendText() compares two of these to decide whether text can
// join the current run, so a new field takes part in that through the defaulted operator==.
struct Character {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;  // -1: the document's default font
    int color = 0;  // 0: the automatic colour
    int halfPoints = kDefaultHalfPoints;
    bool operator==(const Character&) const = default;
};

// What a group can change for itself. openGroup() pushes a copy and closeGroup() drops it, so in
// "{\b x} y" the bold ends with the brace. The destination is inherited the same way, which keeps
// groups nested in a skipped one skipped.
struct GroupState {
    Destination destination = Destination::Text;
    Character character;
    int unicodeSkip = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Destinations whose content is not part of the visible text.
bool isSkippedDestination(std::string_view word)
{
    static constexpr std::string_view skipped[] = {
        "info",       "stylesheet", "pict",        "header",      "headerl",
        "headerr",    "headerf",    "footer",      "footerl",     "footerr",
        "footerf",    "footnote",   "annotation",  "object",      "fldinst",
        "listtable",  "listoverridetable",         "revtbl",      "rsidtbl",
        "generator",  "xmlnstbl",   "themedata",   "colorschememapping",
        "latentstyles", "datastore", "nonshppict", "shpinst",     "filetbl",
        "pgdsctbl",   "falt",       "panose"};
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

std::optional<char16_t> specialCharacter(std::string_view word)
{
    // 0x2028 is the line separator, which breaks the line without starting a new paragraph.
    static constexpr std::pair<std::string_view, char16_t> characters[] = {
        {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},
        {"lquote", 0x2018},    {"rquote", 0x2019},    {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", 0x2003},   {"enspace", 0x2002},
        {"line", 0x2028},      {"tab", u'\t'}};
    for (const auto& [name, character] : characters) {
        if (name == word)
            return character;
    }
    return std::nullopt;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// ASCII only, whatever the locale, so a byte of 0x80 or above ends a control word.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One pass over the bytes with an explicit group stack; every step consumes input, so the
// reader ends on any text, and a fault simply ends it with what was read so far.
class RtfReader {
public:
    // Keeps a reference to rtf and a cursor into document, so both must outlive the reader. Code
    // page 1252 holds until the text names another.
    RtfReader(const QByteArray& rtf, QTextDocument& document)
        : m_data(rtf), m_cursor(&document)
    {
        setCodePage(1252);
    }

    // Text passes through two buffers on its way to the document: high and escaped bytes wait
    // undecoded in m_bytes, and decoded text of one format waits in m_run. Braces, plain
    // characters, control symbols and control words call flushBytes() first, so that waiting bytes
    // are decoded under the state they were read in and the text keeps its order. A missing header
    // is noted as the fault, yet reading goes on.
    void read()
    {
        if (!QByteArray(m_data).trimmed().startsWith("{\\rtf"))
            m_fault = QStringLiteral("it does not begin with {\\rtf, so it is not rich text");
        while (m_pos < m_data.size()) {
            const char c = m_data.at(m_pos);
            if (c == '\\') {
                ++m_pos;
                readControl();
                continue;
            }
            ++m_pos;
            if (c == '{') {
                flushBytes();
                if (!openGroup()) {
                    noteFault(QStringLiteral("its groups nest deeper than %1 levels").arg(kMaximumDepth));
                    break;
                }
            } else if (c == '}') {
                flushBytes();
                if (!closeGroup()) {
                    // closeGroup() leaves the outermost state on the stack, where finish() still
                    // needs it. Whatever follows this brace is not read.
                    m_complete = true;
                    break;
                }
            } else if (c == '\r' || c == '\n' || m_stack.empty() || consumeSkippedCharacter()) {
                continue;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                // Collected rather than decoded at once, since in a multi-byte code page one
                // character may take several bytes.
                m_bytes.append(c);
            } else {
                flushBytes();
                plainCharacter(QChar::fromLatin1(c));
            }
        }
        // After a break for nesting too deep this changes nothing, because noteFault() keeps the
        // first fault.
        if (!m_complete)
            noteFault(QStringLiteral("it ends inside an open group (truncated or unbalanced braces)"));
        finish();
    }

    // What is wrong with the text, if anything; the document holds what was read before it.
    QString fault() const { return m_fault; }

private:
    void noteFault(const QString& fault)
    {
        if (m_fault.isEmpty())
            m_fault = fault;
    }

    // Needs an open group; callers check that m_stack is not empty or run only inside a group.
    GroupState& state() { return m_stack.back(); }

    bool openGroup()
    {
        if (m_stack.size() >= kMaximumDepth)
            return false;
        m_stack.push_back(m_stack.empty() ? GroupState() : m_stack.back());
        m_skipCharacters = 0;
        return true;
    }

    // False when the outermost group closes, which ends the document.
    bool closeGroup()
    {
        m_skipCharacters = 0;
        if (m_stack.size() <= 1)
            return false;
        // Catches an entry without its closing semicolon. It has to come before the pop, as the
        // font's number is part of the group's state.
        if (state().destination == Destination::FontTable)
            commitFontName();
        m_stack.pop_back();
        return true;
    }

    // Characters standing in for the preceding \u character are dropped.
    bool consumeSkippedCharacter()
    {
        if (m_skipCharacters == 0)
            return false;
        --m_skipCharacters;
        return true;
    }

    // Handles what follows a backslash: a hex escape, a symbol of one character, or a word of
    // letters with an optional number. Outside a group the input is consumed without effect.
    void readControl()
    {
        if (m_pos >= m_data.size())
            return;
        const char c = m_data.at(m_pos);
        if (!isLetter(c)) {
            ++m_pos;
            if (c == '\'') {
                // No flushBytes() here, so neighbouring escapes are decoded together: in UTF-8,
                // \'c3\'a9 becomes the single character é.
                readHexByte();
                return;
            }
            flushBytes();
            if (!m_stack.empty() && !consumeSkippedCharacter())
                controlSymbol(c);
            return;
        }
        flushBytes();
        const qsizetype start = m_pos;
        while (m_pos < m_data.size() && isLetter(m_data.at(m_pos)))
            ++m_pos;
        const std::string_view word(m_data.constData() + start, std::size_t(m_pos - start));
        std::optional<int> parameter;
        // A minus sign belongs to the number only if a digit follows; in "\b-x" the hyphen stays
        // in the input and is read as text.
        const bool negative = m_pos + 1 < m_data.size() && m_data.at(m_pos) == '-'
                              && isDigit(m_data.at(m_pos + 1));
        if (negative)
            ++m_pos;
        if (m_pos < m_data.size() && isDigit(m_data.at(m_pos))) {
            qint64 value = 0;
            while (m_pos < m_data.size() && isDigit(m_data.at(m_pos))) {
                value = std::min<qint64>(kMaximumParameter, value * 10 + (m_data.at(m_pos) - '0'));
                ++m_pos;
            }
            parameter = int(negative ? -value : value);
        }
        // One space ends the control word and is part of it; a second space is text.
        if (m_pos < m_data.size() && m_data.at(m_pos) == ' ')
            ++m_pos;
        // Comes before the checks for skipping, since the data has to be jumped over in a skipped
        // group as well; otherwise its bytes would be read as braces and backslashes. A missing or
        // negative length counts as 0, and one that is too long stops at the end of the input.
        if (word == "bin") {
            // Raw binary data of the given length follows; it is never text.
            m_pos += std::clamp<qsizetype>(parameter.value_or(0), 0, m_data.size() - m_pos);
            return;
        }
        if (m_stack.empty() || consumeSkippedCharacter())
            return;
        controlWord(word, parameter);
    }

    void readHexByte()
    {
        if (m_pos + 1 >= m_data.size()) {
            m_pos = m_data.size();  // cut off inside the escape
            return;
        }
        const int high = hexValue(m_data.at(m_pos));
        const int low = hexValue(m_data.at(m_pos + 1));
        // Without two hex digits only the \' is dropped, and what follows is read as ordinary
        // input: \'zz gives "zz".
        if (high < 0 || low < 0)
            return;
        m_pos += 2;
        if (m_stack.empty() || consumeSkippedCharacter())
            return;
        m_bytes.append(static_cast<char>(high * 16 + low));
    }

    // Escaped backslashes and braces are text; '~', '-' and '_' give the no-break space, the soft
    // hyphen and the non-breaking hyphen. Symbols not listed have no effect.
    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            appendText(QString(QLatin1Char(c)));
            break;
        case '~':
            appendText(QString(QChar(0x00A0)));
            break;
        case '-':
            appendText(QString(QChar(0x00AD)));
            break;
        case '_':
            appendText(QString(QChar(0x2011)));
            break;
        case '*':
            // Skips the group whatever word comes next, because controlWord() returns at once for
            // this destination.
            state().destination = Destination::Skip;
            break;
        case '\n':
        case '\r':
            paragraph();
            break;
        default:
            break;
        }
    }

    // Changes the current group's state, the settings of the whole document (code page, default
    // font) or the text. Words not listed do nothing, and their group's text is still read.
    void controlWord(std::string_view word, std::optional<int> parameter)
    {
        GroupState& current = state();
        Character& character = current.character;
        // A word without a number counts as 1, so \b turns bold on and \b0 turns it off. Words
        // that need another default ask parameter themselves.
        const int value = parameter.value_or(1);
        if (current.destination == Destination::Skip)
            return;
        if (word == "fonttbl") {
            current.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            current.destination = Destination::ColorTable;
            m_red = m_green = m_blue = -1;
        } else if (isSkippedDestination(word)) {
            current.destination = Destination::Skip;
        } else if (word == "red" || word == "green" || word == "blue") {
            int& component = word == "red" ? m_red : word == "green" ? m_green : m_blue;
            component = std::clamp(value, 0, 255);
        } else if (word == "f") {
            // Inside the font table this is the number that commitFontName() files the name under;
            // in the text it picks the font. A bare \f gives -1, the default font.
            character.font = std::max(-1, parameter.value_or(-1));
        } else if ((word == "fswiss" || word == "fnil") && current.destination == Destination::FontTable) {
            // A sans-serif (or unspecified) face: the document's own font serves it.
            m_fontIsDocumentDefault = true;
        } else if (word == "deff") {
            m_defaultFont = parameter.value_or(0);
        } else if (word == "ansicpg") {
            setCodePage(parameter.value_or(1252));
        } else if (word == "ansi") {
            setCodePage(1252);
        } else if (word == "mac") {
            setCodePage(10000);
        } else if (word == "pc") {
            setCodePage(437);
        } else if (word == "pca") {
            setCodePage(850);
        } else if (word == "b") {
            character.bold = value != 0;
        } else if (word == "i") {
            character.italic = value != 0;
        } else if (word == "ul") {
            character.underline = value != 0;
        } else if (word == "ulnone") {
            character.underline = false;
        } else if (word == "plain") {
            character = Character();
        } else if (word == "cf") {
            character.color = std::max(0, value);
        } else if (word == "fs") {
            character.halfPoints = value <= 0 ? kDefaultHalfPoints : std::min(value, kMaximumHalfPoints);
        } else if (word == "uc") {
            current.unicodeSkip = std::clamp(value, 0, kMaximumUnicodeSkip);
        } else if (word == "u") {
            // Negative values stand for code units above 32767.
            int code = parameter.value_or(0);
            if (code < 0)
                code += 65536;
            if (code > 0 && code <= 0x10FFFF) {
                const char32_t unit = char32_t(code);
                appendText(QString::fromUcs4(&unit, 1));
            }
            m_skipCharacters = current.unicodeSkip;
        } else if (word == "par" || word == "sect" || word == "page") {
            paragraph();
        } else if (word == "pard") {
            // Alignment is the one paragraph property kept here, so it is all there is to reset.
            current.alignment = Qt::AlignLeft;
        } else if (word == "ql") {
            current.alignment = Qt::AlignLeft;
        } else if (word == "qc") {
            current.alignment = Qt::AlignHCenter;
        } else if (word == "qr") {
            current.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            current.alignment = Qt::AlignJustify;
        } else if (const std::optional<char16_t> special = specialCharacter(word)) {
            appendText(QString(QChar(*special)));
        }
    }

    // Bytes already waiting are not affected, because readControl() flushes them before it carries
    // out a control word.
    void setCodePage(int codePage)
    {
        m_codePage1252 = codePage == 1252;
        if (m_codePage1252)
            return;
        QByteArray name;
        if (codePage == 10000)
            name = "macintosh";
        else if (codePage == 65001)
            name = "UTF-8";
        else if (codePage == 437 || codePage == 850)
            name = "IBM" + QByteArray::number(codePage);
        else
            name = "windows-" + QByteArray::number(codePage);
        m_decoder = QStringDecoder(name.constData());
        // If no converter exists for the name, the built-in table takes over and m_decoder is not
        // used.
        m_codePage1252 = !m_decoder.isValid();
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        QString text;
        if (m_codePage1252) {
            for (const char byte : std::as_const(m_bytes)) {
                const auto value = static_cast<unsigned char>(byte);
                // Byte 0x93 takes entry 0x13 of the table, the opening quotation mark 0x201C;
                // bytes outside 0x80..0x9F are their own code points, as in Latin-1.
                text.append(value >= 0x80 && value < 0xA0 ? QChar(kCp1252High[value - 0x80])
                                                          : QChar(value));
            }
        } else {
            // The decoder keeps its state between calls, so it is a member rather than made anew
            // for each flush.
            text = m_decoder.decode(m_bytes);
        }
        m_bytes.clear();
        appendText(text);
    }

    // A semicolon ends an entry in the font and colour tables and is text elsewhere. Control
    // characters other than the tab are dropped.
    void plainCharacter(QChar c)
    {
        if (c == QLatin1Char(';')) {
            if (state().destination == Destination::FontTable) {
                commitFontName();
                return;
            }
            if (state().destination == Destination::ColorTable) {
                commitColor();
                return;
            }
        }
        if (c == QLatin1Char('\t') || c.unicode() >= 0x20)
            appendText(QString(c));
    }

    void appendText(const QString& text)
    {
        switch (state().destination) {
        case Destination::Text:
            // The finished run has to go out before m_runCharacter changes, since flushRun()
            // formats it with that field.
            if (state().character != m_runCharacter)
                flushRun();
            m_runCharacter = state().character;
            m_run += text;
            break;
        case Destination::FontTable:
            m_fontName += text;
            break;
        case Destination::ColorTable:
        case Destination::Skip:
            break;
        }
    }

    // Files the collected name under the current group's font number. The name and the flag are
    // cleared even if nothing is stored, so they cannot leak into the next entry. In "{\f0\fswiss
    // Helvetica;}" nothing is stored for font 0, and charFormat() then sets no family.
    void commitFontName()
    {
        const QString name = m_fontName.trimmed();
        m_fontName.clear();
        const bool documentDefault = std::exchange(m_fontIsDocumentDefault, false);
        if (!name.isEmpty() && !documentDefault)
            m_fonts.insert(state().character.font, name);
    }

    // An entry without components becomes an invalid colour but still takes its place, as \cf
    // counts by position. In "{\colortbl;\red255\green0\blue0;}" the first semicolon makes entry 0
    // automatic and the second makes entry 1 red.
    void commitColor()
    {
        const bool automatic = m_red < 0 && m_green < 0 && m_blue < 0;
        m_colors.push_back(automatic ? QColor()
                                     : QColor(std::max(0, m_red), std::max(0, m_green),
                                              std::max(0, m_blue)));
        m_red = m_green = m_blue = -1;
    }

    // Fonts and colours are looked up when a run is inserted, so their tables must have been read
    // by then. A number with no entry leaves the document's own font or colour in place.
    QTextCharFormat charFormat(const Character& character) const
    {
        QTextCharFormat format;
        format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(character.italic);
        format.setFontUnderline(character.underline);
        format.setFontPointSize(character.halfPoints / 2.0);
        const int font = character.font < 0 ? m_defaultFont : character.font;
        if (m_fonts.contains(font))
            format.setFontFamilies({m_fonts.value(font)});
        if (character.color > 0 && std::size_t(character.color) < m_colors.size()
            && m_colors[std::size_t(character.color)].isValid())
            format.setForeground(m_colors[std::size_t(character.color)]);
        return format;
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, charFormat(m_runCharacter));
        m_run.clear();
    }

    void applyBlockFormat()
    {
        QTextBlockFormat format;
        format.setAlignment(state().alignment);
        m_cursor.setBlockFormat(format);
    }

    // The alignment in force when a paragraph ends applies to the whole of it, so the block is
    // formatted before the next one is opened: in "\qc Title\par\ql Body" the title is centred and
    // the body is left-aligned.
    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        flushRun();
        applyBlockFormat();
        m_cursor.insertBlock();
    }

    // The last paragraph needs no \par, so its text and alignment are applied here. In truncated
    // input the innermost group still open supplies the alignment.
    void finish()
    {
        if (m_stack.empty())
            return;
        flushBytes();
        flushRun();
        applyBlockFormat();
    }

    const QByteArray& m_data;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;

    QString m_run;
    Character m_runCharacter;
    int m_skipCharacters = 0;

    QByteArray m_bytes;
    QStringDecoder m_decoder;
    bool m_codePage1252 = false;

    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    QString m_fontName;
    bool m_fontIsDocumentDefault = false;
    std::vector<QColor> m_colors;
    // -1 marks a component not given; commitColor() takes it as 0 if another component of the
    // entry was given.
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;
    QString m_fault;
    bool m_complete = false;  // the outermost group has closed
};

}  // namespace

// Returns a document even for faulty input, holding what was read up to the fault. If fault is not
// null it is set in either case, to an empty string when nothing was wrong.
std::unique_ptr<QTextDocument> parseRichText(const QByteArray& rtf, QString* fault)
{
    auto document = std::make_unique<QTextDocument>();
    RtfReader reader(rtf, *document);
    reader.read();
    if (fault)
        *fault = reader.fault();
    return document;
}

// Accepts a file or a folder that holds TXT.rtf. Null means there is no text at all, because the
// path is empty, missing or cannot be opened; a fault inside the text is logged and the readable
// part is returned.
std::unique_ptr<QTextDocument> readRichText(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return nullptr;  // no resource: nothing to read
    QFile file(info.isDir() ? path + QStringLiteral("/TXT.rtf") : path);
    if (!file.open(QIODevice::ReadOnly)) {
        logFileFault(file.fileName(),
                     info.isDir() && !file.exists() ? QStringLiteral("the rich-text folder has no TXT.rtf")
                                                    : QStringLiteral("it cannot be opened (%1)").arg(file.errorString()),
                     QStringLiteral("no text is shown"));
        return nullptr;
    }
    QString fault;
    std::unique_ptr<QTextDocument> document = parseRichText(file.readAll(), &fault);
    if (!fault.isEmpty())
        logFileFault(file.fileName(), fault, QStringLiteral("the text is shown as far as it reads"));
    return document;
}

}  // namespace platform
