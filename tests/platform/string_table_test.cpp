#include "platform/string_table.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using platform::StringTable;

namespace {

struct ParseCase {
    const char* label;
    QByteArray input;
    std::vector<std::pair<QString, QString>> expected;  // the whole table
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.label;
}

QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

class StringTableParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StringTableParse, ReadsEntries)
{
    const ParseCase& c = GetParam();
    const StringTable table = StringTable::parse(c.input);
    EXPECT_EQ(table.size(), qsizetype(c.expected.size()));
    for (const auto& [key, value] : c.expected) {
        EXPECT_TRUE(table.contains(key)) << key.toStdString();
        EXPECT_EQ(table.value(key), value) << key.toStdString();
    }
}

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
        ParseCase{"UnterminatedString", "\"a\" = \"b\";\n\"c\" = \"never ends;\n\"e\" = \"f\";", {{"a", "b"}}},
        ParseCase{"UnterminatedComment", "\"a\" = \"b\";\n/* open", {{"a", "b"}}},
        ParseCase{"UnterminatedCommentBeforeEntry", "\"a\" = \"b\"; /* \"c\" = \"d\";", {{"a", "b"}}},
        ParseCase{"LoneKeyAtEnd", "\"a\" = \"b\";\n\"c\"", {{"a", "b"}}},
        ParseCase{"MissingSemicolon", "\"a\" = \"b\"\n\"c\" = \"d\";", {}},
        ParseCase{"MissingValue", "\"a\" = \"b\";\"c\" = ;\"e\" = \"f\";", {{"a", "b"}}},
        ParseCase{"MissingEquals", "\"a\" = \"b\";\"c\" \"d\";", {{"a", "b"}}},
        ParseCase{"StrayCharacter", "\"a\" = \"b\"; @ \"c\" = \"d\";", {{"a", "b"}}},
        ParseCase{"TrailingBackslash", "\"a\" = \"b\";\"c\" = \"d\\", {{"a", "b"}}},
        ParseCase{"EscapeWithoutHexDigits", "\"a\" = \"b\";\"c\" = \"\\Uxyz\";", {{"a", "b"}}},
        ParseCase{"SingleSlash", "\"a\" = \"b\"; / \"c\" = \"d\";", {{"a", "b"}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

TEST(StringTable, MissingFileIsEmpty)
{
    EXPECT_EQ(StringTable::read(QStringLiteral("/nonexistent/Table.strings")).size(), 0);
}

}  // namespace
