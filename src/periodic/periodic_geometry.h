// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVariant>

// The grid's geometry: 11 rows by 19 columns of equal cells whose borders overlap by one point
// (an intercell spacing of -1), in coordinates with the origin at the top left.
inline constexpr int QXPeriodicTableRowCount = 11;
inline constexpr int QXPeriodicTableColumnCount = 19;
inline constexpr int QXPeriodicTableCellCount = QXPeriodicTableRowCount * QXPeriodicTableColumnCount;

// The cell size the grid starts with: the frame divided by the column and row counts, in single
// precision, truncated to whole points.
QSize initialCellSizeForFrame(const QSizeF& frame);

// The cell size that keeps a resized grid filling its frame: the overlapping cells span
// n * size - (n - 1) points, truncated to whole points.
QSize autosizedCellSizeForFrame(const QSizeF& frame);

// The frame of the cell at row, column for cells of the given size.
QRectF cellFrame(int row, int column, const QSize& cellSize);

// One cubic connector curve from the middle of cell A's right edge to the middle of cell B's
// left edge, its control points level with A's bottom and B's top edges.
struct QXConnectorCurve {
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;
};

// control1Fraction and control2Fraction are the shares of the horizontal run from start to end
// at which the two control points stand (4/6 and 3/6 for the first connector, 3/6 and 2/6 for
// the second, so the two curves nest).
QXConnectorCurve connectorCurve(const QRectF& frameA, const QRectF& frameB, double control1Fraction,
                                double control2Fraction);

// Top-left corner of a text of textSize centred on the cell at row, column.
QPointF labelOriginCentredOnCell(int row, int column, const QSize& cellSize, const QSizeF& textSize);

// A whole number from a property-list entry that is a number or a numeric string; 0 otherwise.
int wholeNumberFromEntry(const QVariant& entry);
