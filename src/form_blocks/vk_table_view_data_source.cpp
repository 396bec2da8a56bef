// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/vk_table_view_data_source.h"

void VKTableViewDataSource::addRowToTableView(VKTableView&) {}

void VKTableViewDataSource::deleteRowsFromTableView(VKTableView&) {}
