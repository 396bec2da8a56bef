// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/element_search.h"
#include "periodic/localized_strings.h"
#include "periodic/periodic_resources.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// Both names begin with "Ir" while the symbols and numbers differ, so "IR" finds iron by its name
// alone and iridium by name and symbol. The numbers are integers, not strings, so a number search
// has to turn them into text first.
const QVariantMap kIron{{"elementName", "Iron"}, {"elementSymbol", "Fe"}, {"elementNumber", qint64(26)}};
const QVariantMap kIridium{{"elementName", "Iridium"}, {"elementSymbol", "Ir"}, {"elementNumber", qint64(77)}};

// The name becomes the end of the generated test's name, so it must be unique within the suite and
// hold no spaces or punctuation.
struct SearchCase {
    const char* name;
    const char* text;
    bool matchesIron;
    bool matchesIridium;
};

class ElementSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ElementSearchTest, MatchesAPrefixOfNameSymbolOrNumber)
{
    const SearchCase& c = GetParam();
    EXPECT_EQ(elementMatchesSearchText(kIron, QString::fromUtf8(c.text)), c.matchesIron);
    EXPECT_EQ(elementMatchesSearchText(kIridium, QString::fromUtf8(c.text)), c.matchesIridium);
}

// The last rows hold the match to the start of a field: "2" begins 26, but "6" only ends it, and
// "ron" sits inside "Iron". Spaces around a text are dropped before the comparison, so a blank
// text counts as an empty one.
INSTANTIATE_TEST_SUITE_P(Texts, ElementSearchTest,
    ::testing::Values(SearchCase{"emptyMatchesAll", "", true, true},
                      SearchCase{"blankMatchesAll", "  ", true, true},
                      SearchCase{"symbolIgnoringCase", "fE", true, false},
                      SearchCase{"namePrefixOfBoth", "IR", true, true},
                      SearchCase{"wholeName", "iridium", false, true},
                      SearchCase{"numberPrefix", "2", true, false},
                      SearchCase{"numberNotPrefix", "6", false, false},
                      SearchCase{"surroundingSpaces", " iron ", true, false},
                      SearchCase{"noMatch", "xyz", false, false},
                      SearchCase{"innerTextIsNoPrefix", "ron", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ElementsArrayController, ArrangesTheMatchesInContentOrder)
{
    QXElementsArrayController controller;
    // Iridium (77) goes in before iron (26), so the order expected below cannot come from sorting
    // by number.
    controller.setContent({kIridium, kIron});
    EXPECT_EQ(controller.arrangedObjects().size(), 2);
    controller.setSearchText(QStringLiteral("i"));
    EXPECT_EQ(controller.arrangedObjects(), (QVariantList{kIridium, kIron}));
    controller.setSearchText(QStringLiteral("fe"));
    EXPECT_EQ(controller.arrangedObjects(), QVariantList{kIron});
    // The search text is still "fe" here. New content has to pass the filter already set, and
    // iridium does not.
    controller.setContent({kIridium});
    EXPECT_TRUE(controller.arrangedObjects().isEmpty());
}

// In German the shipped records carry the names German textbooks use, and the search finds an
// element by its German name, its English name and its other English spellings.
struct GermanNameCase {
    int number;
    const char* german;
    const char* found;
};

class GermanElementNamesTest : public ::testing::TestWithParam<GermanNameCase> {};

TEST_P(GermanElementNamesTest, ShowTheGermanNameAndFindTheElementByEitherLanguage)
{
    const GermanNameCase& c = GetParam();
    const platform::Bundle german(test_support::shippedBundleDirectory(), {QStringLiteral("de")});
    const QVariantList english = periodic_resources::readArray(QStringLiteral("Elements"));
    const QVariantList records = localizedElementRecords(german, english);
    // The same index is used in both lists below, so localising must neither drop nor add a
    // record. Stopping here also keeps at() from running past a shorter list.
    ASSERT_EQ(records.size(), english.size());
    // Records stand in order of atomic number, counted from zero: iron, number 26, is at index 25.
    const QVariantMap record = records.at(c.number - 1).toMap();
    const QVariantMap original = english.at(c.number - 1).toMap();
    EXPECT_EQ(record.value("elementName").toString(), QString::fromUtf8(c.german));
    EXPECT_TRUE(elementMatchesSearchText(record, QString::fromUtf8(c.found)));
    // The record now shows "Eisen" as its name, yet "Iron" must still find it, so the shown name
    // cannot be the only one searched.
    EXPECT_TRUE(elementMatchesSearchText(record, original.value("elementName").toString()));
    // For an element without other names the list is empty and nothing is checked here.
    for (const QVariant& other : original.value("elementOtherNames").toList())
        EXPECT_TRUE(elementMatchesSearchText(record, other.toString()));
    EXPECT_EQ(record.value("elementSymbol"), original.value("elementSymbol"));
    // In English the records stay as they are.
    const platform::Bundle inEnglish(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
    EXPECT_EQ(localizedElementRecords(inEnglish, english), english);
}

// The German name doubles as the test's name, so a row needs a name in plain ASCII letters that no
// other row uses.
INSTANTIATE_TEST_SUITE_P(Elements, GermanElementNamesTest,
    ::testing::Values(GermanNameCase{1, "Wasserstoff", "wasser"}, GermanNameCase{8, "Sauerstoff", "Sauer"},
                      GermanNameCase{13, "Aluminium", "alu"}, GermanNameCase{16, "Schwefel", "schw"},
                      GermanNameCase{26, "Eisen", "EIS"}, GermanNameCase{53, "Iod", "iod"},
                      GermanNameCase{55, "Caesium", "caes"}, GermanNameCase{80, "Quecksilber", "queck"},
                      GermanNameCase{83, "Bismut", "bism"}, GermanNameCase{117, "Tenness", "tenness"}),
    [](const auto& row) { return std::string(row.param.german); });

}  // namespace
