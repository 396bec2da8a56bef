// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QTableWidget>

// A table that shows an answer row by row: read-only, headed by its columns' titles, with the
// figures right-aligned.

// Sets the columns' titles and the read-only look.
void prepareResultTable(QTableWidget& table, const QStringList& titles);
// Writes a row of texts; the columns from firstFigure on are figures.
void setResultRow(QTableWidget& table, int row, const QStringList& cells, int firstFigure);
