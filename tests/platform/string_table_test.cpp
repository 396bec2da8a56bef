// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/string_table.h"

#include "support/test_support.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using platform::StringTable;

namespace {

// Runs a parser of key and value text over small inputs, then reads whole files to check what is
// logged. Each ParseCase goes through ReadsEntries, which parses the bytes, matches the fault text
// to faultLine and compares the table with the expected pairs. An entry too many shows up as a
// size mismatch, since the pairs alone would not reveal it. A parse stops at the first malformed
// entry and keeps those before it. Logging is tested only with files: a missing one is silent, a
// damaged or unopenable one gives a single message.
struct ParseCase {
    const char* label;
    QByteArray input;
    std::vector<std::pair<QString, QString>> expected;  // the whole table
    int faultLine = 0;  // line of the malformed entry that ends the parse; 0: none
};

// Shows the label in failure output in place of the input bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.label;
}

// The byte order mark is the only sign of the encoding the parser gets, as parse takes nothing but
// bytes and a place for the fault. What encode returns refers to the encoder and is converted to
// bytes by the return, while the encoder still exists.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

class StringTableParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StringTableParse, ReadsEntries)
{
    const ParseCase& c = GetParam();
    QString fault;
    const StringTable table = StringTable::parse(c.input, &fault);
    if (c.faultLine == 0)
        EXPECT_EQ(fault, QString());
    else
        EXPECT_TRUE(fault.startsWith(QStringLiteral("malformed entry on line %1; ").arg(c.faultLine)))
            << fault.toStdString();
    EXPECT_EQ(table.size(), qsizetype(c.expected.size()));
    for (const auto& [key, value] : c.expected) {
        // Presence is checked apart from the value, so that whatever value gives for an absent key
        // cannot pass for an entry.
        EXPECT_TRUE(table.contains(key)) << key.toStdString();
        EXPECT_EQ(table.value(key), value) << key.toStdString();
    }
}

// Has accented letters in a key as well as in values, and is fed in as UTF-8 and as both byte
// orders of UTF-16.
const QString kUnicodeText = QStringLiteral("\"Temperature\" = \"Temp\u00e9rature\";\n\"\u00c5\" = \"\u00e5\";\n");

INSTANTIATE_TEST_SUITE_P(
    Parse, StringTableParse,
    ::testing::Values(
        ParseCase{"Basic", "\"a\" = \"b\";\n\"c\" = \"d\";", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"Comments",
                  "/* header\n spanning */\n\"a\" /* in between */ = // to the line end\n"
                  "\"b\"; // after\n/* \"x\" = \"y\"; */",
                  {{"a", "b"}}},
        ParseCase{"WhiteSpaceAnywhere", "  \n\t\"a\"\n=\r\n\"b\"\n;\"c\"=\"d\";", {{"a", "b"}, {"c", "d"}}},
        ParseCase{"Escapes", R"("k" = "q\"b\\n\nt\tr\r";)", {{"k", "q\"b\\n\nt\tr\r"}}},
        ParseCase{"UnicodeEscapes", R"("k" = "\U0041\u00e9\U20ac";)", {{"k", QStringLiteral("A\u00e9\u20ac")}}},
        ParseCase{"SurrogatePairEscape", R"("k" = "\UD83D\UDE00";)", {{"k", QStringLiteral("\U0001F600")}}},
        ParseCase{"ShortUnicodeEscape", R"("k" = "\U41!";)", {{"k", "A!"}}},
        ParseCase{"UnknownEscapeIsTheCharacter", R"("k" = "\q";)", {{"k", "q"}}},
        ParseCase{"SlashesInsideStrings", R"("url" = "http://x/*y*/";)", {{"url", "http://x/*y*/"}}},
        ParseCase{"UnquotedKeysAndValues", "Title_1.a-b = Value.2;\n\"q\" = plain;",
                  {{"Title_1.a-b", "Value.2"}, {"q", "plain"}}},
        ParseCase{"LoneKeyIsItsOwnValue", "\"alone\";\n\"a\" = \"b\";", {{"alone", "alone"}, {"a", "b"}}},
        ParseCase{"DuplicateLastWins", "\"a\" = \"1\";\n\"a\" = \"2\";", {{"a", "2"}}},
        ParseCase{"EmptyKeyAndValue", "\"\" = \"\";", {{"", ""}}},
        ParseCase{"Utf8", kUnicodeText.toUtf8(), {{"Temperature", QStringLiteral("Temp\u00e9rature")}, {QStringLiteral("\u00c5"), QStringLiteral("\u00e5")}}},
        ParseCase{"Utf8Bom", "\xEF\xBB\xBF\"a\" = \"b\";", {{"a", "b"}}},
        ParseCase{"Utf16LittleEndianBom", utf16(kUnicodeText, QStringConverter::Utf16LE),
                  {{"Temperature", QStringLiteral("Temp\u00e9rature")}, {QStringLiteral("\u00c5"), QStringLiteral("\u00e5")}}},
        ParseCase{"Utf16BigEndianBom", utf16(kUnicodeText, QStringConverter::Utf16BE),
                  {{"Temperature", QStringLiteral("Temp\u00e9rature")}, {QStringLiteral("\u00c5"), QStringLiteral("\u00e5")}}},
        ParseCase{"Empty", "", {}},
        ParseCase{"OnlyComments", "// nothing\n/* at all */", {}},
        // Malformed input keeps what came before the fault.
        ParseCase{"UnterminatedString", "\"a\" = \"b\";\n\"c\" = \"never ends;\n\"e\" = \"f\";", {{"a", "b"}}, 2},
        ParseCase{"UnterminatedComment", "\"a\" = \"b\";\n/* open", {{"a", "b"}}, 2},
        ParseCase{"UnterminatedCommentBeforeEntry", "\"a\" = \"b\"; /* \"c\" = \"d\";", {{"a", "b"}}, 1},
        ParseCase{"LoneKeyAtEnd", "\"a\" = \"b\";\n\"c\"", {{"a", "b"}}, 2},
        ParseCase{"MissingSemicolon", "\"a\" = \"b\"\n\"c\" = \"d\";", {}, 1},
        ParseCase{"MissingValue", "\"a\" = \"b\";\"c\" = ;\"e\" = \"f\";", {{"a", "b"}}, 1},
        ParseCase{"MissingEquals", "\"a\" = \"b\";\"c\" \"d\";", {{"a", "b"}}, 1},
        ParseCase{"StrayCharacter", "\"a\" = \"b\"; @ \"c\" = \"d\";", {{"a", "b"}}, 1},
        ParseCase{"TrailingBackslash", "\"a\" = \"b\";\"c\" = \"d\\", {{"a", "b"}}, 1},
        ParseCase{"EscapeWithoutHexDigits", "\"a\" = \"b\";\"c\" = \"\\Uxyz\";", {{"a", "b"}}, 1},
        ParseCase{"SingleSlash", "\"a\" = \"b\"; / \"c\" = \"d\";", {{"a", "b"}}, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

TEST(StringTable, MissingFileIsEmptyAndSilent)
{
    test_support::LogCapture log;
    EXPECT_EQ(StringTable::read(QStringLiteral("/nonexistent/Table.strings")).size(), 0);
    EXPECT_TRUE(log.messages().isEmpty());
}

// A table that exists but cannot be read, wholly or in part, is logged in one line naming the
// file and the fault; what could be read is kept.
TEST(StringTable, DamagedFileIsLoggedWithItsFault)
{
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("Damaged.strings"));
    ASSERT_TRUE(test_support::writeFile(damaged, "\"a\" = \"caf\xe9\";\n\"b\" = ;\n"));

    test_support::LogCapture log;
    const StringTable table = StringTable::read(damaged);
    // The entry with the bad byte is still kept; only the one without a value is lost.
    EXPECT_EQ(table.size(), 1);
    // Both faults share one message, and the count agrees in number: "the 1 entry before it is
    // kept".
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral(
                                  "%1: the text is not valid UTF-8; malformed entry on "
                                  "line 2; the 1 entry before it is kept; texts it lacks are shown untranslated.")
                                  .arg(damaged)});

    test_support::LogCapture unopenable;
    EXPECT_EQ(StringTable::read(folder.path()).size(), 0);  // a folder, not a file
    // Ends the test on a wrong count, because constFirst needs a list that is not empty.
    ASSERT_EQ(unopenable.messages().size(), 1);
    EXPECT_TRUE(unopenable.messages().constFirst().startsWith(
        QStringLiteral("%1: it cannot be opened").arg(folder.path())))
        << unopenable.messages().constFirst().toStdString();
}

}  // namespace
