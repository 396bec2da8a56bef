// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handbook: every tool's description, the periodic table and molar mass pages, opened by the
// Help key at the page of the tool in use, and searched.

#include "composed_program.h"

#include "form_blocks/chem_tool.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class HandbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(composed.loaded);
        program.delegate.setResizeAnimationMilliseconds(0);
        program.delegate.window->show();
        ASSERT_TRUE(test_support::processEventsUntil([&] { return !program.delegate.toolsTreeController->content().isEmpty(); }));
    }

    QXChemTool* toolTitled(const QString& title) const
    {
        for (const auto& category : program.delegate.toolsTreeController->content())
            for (const auto& node : category->children())
                if (node->title() == title)
                    return qobject_cast<QXChemTool*>(node->representedObject().get());
        return nullptr;
    }

    void pressHelpKey()
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(program.delegate.window));
        QTest::keyClick(program.delegate.window, Qt::Key_F1);
    }

    ComposedProgram composed{QStringLiteral("quellivar-handbook-test")};
    QuellivarComposition& program = composed.program;
};

TEST_F(HandbookTest, HoldsEveryToolAndTheTwoWindowsPages)
{
    pressHelpKey();
    QXHandbookWindowController& handbook = program.handbook;
    ASSERT_TRUE(handbook.window() && handbook.window()->isVisible());
    const QStringList pages = handbook.visiblePageTitles();
    int tools = 0;
    for (const auto& category : program.delegate.toolsTreeController->content())
        for (const auto& node : category->children()) {
            ++tools;
            EXPECT_TRUE(pages.contains(node->title())) << node->title().toStdString();
        }
    EXPECT_GT(tools, 20);
    for (const char* page : {"Welcome", "Periodic Table", "Molar Mass Calculator"})
        EXPECT_TRUE(pages.contains(QLatin1StringView(page))) << page;
    // With the catalogue in front, the Help key opens the welcome page.
    EXPECT_EQ(handbook.currentPageTitle(), QStringLiteral("Welcome"));
    handbook.setSearchText(QStringLiteral("Fe2(SO4)3"));
    EXPECT_TRUE(handbook.visiblePageTitles().contains(QStringLiteral("Molar Mass Calculator")));
    EXPECT_TRUE(handbook.pageTextView->toPlainText().contains(QStringLiteral("grams per mole")));
}

TEST_F(HandbookTest, HelpKeyDescribesTheToolInUse)
{
    QXChemTool* pressure = toolTitled(QStringLiteral("Pressure"));
    ASSERT_TRUE(pressure);
    program.delegate.showTool(pressure);
    pressHelpKey();
    QXHandbookWindowController& handbook = program.handbook;
    ASSERT_TRUE(handbook.window() && handbook.window()->isVisible());
    EXPECT_EQ(handbook.currentPageTitle(), QStringLiteral("Pressure"));
    EXPECT_TRUE(handbook.pageTextView->toPlainText().contains(QStringLiteral("Converts a pressure")));

    // Another tool, and the Help key again: the handbook turns to it.
    handbook.window()->close();
    QXChemTool* molarity = toolTitled(QStringLiteral("Molarity"));
    ASSERT_TRUE(molarity);
    program.delegate.showTool(molarity);
    program.delegate.window->activateWindow();
    pressHelpKey();
    EXPECT_EQ(handbook.currentPageTitle(), QStringLiteral("Molarity"));
}

TEST_F(HandbookTest, SearchKeepsThePagesThatMentionTheText)
{
    program.handbook.showWindow(nullptr);
    QXHandbookWindowController& handbook = program.handbook;
    const int everyPage = int(handbook.visiblePageTitles().size());

    QTest::keyClicks(handbook.searchField, QStringLiteral("TORR"));
    const QStringList found = handbook.visiblePageTitles();
    EXPECT_TRUE(found.contains(QStringLiteral("Pressure"))) << found.join(u',').toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("Mass")));
    EXPECT_LT(int(found.size()), everyPage);
    EXPECT_TRUE(found.contains(handbook.currentPageTitle()));
    EXPECT_EQ(handbook.pageTextView->textCursor().selectedText().toLower(), QStringLiteral("torr"));

    handbook.setSearchText(QStringLiteral("no such word anywhere"));
    EXPECT_TRUE(handbook.visiblePageTitles().isEmpty());
    EXPECT_TRUE(handbook.pageTextView->toPlainText().startsWith(QStringLiteral("No page mentions")));

    handbook.searchField->clear();
    EXPECT_EQ(int(handbook.visiblePageTitles().size()), everyPage);
}

}  // namespace
