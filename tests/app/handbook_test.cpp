// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handbook: every tool's description, the periodic table and molar mass pages, opened by the
// Help key at the page of the tool in use, and searched.

#include "composed_program.h"

#include "form_blocks/chem_tool.h"

#include <QAction>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <functional>

namespace {

// GoogleTest makes a new fixture for each test, so each starts with a freshly composed program and
// a handbook that no other test has searched.
class HandbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
        // main window without checking it again.
        ASSERT_TRUE(composed.loaded);
        // With no duration, a resize animation does not run on into the steps that follow.
        program.delegate.setResizeAnimationMilliseconds(0);
        program.delegate.window->show();
        // The tools tree may be filled only once events are processed, and toolTitled() would find
        // nothing in an empty tree.
        ASSERT_TRUE(test_support::processEventsUntil([&] { return !program.delegate.toolsTreeController->content().isEmpty(); }));
    }

    QXChemTool* toolTitled(const QString& title) const
    {
        // Looks two levels down, through the categories to their tools, and takes the first
        // matching title. The result is null when no title matches or the node does not stand for
        // a QXChemTool, so callers assert on it.
        for (const auto& category : program.delegate.toolsTreeController->content())
            for (const auto& node : category->children())
                if (node->title() == title)
                    return qobject_cast<QXChemTool*>(node->representedObject().get());
        return nullptr;
    }

    void pressHelpKey()
    {
        // A shortcut takes effect only in the active window, so the key must wait until the main
        // window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(program.delegate.window));
        QTest::keyClick(program.delegate.window, Qt::Key_F1);
    }

    // Must stay declared before the reference below, which is bound to a part of it during
    // construction.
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
    // Guards the loop above, which would check nothing if the tree held only empty categories.
    EXPECT_GT(tools, 20);
    for (const char* page : {"Welcome", "Periodic Table", "Molar Mass Calculator"})
        EXPECT_TRUE(pages.contains(QLatin1StringView(page))) << page;
    // With the catalogue in front, the Help key opens the welcome page.
    EXPECT_EQ(handbook.currentPageTitle(), QStringLiteral("Welcome"));
    // The formula must find the calculator's page, and the text view is then expected to show that
    // page's words.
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
    // The handbook had been in front, and F1 is to be pressed in the main window.
    program.delegate.window->activateWindow();
    pressHelpKey();
    EXPECT_EQ(handbook.currentPageTitle(), QStringLiteral("Molarity"));
}

TEST_F(HandbookTest, SearchKeepsThePagesThatMentionTheText)
{
    program.handbook.showWindow(nullptr);
    QXHandbookWindowController& handbook = program.handbook;
    // Taken before any search, as the full count against which the filtered and the restored lists
    // are compared.
    const int everyPage = int(handbook.visiblePageTitles().size());

    // Typed key by key into the field, as a user would. The capitals show that case is ignored,
    // since the selected match is compared in lower case.
    QTest::keyClicks(handbook.searchField, QStringLiteral("TORR"));
    const QStringList found = handbook.visiblePageTitles();
    EXPECT_TRUE(found.contains(QStringLiteral("Pressure"))) << found.join(u',').toStdString();
    // contains() compares whole titles, so this is about the page called Mass and says nothing of
    // the Molar Mass Calculator page.
    EXPECT_FALSE(found.contains(QStringLiteral("Mass")));
    EXPECT_LT(int(found.size()), everyPage);
    // The page on show must be one of those still listed, with the match selected in its text.
    EXPECT_TRUE(found.contains(handbook.currentPageTitle()));
    EXPECT_EQ(handbook.pageTextView->textCursor().selectedText().toLower(), QStringLiteral("torr"));

    handbook.setSearchText(QStringLiteral("no such word anywhere"));
    EXPECT_TRUE(handbook.visiblePageTitles().isEmpty());
    EXPECT_TRUE(handbook.pageTextView->toPlainText().startsWith(QStringLiteral("No page mentions")));

    // Emptying the field must bring every page back, even after a search that found none.
    handbook.searchField->clear();
    EXPECT_EQ(int(handbook.visiblePageTitles().size()), everyPage);
}

// The Help key in every other window opens the handbook at that window's page: the periodic table's
// for the table and its information panel, the molar mass calculator's, and the welcome page's
// paragraph on the settings for the preferences.
TEST_F(HandbookTest, HelpKeyInEveryWindowOpensItsPage)
{
    QXPeriodicTableWindowController& table = program.periodicTable;
    const struct {
        const char* window;
        std::function<QWidget*()> open;
        const char* page;
        const char* paragraph;  // the heading of the paragraph shown at the top; none for the page's start
    } windows[] = {
        {"periodic table", [&]() -> QWidget* { table.showWindow(nullptr); return table.window; }, "Periodic Table", nullptr},
        {"element information",
         [&]() -> QWidget* {
             table.showWindow(nullptr);
             table.showInformationWindow(nullptr);
             return table.informationWindowController().window;
         },
         "Periodic Table", nullptr},
        {"molar mass", [&] { program.molarMass.showWindow(nullptr); return program.molarMass.window(); },
         "Molar Mass Calculator", nullptr},
        {"preferences", [&] { program.preferences.showWindow(nullptr); return program.preferences.window(); }, "Welcome",
         "Settings"},
    };
    QXHandbookWindowController& handbook = program.handbook;
    for (const auto& item : windows) {
        SCOPED_TRACE(item.window);
        if (handbook.window())
            handbook.window()->close();
        QWidget* window = item.open();
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
        ASSERT_TRUE(handbook.window() && handbook.window()->isVisible());
        EXPECT_EQ(handbook.currentPageTitle(), QString::fromLatin1(item.page));
        EXPECT_EQ(handbook.window()->windowTitle(), QStringLiteral("%1 \u2013 Quellivar Handbook").arg(item.page));
        if (item.paragraph) {
            EXPECT_EQ(handbook.pageTextView->textCursor().block().text(), QString::fromLatin1(item.paragraph));
        }
        window->close();
    }
}

// The search finds words and the starts of words, best match first; the window's title follows.
TEST_F(HandbookTest, SearchShowsTheBestMatchFirstAndNeverTheInsideOfAWord)
{
    program.handbook.showWindow(nullptr);
    QXHandbookWindowController& handbook = program.handbook;
    const struct {
        const char* typed;
        const char* page;
        const char* selected;  // where the page's text is found first
    } searches[] = {
        {"boyle", "Boyle's Law", "Boyle"},
        {"melting", "Periodic Table", "melting"},
        {"SLIDER", "Periodic Table", "slider"},
        {"ph", "pH and Buffers", "pH"},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.typed);
        handbook.searchField->setText(QString::fromLatin1(search.typed));
        EXPECT_EQ(handbook.currentPageTitle(), QString::fromLatin1(search.page));
        EXPECT_EQ(handbook.window()->windowTitle(), QStringLiteral("%1 \u2013 Quellivar Handbook").arg(search.page));
        EXPECT_EQ(handbook.pageTextView->textCursor().selectedText(), QString::fromLatin1(search.selected));
    }
    // "ph" is inside "graph" and "alpha": no page is kept for those alone.
    handbook.searchField->setText(QStringLiteral("raph"));
    EXPECT_TRUE(handbook.visiblePageTitles().isEmpty());
    EXPECT_EQ(handbook.window()->windowTitle(), QStringLiteral("No match \u2013 Quellivar Handbook"));
}

// The periodic table's page describes the window as it is.
TEST_F(HandbookTest, ThePeriodicTablePageDescribesTheWindow)
{
    program.handbook.showTopic(QXHandbookWindowController::Topic::PeriodicTable);
    const QString page = program.handbook.pageTextView->toPlainText();
    for (const char* words : {"298.15 K", "slider", "legend", "Show values in the cells", "Plot Against Atomic Number",
                              "Export", "Print", "preview", "data sheet", "Blue Obelisk"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(words))) << words;
}

}  // namespace
