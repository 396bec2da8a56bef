// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry_row_transfer.h"

#include <QList>
#include <QMimeData>
#include <QObject>

class VKTableView;

// What a drop brings: its pasteboard and the object the drag started in (the source table when
// the drag came from a table of this program, else none).
struct VKDraggingInfo {
    const QMimeData* draggingPasteboard = nullptr;
    const QObject* draggingSource = nullptr;
};

// The object that decides what an entry table's requests do. Adding and deleting rows are
// optional: a data source that does not implement one answers false to its implements... query
// and the table drops the request without a sound.
class VKTableViewDataSource {
public:
    virtual ~VKTableViewDataSource() = default;

    virtual bool implementsAddRowToTableView() const { return false; }
    virtual void addRowToTableView(VKTableView& tableView);
    virtual bool implementsDeleteRowsFromTableView() const { return false; }
    virtual void deleteRowsFromTableView(VKTableView& tableView);

    // A drag of rows (arranged indexes, in displayed order) starts; true when rows were written.
    virtual bool tableViewWriteRowsWithIndexesToPasteboard(VKTableView& tableView, const QList<int>& rows,
                                                           QMimeData& pasteboard);
    virtual QXDragOperation tableViewValidateDropProposedRowProposedDropOperation(
        VKTableView& tableView, const VKDraggingInfo& info, int row, QXTableViewDropOperation operation);
    virtual bool tableViewAcceptDropRowDropOperation(VKTableView& tableView, const VKDraggingInfo& info,
                                                     int row, QXTableViewDropOperation operation);
    // The drag that started in tableView is over, whether it was dropped or not.
    virtual void tableViewDraggingEnded(VKTableView& tableView);

    // Copies the rows (arranged indexes) to pasteboard under the data source's own type.
    virtual void tableViewCopyRowsToPasteboard(VKTableView& tableView, const QList<int>& rows,
                                               QMimeData& pasteboard);
    // Rows pasted into tableView at row; true when they were taken.
    virtual bool tableViewPasteRowsAtRow(VKTableView& tableView, const QMimeData& pasteboard, int row);
    // After a refused drop or paste: what could not be read, one line each, for the sheet that
    // tells the user; empty when the refusal needs no words (the alert sound is enough).
    virtual QStringList tableViewUnreadableRows(VKTableView& tableView);
};
