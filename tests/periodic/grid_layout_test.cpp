// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/grid_layout.h"
#include "periodic/periodic_geometry.h"

#include <gtest/gtest.h>

namespace {

// Checks how three parallel lists of rows, for symbols, groups and periods, become one flat list
// of cell values. A single cursor walks the cells in reading order and does not start a new grid
// row when a source row ends. An entry is placed only if the other two lists have one at the same
// position, and the walk ends with the shortest list or the last cell. In the expected lists 0 is
// an empty position, and QXGridPositionUntouched marks a cell the cursor did not reach.
QVariantList row(std::initializer_list<QVariant> entries)
{
    return QVariantList(entries);
}

QVariantList fullRow(const QVariant& value)
{
    return QVariantList(QXPeriodicTableColumnCount, value);
}

TEST(GridLayout, OneCursorRunsOnAcrossRows)
{
    // A short first row pulls the second row's entries up onto the first grid row.
    const QVariantList symbols{row({1, 0, QStringLiteral("3")}), row({2, 2})};
    const QVariantList ones{fullRow(1), fullRow(1)};
    const QList<int> grid = gridAssignmentFromLayout(symbols, ones, ones);
    ASSERT_EQ(grid.size(), QXPeriodicTableCellCount);
    // The 0 takes up a cell like a number does, and the string reads as 3. The second row goes on
    // at cell 3, leaving cell 5 as the first untouched one.
    EXPECT_EQ(grid.mid(0, 6), (QList<int>{1, 0, 3, 2, 2, QXGridPositionUntouched}));
    EXPECT_EQ(grid.last(), QXGridPositionUntouched);
}

TEST(GridLayout, AnEntryNeedsItsGroupAndPeriodEntries)
{
    const QVariantList symbols{row({5, 6, 7}), row({8, 9})};
    const QVariantList groups{row({1, 1}), row({1, 1})};
    const QVariantList periods{row({1, 1, 1}), row({1})};
    // The 7 lacks a group and the 9 lacks a period. A skipped entry uses no cell, so 8 follows
    // directly after 6.
    EXPECT_EQ(gridAssignmentFromLayout(symbols, groups, periods).mid(0, 4),
              (QList<int>{5, 6, 8, QXGridPositionUntouched}));
}

TEST(GridLayout, StopsWhenAnyFileRunsOutOfRows)
{
    const QVariantList symbols{fullRow(1), fullRow(2), fullRow(3)};
    const QVariantList twoRows{fullRow(1), fullRow(1)};
    const QList<int> grid = gridAssignmentFromLayout(symbols, twoRows, symbols);
    // Full rows keep the cursor in step with the grid, so this index is the start of the second
    // row and the next one that of the third.
    EXPECT_EQ(grid[QXPeriodicTableColumnCount], 2);
    EXPECT_EQ(grid[2 * QXPeriodicTableColumnCount], QXGridPositionUntouched);
}

TEST(GridLayout, TooManyEntriesStopAtTheLastCellAndJunkReadsAsEmpty)
{
    const QVariantList symbols(20, fullRow(QStringLiteral("x")));
    const QList<int> grid = gridAssignmentFromLayout(symbols, symbols, symbols);
    EXPECT_EQ(grid.size(), QXPeriodicTableCellCount);
    // Text that is no number reads as 0, and a count equal to the grid size shows that the surplus
    // rows left no cell unwritten.
    EXPECT_EQ(grid.count(0), QXPeriodicTableCellCount);
    EXPECT_EQ(gridAssignmentFromLayout({}, {}, {}).count(QXGridPositionUntouched), QXPeriodicTableCellCount);
    // One row each (a list holding a list, not a copy of the row).
    const QVariantList negative{QVariant(row({-4}))};
    const QVariantList one{QVariant(row({1}))};
    EXPECT_EQ(gridAssignmentFromLayout(negative, one, one)[0], 0);
}

}  // namespace
