// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_window_rules.h"

#include <gtest/gtest.h>

namespace {

// Tests the main window's rules as plain functions of values, without creating a window. One table
// runs through the window states and selections and asks which actions are enabled; the other
// gives a window and content size and asks for the new geometry. Each table row becomes a test of
// its own, named after its first field.
enum class Selection { None, Category, Tool };

struct ValidationCase {
    const char* name;
    bool catalogueShown;
    Selection selection;
    bool showMainViewEnabled;
    bool loadSelectedToolEnabled;
};

class ActionValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ActionValidation, FollowsTheWindowStateAndSelection)
{
    const ValidationCase& c = GetParam();
    // None gives the flags false and false, Category true and true, Tool true and false. A
    // selected category without any selection cannot arise from the enum.
    const QXMainWindowState state{c.catalogueShown, c.selection != Selection::None,
                                  c.selection == Selection::Category};
    EXPECT_EQ(QXIsActionEnabled(QStringLiteral("showMainView:"), state), c.showMainViewEnabled);
    EXPECT_EQ(QXIsActionEnabled(QStringLiteral("loadSelectedTool:"), state), c.loadSelectedToolEnabled);
    // These actions must stay enabled in each of the states, whatever is selected.
    for (const char* other : {"loadToolFromMenu:", "toggleDescriptionDrawer:", "terminate:"})
        EXPECT_TRUE(QXIsActionEnabled(QString::fromLatin1(other), state)) << other;
}

// The rows cover both views with all three selections. Going back to the catalogue needs a tool on
// show; loading needs the catalogue on show and a tool, not a category, selected.
INSTANTIATE_TEST_SUITE_P(
    States, ActionValidation,
    ::testing::Values(ValidationCase{"CatalogueNoSelection", true, Selection::None, false, false},
                      ValidationCase{"CatalogueCategorySelected", true, Selection::Category, false, false},
                      ValidationCase{"CatalogueToolSelected", true, Selection::Tool, false, true},
                      ValidationCase{"ToolNoSelection", false, Selection::None, true, false},
                      ValidationCase{"ToolCategorySelected", false, Selection::Category, true, false},
                      ValidationCase{"ToolToolSelected", false, Selection::Tool, true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The window changes by the difference of the two content sizes while its top left corner stays
// put. In "Larger" the content grows by 120 by 160, so 700 by 500 becomes 820 by 660.
struct ResizeCase {
    const char* name;
    QRect window;
    QSize content;
    QSize newContent;
    QRect expected;
};

class ContentResize : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ContentResize, KeepsTheTopLeftCornerAndTheSurroundings)
{
    const ResizeCase& c = GetParam();
    EXPECT_EQ(QXGeometryForContentSize(c.window, c.content, c.newContent), c.expected);
}

// A window at (100, 50) of 700x500 whose content is 400x440 (menu bar, drawer around it).
INSTANTIATE_TEST_SUITE_P(
    Sizes, ContentResize,
    ::testing::Values(ResizeCase{"Larger", QRect(100, 50, 700, 500), QSize(400, 440), QSize(520, 600), QRect(100, 50, 820, 660)},
                      ResizeCase{"Smaller", QRect(100, 50, 700, 500), QSize(400, 440), QSize(300, 120), QRect(100, 50, 600, 180)},
                      ResizeCase{"Same", QRect(100, 50, 700, 500), QSize(400, 440), QSize(400, 440), QRect(100, 50, 700, 500)},
                      ResizeCase{"FromEmptyContent", QRect(-20, 0, 300, 60), QSize(0, 0), QSize(460, 170), QRect(-20, 0, 760, 230)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
