// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/rich_text.h"

#include "support/test_support.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

using platform::parseRichText;
using platform::readRichText;

namespace {

// The document's characters as stored, with one '\n' between paragraphs.
QString text(const QTextDocument& document)
{
    // toPlainText() would turn no-break spaces into plain spaces and line separators into '\n',
    // hiding the difference between \line and \par that the cases check. The raw text keeps U+00A0
    // and U+2028, and only U+2029, the paragraph mark, is replaced.
    QString raw = document.toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw;
}

QTextCharFormat formatOf(const QTextDocument& document, const QString& word)
{
    // The search takes the first match and ignores case, so a word must not occur earlier inside
    // another one. The cursor ends up behind the match, and charFormat() reports the character
    // before it, here the last letter of the word.
    const QTextCursor found = document.find(word);
    // An ASSERT cannot be used in a function that returns a value. After a failure the null cursor
    // just yields an empty format.
    EXPECT_FALSE(found.isNull()) << word.toStdString();
    return found.charFormat();
}

struct TextCase {
    const char* label;
    // Bytes rather than a QString, because some cases hold raw high bytes whose meaning depends on
    // the code page the text declares.
    QByteArray rtf;
    QString expected;
    const char* fault = "";  // the start of what the reader says is wrong
};

// GoogleTest finds this overload through the namespace of TextCase and prints the label; otherwise
// it would dump the bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.label;
}

class RichTextText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RichTextText, ReadsText)
{
    QString fault;
    const std::unique_ptr<QTextDocument> document = parseRichText(GetParam().rtf, &fault);
    // A document comes back for every row, even for empty input or input that is not rich text;
    // what went wrong is told only through `fault`.
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(text(*document), GetParam().expected);
    // A row without a fault demands silence, so oddities such as an unknown code page or a bad hex
    // byte must be tolerated without a report.
    if (*GetParam().fault == '\0')
        EXPECT_EQ(fault, QString());
    else
        EXPECT_TRUE(fault.startsWith(QLatin1String(GetParam().fault))) << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Text, RichTextText,
    ::testing::Values(
        TextCase{"Plain", R"({\rtf1\ansi Hello, world.})", "Hello, world."},
        TextCase{"ParagraphsLinesTabs", R"({\rtf1 one\par two\line three\tab four})",
                 QStringLiteral("one\ntwo\u2028three\tfour")},
        TextCase{"BackslashNewlineIsParagraph", "{\\rtf1 one\\\ntwo}", "one\ntwo"},
        TextCase{"RawLineBreaksIgnored", "{\\rtf1 one\r\ntwo}", "onetwo"},
        TextCase{"EscapedSymbols", R"({\rtf1 \{braces\} and \\})", "{braces} and \\"},
        TextCase{"SpecialSpacesAndHyphens", R"({\rtf1 a\~b\-c\_d})",
                 QStringLiteral("a\u00a0b\u00adc\u2011d")},
        TextCase{"NamedCharacters", R"({\rtf1 \ldblquote q\rdblquote\emdash\bullet})",
                 QStringLiteral("\u201cq\u201d\u2014\u2022")},
        TextCase{"HexByteCp1252", R"({\rtf1\ansi\ansicpg1252 caf\'e9 \'80\'96\'93})",
                 QStringLiteral("caf\u00e9 \u20ac\u2013\u201c")},
        TextCase{"HexByteOtherCodePage", R"({\rtf1\ansi\ansicpg1251 \'e9})", QStringLiteral("\u0439")},
        TextCase{"UnknownCodePageReadsAs1252", R"({\rtf1\ansi\ansicpg99999 \'80\'e9})",
                 QStringLiteral("\u20ac\u00e9")},
        TextCase{"RawHighBytesUseCodePage", "{\\rtf1\\ansi caf\xe9}", QStringLiteral("caf\u00e9")},
        TextCase{"UnicodeWithFallback", R"({\rtf1 caf\u233e!})", QStringLiteral("caf\u00e9!")},
        TextCase{"UnicodeFallbackHexByte", R"({\rtf1 \u233\'e9x})", QStringLiteral("\u00e9x")},
        TextCase{"UnicodeSkipCount", R"({\rtf1\uc2 \u8364 EUz})", QStringLiteral("\u20acz")},
        TextCase{"UnicodeNoSkip", R"({\rtf1\uc0 \u233 e})", QStringLiteral("\u00e9e")},
        TextCase{"UnicodeNegativeSurrogates", R"({\rtf1 \u-10179?\u-8704?})", QStringLiteral("\U0001F600")},
        TextCase{"UnicodeSkipEndsAtGroup", R"({\rtf1\uc3 {\u233}x})", QStringLiteral("\u00e9x")},
        TextCase{"SkipCountIsGroupScoped", R"({\rtf1 {\uc0 a}\u233?b})", QStringLiteral("a\u00e9b")},
        TextCase{"TablesAreNotText",
                 R"({\rtf1{\fonttbl\f0\fswiss Helvetica;}{\colortbl;\red255\green0\blue0;}\f0 X})", "X"},
        TextCase{"IgnorableDestinations",
                 R"({\rtf1{\*\generator Writer 1.0;}{\*\userprops;;}A{\*\unknown {nested} text}B})", "AB"},
        TextCase{"SkippedDestinations",
                 R"({\rtf1{\info{\title T}{\author Me}}{\stylesheet{\s0 Normal;}}A{\header H}{\footer F}B})", "AB"},
        TextCase{"PictureWithBinaryData", "{\\rtf1 A{\\pict\\bin3 {}}}B}", "AB"},
        TextCase{"FieldShowsResultOnly",
                 R"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt here}}.})", "see here."},
        TextCase{"UnknownWordsIgnored", R"({\rtf1\writerversion12 \paperw11900\margl1440 \expnd0\expndtw0 ok})", "ok"},
        TextCase{"TextAfterDocumentIgnored", R"({\rtf1 in}out)", "in"},
        TextCase{"Empty", "", "", "it does not begin with"},
        TextCase{"NotRichText", "plain words", "", "it does not begin with"},
        // Malformed input yields what was read up to the fault.
        TextCase{"UnclosedGroups", R"({\rtf1 abc{\b def)", "abcdef", "it ends inside an open group"},
        TextCase{"ExtraClosingBrace", R"({\rtf1 ab}}cd})", "ab"},
        TextCase{"TruncatedControlWord", "{\\rtf1 ab\\", "ab", "it ends inside an open group"},
        TextCase{"TruncatedHexByte", "{\\rtf1 ab\\'4", "ab", "it ends inside an open group"},
        TextCase{"BadHexByte", R"({\rtf1 a\'zzb})", "azzb"},
        TextCase{"HugeNumbers", R"({\rtf1\fs99999999999999999999 big\u99999999999999 x\uc99999999 y})", "bigy"},
        TextCase{"HugeBinaryLength", R"({\rtf1 a\bin999999999 xyz})", "a", "it ends inside an open group"},
        TextCase{"LongControlWord", QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'x') + " b}", "ab"},
        TextCase{"DeepNesting", QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b", "a", "its groups nest deeper than"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

TEST(RichText, CharacterFormatsFollowGroupsAndTables)
{
    // Sizes are in half points, so \fs24 is 12 pt and \fs48 is 24 pt. The colour table starts with
    // an empty entry, which makes red number 1 and blue number 2. Bold and italic stand in groups
    // and end with them, while underline, font 1 and its size run on until a later word changes
    // them.
    const auto document = parseRichText(
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Helvetica;}{\f1\froman Times New Roman;}})"
        R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
        R"(\f0\fs24 plain {\b bold}{\i\cf1 red}\ul under\ulnone\f1\fs48 big\cf2\b blue\b0\plain reset})");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(text(*document), "plain boldredunderbigbluereset");

    const QTextCharFormat plain = formatOf(*document, "plain");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    // A sans-serif entry of the font table takes the program's own sans family, whatever face
    // the file names, so no second family has to be loaded for it.
    EXPECT_FALSE(plain.hasProperty(QTextFormat::FontFamilies));
    EXPECT_DOUBLE_EQ(plain.fontPointSize(), 12.0);
    // Text without a colour word must carry no brush at all, rather than an explicit black, so
    // that it follows the palette of the widget showing it.
    EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush));

    EXPECT_EQ(formatOf(*document, "bold").fontWeight(), QFont::Bold);
    const QTextCharFormat red = formatOf(*document, "red");
    EXPECT_TRUE(red.fontItalic());
    // The bold group closed just before this one, so its weight must not leak into it.
    EXPECT_EQ(red.fontWeight(), QFont::Normal);
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(red.fontUnderline());

    EXPECT_TRUE(formatOf(*document, "under").fontUnderline());
    const QTextCharFormat big = formatOf(*document, "big");
    EXPECT_FALSE(big.fontUnderline());
    EXPECT_EQ(big.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_DOUBLE_EQ(big.fontPointSize(), 24.0);

    const QTextCharFormat blue = formatOf(*document, "blue");
    EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(blue.fontWeight(), QFont::Bold);

    // \plain has to undo font 1, size 48 and colour 2 together, none of which was closed by a
    // group. The size returns to 12 pt without a new \fs.
    const QTextCharFormat reset = formatOf(*document, "reset");
    EXPECT_EQ(reset.fontWeight(), QFont::Normal);
    EXPECT_FALSE(reset.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(reset.hasProperty(QTextFormat::FontFamilies));
    EXPECT_DOUBLE_EQ(reset.fontPointSize(), 12.0);
}

TEST(RichText, ParagraphAlignment)
{
    // An alignment word applies to the paragraph it stands in and carries over to the next until
    // replaced. \pard resets it, so the third paragraph is left-aligned instead of inheriting \qr.
    // Three \par words separate four blocks, the last of which needs no closing \par.
    const auto document =
        parseRichText(R"({\rtf1\pard\qc centre\par\qr right\par\pard left\par\qj justified})");
    ASSERT_EQ(document->blockCount(), 4);
    EXPECT_EQ(document->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(document->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(document->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(document->findBlockByNumber(3).blockFormat().alignment(), Qt::AlignJustify);
}

TEST(RichText, HugeFontSizeIsBounded)
{
    const auto document = parseRichText(R"({\rtf1\fs99999999999 big})");
    const double size = formatOf(*document, "big").fontPointSize();
    // The number does not fit an int. The lower bound rules out a size that wrapped negative or
    // fell back to the default, the upper one a size passed on unclamped.
    EXPECT_GT(size, 12.0);
    EXPECT_LE(size, 1638.0);
}

TEST(RichText, RandomBytesDoNotCrash)
{
    // The fixed seed gives the same 50 inputs on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (int round = 0; round < 50; ++round) {
        // The valid opening gets the random part past the check of the header; without it the
        // parser would stop before reading any of it.
        QByteArray bytes("{\\rtf1 ");
        for (int i = 0; i < 2000; ++i) {
            static const char alphabet[] = "{}\\'abu0123456789-; \xe9\n";
            bytes.append(alphabet[generator.bounded(int(sizeof(alphabet) - 1))]);
        }
        EXPECT_NE(parseRichText(bytes), nullptr);
    }
}

TEST(RichText, ReadsFilesAndRtfdFolders)
{
    const auto file = readRichText(test_support::fixturePath("platform/rich/Described.rtf"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(text(*file), QStringLiteral("Caf\u00e9 au lait\nsecond"));

    // The folder's text is read from the TXT.rtf inside it.
    const auto folder = readRichText(test_support::fixturePath("platform/rich/Described.rtfd"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(text(*folder), "Inside the folder.");
    EXPECT_EQ(formatOf(*folder, "folder").fontWeight(), QFont::Bold);

    // Created after the two good reads, so it captures only what the absent file causes.
    test_support::LogCapture log;
    EXPECT_EQ(readRichText(test_support::fixturePath("platform/rich/Absent.rtf")), nullptr);
    EXPECT_TRUE(log.messages().isEmpty());  // missing is not damaged
}

TEST(RichText, DamagedFilesAreLoggedWithTheirFault)
{
    // Must exist before the first read, since the messages of both reads are compared at the end,
    // in order.
    test_support::LogCapture log;
    const QString folder = test_support::fixturePath("platform/rich");
    // The name has no .rtfd ending: any folder is treated as a rich-text folder, and the message
    // names the TXT.rtf looked for in it.
    EXPECT_EQ(readRichText(folder), nullptr);  // a folder without TXT.rtf
    const QString truncated = test_support::fixturePath("shell/malformed/Welcome.rtf");
    // A damaged file still gives a document with the text before the fault, whereas the folder
    // above has nothing to show and gives null.
    EXPECT_NE(readRichText(truncated), nullptr);
    EXPECT_EQ(log.messages(),
              (QStringList{QStringLiteral("%1/TXT.rtf: the rich-text folder has no TXT.rtf; no text is shown.").arg(folder),
                           QStringLiteral("%1: it ends inside an open group (truncated or "
                                          "unbalanced braces); the text is shown as far as it reads.").arg(truncated)}));
}

}  // namespace
