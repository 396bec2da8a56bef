// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/result_table.h"

#include <QHeaderView>

// Turns a Qt table into a read-only sheet of answers and fills it row by row; the caller sets the
// row count, since neither function does.
void prepareResultTable(QTableWidget& table, const QStringList& titles)
{
    table.setColumnCount(int(titles.size()));
    table.setHorizontalHeaderLabels(titles);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.verticalHeader()->hide();
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void setResultRow(QTableWidget& table, int row, const QStringList& cells, int firstFigure)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        // With firstFigure 1, column 0 keeps the default alignment and the later columns align
        // right.
        if (column >= firstFigure)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes any earlier one in that cell.
        table.setItem(row, column, item);
    }
}
