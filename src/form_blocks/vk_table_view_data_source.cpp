// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/vk_table_view_data_source.h"

void VKTableViewDataSource::addRowToTableView(VKTableView&) {}

void VKTableViewDataSource::deleteRowsFromTableView(VKTableView&) {}

bool VKTableViewDataSource::tableViewWriteRowsWithIndexesToPasteboard(VKTableView&, const QList<int>&,
                                                                      QMimeData&)
{
    return false;
}

QXDragOperation VKTableViewDataSource::tableViewValidateDropProposedRowProposedDropOperation(
    VKTableView&, const VKDraggingInfo&, int, QXTableViewDropOperation)
{
    return QXDragOperation::None;
}

bool VKTableViewDataSource::tableViewAcceptDropRowDropOperation(VKTableView&, const VKDraggingInfo&, int,
                                                                QXTableViewDropOperation)
{
    return false;
}

void VKTableViewDataSource::tableViewDraggingEnded(VKTableView&) {}

void VKTableViewDataSource::tableViewCopyRowsToPasteboard(VKTableView&, const QList<int>&, QMimeData&) {}

bool VKTableViewDataSource::tableViewPasteRowsAtRow(VKTableView&, const QMimeData&, int)
{
    return false;
}

QStringList VKTableViewDataSource::tableViewUnreadableRows(VKTableView&)
{
    return {};
}
