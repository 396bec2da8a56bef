// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/vk_table_view.h"
#include "tool_driver.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

// Helpers for the table tools' tests: filling rows through the tables' own cells and dragging
// rows with the mouse.
namespace table_driver {

// Creates and shows the tool of className from form nibName; nullptr when it is not a Tool.
template <class Tool>
std::unique_ptr<Tool> createTool(const char* className, const char* nibName)
{
    std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool(QString::fromLatin1(className),
                                                                    QString::fromLatin1(nibName));
    auto* typed = dynamic_cast<Tool*>(tool.get());
    if (typed)
        tool.release();
    return std::unique_ptr<Tool>(typed);
}

// The index of scale in category's list, separators counted; -1 when there is none.
int scaleIndex(const QString& category, const QString& scale);

// Adds a row with the space bar and types its name into the editor that opens.
void addRow(VKTableView& table, const QString& name);
// Edits the cell at row, column through its editor: numbers and names are typed (and
// committed with Return), scales are chosen in the pop-up by their index (and committed with Return).
void editCell(VKTableView& table, int row, int column, const QVariant& value);
// Adds a row and fills its columns after the name with values.
void addFilledRow(VKTableView& table, const QString& name, const QVariantList& values);

// Tabs out of the table on to the form's next control, as the user leaves it.
void leaveTable(VKTableView& table);

// The texts of column 0 of the table, top to bottom.
QStringList names(const VKTableView& table);

// A point of target's viewport on the line above row (row == rows: below the last row).
QPoint lineAbove(const VKTableView& target, int row);
// A point in the middle of row: a drop onto the row.
QPoint ontoRow(const VKTableView& target, int row);

// Selects rows of source, presses the mouse on the first, moves it to start a drag and drops at
// point of target's viewport. Returns whether the drop was accepted.
bool dragRows(VKTableView& source, const QList<int>& rows, VKTableView& target, const QPoint& point);

}  // namespace table_driver
