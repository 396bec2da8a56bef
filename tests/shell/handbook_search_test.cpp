// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handbook's search: whole words and word starts, never the inside of a word; title matches
// first, then whole words, then word starts.
#include "shell/handbook_search.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

const QList<QXHandbookSearchPage> kPages = {
    {QStringLiteral("Welcome"), QStringLiteral("A graph of the alpha decay; the Preferences hold the settings.")},
    {QStringLiteral("Combined Gas Law"), QStringLiteral("Boyle's, Charles's and Gay-Lussac's laws in one.")},
    {QStringLiteral("Boyle's Law"), QStringLiteral("Pressure times volume stays the same.")},
    {QStringLiteral("Heat"), QStringLiteral("Meltingly hot: the heat of fusion.")},
    {QStringLiteral("Periodic Table"), QStringLiteral("Melting points on a map: the melting point of each element, "
                                                      "the pH of nothing, a phase.")},
    {QStringLiteral("Molarity"), QStringLiteral("Moles per litre; the melting of ice is another story.")},
};

struct SearchCase {
    const char* name;
    const char* wanted;
    QList<int> pages;  // best first
};

class HandbookSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(HandbookSearchTest, RanksTitlesThenWholeWordsThenWordStarts)
{
    EXPECT_EQ(rankedHandbookPages(kPages, QString::fromUtf8(GetParam().wanted)), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Words, HandbookSearchTest,
    ::testing::Values(SearchCase{"titleBeforeText", "boyle", {2, 1}},
                      // Two whole-word pages: the one that says it more often first; then the
                      // page where it only starts a longer word.
                      SearchCase{"wholeWordsByCountThenWordStarts", "melting", {4, 5, 3}},
                      SearchCase{"neverInsideAWord", "ph", {4}},
                      SearchCase{"ignoresCase", "PREFERENCES", {0}},
                      SearchCase{"aPhraseAcrossWords", "gas law", {1}},
                      SearchCase{"punctuationIsLiteral", "gay-lussac's", {1}},
                      SearchCase{"nothing", "olarit", {}},
                      SearchCase{"emptyKeepsEveryPage", "  ", {0, 1, 2, 3, 4, 5}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HandbookSearch, ThePatternFindsWordStartsOnly)
{
    const QRegularExpression ph = handbookWordStartPattern(QStringLiteral("ph"));
    EXPECT_EQ(QStringLiteral("a graph, alpha, the pH").indexOf(ph), 20);
    EXPECT_EQ(handbookPageMatch(kPages[0], QStringLiteral("grap")), QXHandbookMatch::WordStart);
    EXPECT_EQ(handbookPageMatch(kPages[0], QStringLiteral("welc")), QXHandbookMatch::Title);
}

}  // namespace
