// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic_window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>

namespace {

// Sends synthetic keys, clicks and accessibility queries to the element grid of a window that the
// shared fixture opens afresh for each test. The grid keeps two separate states: a current cell,
// which arrows, Tab, Home and End move, and a selected cell, which Return, Space or a click sets
// and which the information panel then describes. The walk cases name elements by atomic number,
// while the grid takes positions in its list of element cells, so tests must translate between the
// two. Giving the grid focus makes hydrogen current, so a starting cell has to be set after
// focusing.
struct WalkCase {
    const char* name;
    int from;
    Qt::Key key;
    int to;
};

class KeyboardWalkTest : public PeriodicWindowTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(KeyboardWalkTest, ArrowKeysSkipEmptyPositions)
{
    const WalkCase& c = GetParam();
    matrix->setFocus();
    const QList<const QXPeriodicTableButtonCell*> cells = matrix->elementCells();
    // The list follows the layout and not the atomic number, so the index has to be searched for.
    // The last cell, for example, is element 103 and not 118.
    for (int i = 0; i < cells.size(); ++i)
        if (cells[i]->tag() == c.from)
            matrix->setCurrentElementIndex(i);
    // Guards the walk: if no cell carried the starting tag, the loop would have left the current
    // cell where focusing put it.
    ASSERT_EQ(currentTag(), c.from);
    QTest::keyClick(matrix, c.key);
    EXPECT_EQ(currentTag(), c.to);
}

// From 4 the row above holds only 1 and 2, and hydrogen is the nearer. From 39 the cell below is
// empty, and the walk lands on 56. The name function must return unique names made of letters,
// digits or underscores, because GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(Walks, KeyboardWalkTest,
    ::testing::Values(WalkCase{"rightAcrossTheGapAfterHydrogen", 1, Qt::Key_Right, 2},
                      WalkCase{"leftAcrossTheTransitionGap", 5, Qt::Key_Left, 4},
                      WalkCase{"rightStopsAtTheEdge", 2, Qt::Key_Right, 2},
                      WalkCase{"downTheGroup", 26, Qt::Key_Down, 44},
                      WalkCase{"upToTheNearestInTheRowAbove", 4, Qt::Key_Up, 1},
                      WalkCase{"downOverTheEmptyGroupThreeCells", 39, Qt::Key_Down, 56},
                      WalkCase{"downIntoTheLanthanides", 106, Qt::Key_Down, 59},
                      WalkCase{"upFromTheActinidesToTheLanthanides", 90, Qt::Key_Up, 58},
                      WalkCase{"homeGoesToHydrogen", 50, Qt::Key_Home, 1},
                      WalkCase{"endGoesToTheLastCell", 50, Qt::Key_End, 103}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PeriodicWindowTest, TabWalksTheElementCellsInLayoutOrderThenLeaves)
{
    matrix->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(matrix->hasFocus());
    EXPECT_EQ(currentTag(), 1);
    QTest::keyClick(matrix, Qt::Key_Tab);
    EXPECT_EQ(currentTag(), 2);
    QTest::keyClick(matrix, Qt::Key_Tab);
    EXPECT_EQ(currentTag(), 3);
    QTest::keyClick(matrix, Qt::Key_Backtab);
    EXPECT_EQ(currentTag(), 2);

    // Jumps to the last cell so that a single Tab has nowhere left to go and must hand the focus
    // on.
    matrix->setCurrentElementIndex(int(matrix->elementCells().size()) - 1);
    QTest::keyClick(matrix, Qt::Key_Tab);
    EXPECT_FALSE(matrix->hasFocus());
}

TEST_F(PeriodicWindowTest, EnterOrSpaceChoosesTheElementAndDescribesIt)
{
    matrix->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // Starting again from hydrogen gives both keys the same route: Right to helium, then the
        // choice.
        matrix->setCurrentElementIndex(0);
        QTest::keyClick(matrix, Qt::Key_Right);
        QTest::keyClick(matrix, key);
        ASSERT_TRUE(matrix->selectedCell());
        EXPECT_EQ(matrix->selectedCell()->tag(), 2);
        EXPECT_TRUE(controller->informationWindowController().elementDescription().startsWith("name: Helium\n"));
    }
}

TEST_F(PeriodicWindowTest, AnExcludedElementCannotBeChosen)
{
    controller->searchField->setText(QStringLiteral("Fe"));
    matrix->setFocus();
    matrix->setCurrentElementIndex(0);
    QTest::keyClick(matrix, Qt::Key_Return);
    EXPECT_FALSE(matrix->selectedCell());
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(1));
    EXPECT_FALSE(matrix->selectedCell());
    // The counterpart to the two refusals: the same kind of click works on iron, which the search
    // did hit.
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(26));
    ASSERT_TRUE(matrix->selectedCell());
    EXPECT_EQ(matrix->selectedCell()->tag(), 26);
}

TEST_F(PeriodicWindowTest, CtrlCCopiesTheElementInformation)
{
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(26));
    QApplication::clipboard()->clear();
    // The click on iron shows the information panel, which can take activation, so the window and
    // the grid take it back before the shortcut is sent.
    matrix->activateWindow();
    matrix->setFocus();
    QTest::keySequence(matrix, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), controller->informationWindowController().elementDescription());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("name: Iron\nsymbol: Fe\nnumber: 26\n"));
}

TEST_F(PeriodicWindowTest, EachElementCellHasAnAccessibleName)
{
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(matrix);
    ASSERT_TRUE(grid);
    // Only element cells count as children; the empty positions of the grid are left out.
    ASSERT_EQ(grid->childCount(), 118);
    QAccessibleInterface* iron = nullptr;
    for (int i = 0; i < grid->childCount(); ++i)
        if (grid->child(i)->text(QAccessible::Name) == QStringLiteral("Iron, 26, Fe"))
            iron = grid->child(i);
    ASSERT_TRUE(iron);
    EXPECT_EQ(iron->role(), QAccessible::Button);
    EXPECT_EQ(grid->indexOfChild(iron), matrix->elementCells().indexOf(matrix->cellAtRowColumn(4, 8)));
    EXPECT_EQ(iron->parent(), grid);
    // Accessible rectangles and childAt both use screen coordinates, so the centre needs no
    // mapping.
    EXPECT_EQ(grid->childAt(iron->rect().center().x(), iron->rect().center().y()), iron);
}

}  // namespace
