// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws one colour swatch of the legend: the swatch's frame filled with the palette's base colour
// (white in a light palette, as under the grid's cells), then with the colour
// (the item's Qt::UserRole value) at the grid's tint opacity, so it shows as the grid's cells
// do, and a dark grey frame inset by one point. An item without a colour draws no swatch.
class QXPeriodicTableLegendCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The drawing itself, for a swatch frame over ground.
    static void drawWithFrame(QPainter& painter, const QRectF& frame, const QVariant& color,
                              const QColor& ground = Qt::white);
};
