// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_legend_cell.h"

#include "periodic/widgets/periodic_table_button_cell.h"

#include <QColor>
#include <QPainter>

// Paints a legend swatch in layers: the ground, the tint over it, then the frame. The paint method
// only turns a model item into arguments for drawWithFrame, which needs no delegate object and
// restores the painter's state, so a swatch can be drawn outside a view too. A value that is not a
// valid colour gets the frame alone.
void QXPeriodicTableLegendCell::drawWithFrame(QPainter& painter, const QRectF& frame, const QVariant& color,
                                              const QColor& ground)
{
    painter.save();
    if (color.canConvert<QColor>() && color.value<QColor>().isValid()) {
        painter.fillRect(frame, ground);
        QColor tint = color.value<QColor>();
        // The colour's own alpha scales the grid's, so a colour at 0.5 is tinted half as strongly
        // as an opaque one.
        tint.setAlphaF(float(QXPTElementCellAlpha * tint.alphaF()));
        painter.fillRect(frame, tint);
    }
    painter.setPen(QPen(QColor(Qt::darkGray), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(1.0, 1.0, -1.0, -1.0));
    painter.restore();
}

void QXPeriodicTableLegendCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // The swatch keeps a little space to its neighbours, as the rows of a legend do.
    drawWithFrame(*painter, QRectF(option.rect).adjusted(3.0, 2.0, -3.0, -2.0), index.data(Qt::UserRole),
                  option.palette.color(QPalette::Base));
}

QSize QXPeriodicTableLegendCell::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {44, 26};
}
