// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class VKTableView;

// The object that decides what an entry table's requests to add and delete rows do (rows
// dragged, dropped, copied and pasted go through the table's model). Both are optional: a data
// source that does not implement one answers false to its implements... query and the table
// drops the request without a sound.
class VKTableViewDataSource {
public:
    virtual ~VKTableViewDataSource() = default;

    virtual bool implementsAddRowToTableView() const { return false; }
    virtual void addRowToTableView(VKTableView& tableView);
    virtual bool implementsDeleteRowsFromTableView() const { return false; }
    virtual void deleteRowsFromTableView(VKTableView& tableView);
};
