// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/element_search.h"

#include <gtest/gtest.h>

namespace {

// Checks that a search text selects an element when it begins the name, symbol or number, whatever
// the case and the surrounding spaces. Both records have names beginning with "Ir", so a row of
// the case table can ask for both, one or neither of them. The last test hands the same records to
// the array controller and checks that its arranged list follows the content and the search text,
// whichever was set last.
const QVariantMap kIron{{"elementName", "Iron"}, {"elementSymbol", "Fe"}, {"elementNumber", qint64(26)}};
const QVariantMap kIridium{{"elementName", "Iridium"}, {"elementSymbol", "Ir"}, {"elementNumber", qint64(77)}};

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

// The number is matched as text: "2" begins 26, while "6" only ends it and so matches nothing.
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
    controller.setContent({kIridium, kIron});
    EXPECT_EQ(controller.arrangedObjects().size(), 2);
    controller.setSearchText(QStringLiteral("i"));
    // Both names begin with "i". Iridium stays first because the content lists it first; ordering
    // by atomic number would put iron, 26, before 77.
    EXPECT_EQ(controller.arrangedObjects(), (QVariantList{kIridium, kIron}));
    controller.setSearchText(QStringLiteral("fe"));
    EXPECT_EQ(controller.arrangedObjects(), QVariantList{kIron});
    // The text "fe" is still in force here, so new content is filtered at once and iridium drops
    // out.
    controller.setContent({kIridium});
    EXPECT_TRUE(controller.arrangedObjects().isEmpty());
}

}  // namespace
