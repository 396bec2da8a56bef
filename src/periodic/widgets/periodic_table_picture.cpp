// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/periodic_table_picture.h"

#include "periodic/widgets/gradient_legend.h"
#include "periodic/widgets/periodic_table_legend_cell.h"
#include "periodic/widgets/periodic_table_matrix.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Lays a title, the grid and a legend out from top to bottom and wraps them in a picture that
// draws itself on demand. The sizes and the places of the terms are worked out once, when the
// picture is made, and copied into its paint function. The grid and the gradient are read again at
// each painting, so a change to them in between shows in the drawing but not in the size.
constexpr double kPadding = 12.0;      // around the picture, for the image and the drawing
constexpr double kLegendGap = 14.0;    // between the grid and its legend
constexpr double kSwatchWidth = 28.0;
constexpr double kSwatchHeight = 16.0;
constexpr double kTermGap = 22.0;      // between one term and the next on a line
constexpr double kGradientWidth = 380.0;

QFont titleFont(const QFont& font)
{
    QFont title = font;
    title.setBold(true);
    title.setPointSizeF(font.pointSizeF() * 1.5);
    return title;
}

// Where each term of the legend goes: in lines as wide as the grid, each swatch before its name.
struct TermPlace {
    QRectF swatch;
    QRectF name;
};

QList<TermPlace> placeTerms(const QList<QXLegendTerm>& terms, const QFontMetricsF& metrics, double width)
{
    QList<TermPlace> places;
    // A line is as tall as the taller of text and swatch, plus 6: text 14 high gives 16 + 6 = 22,
    // with the swatch 3 below the line's top.
    const double lineHeight = std::max(metrics.height(), kSwatchHeight) + 6.0;
    double x = 0.0;
    double y = 0.0;
    for (const QXLegendTerm& term : terms) {
        const double nameWidth = metrics.horizontalAdvance(term.name) + 2.0;
        const double itemWidth = kSwatchWidth + 8.0 + nameWidth;
        // The test on x keeps a term wider than the line at the start of its own line, without an
        // empty line before it. With width 400 and items 138 wide, the first three would start at
        // 0, 160 and 320; the third would end at 458, so it wraps.
        if (x > 0.0 && x + itemWidth > width) {
            x = 0.0;
            y += lineHeight;
        }
        places.append({QRectF(x, y + (lineHeight - kSwatchHeight) / 2.0, kSwatchWidth, kSwatchHeight),
                       QRectF(x + kSwatchWidth + 8.0, y, nameWidth, lineHeight)});
        x += itemWidth + kTermGap;
    }
    return places;
}

}  // namespace

double worksheetTitleHeight(const QFont& font)
{
    return QFontMetricsF(titleFont(font)).height() + 10.0;
}

double paintWorksheetTitle(QPainter& painter, const QFont& font, const QString& title, double width)
{
    painter.save();
    painter.setFont(titleFont(font));
    painter.setPen(Qt::black);
    const double height = worksheetTitleHeight(font);
    // The 10 taken off is the gap that worksheetTitleHeight adds below the text; the two numbers
    // must change together.
    painter.drawText(QRectF(0.0, 0.0, width, height - 10.0), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
    return height;
}

QXWorksheetPicture periodicTablePicture(const QXPeriodicTableMatrix& table, const QString& title,
                                        const QXGradientLegend* gradient, const QList<QXLegendTerm>& terms)
{
    const QFont font = table.font();
    const QFontMetricsF metrics(font);
    const QRectF grid = table.gridBounds();
    const QList<TermPlace> places = placeTerms(terms, metrics, grid.width());
    double legendHeight = 0.0;
    // The gradient takes precedence over the terms. Otherwise the bottom of the last name is the
    // height of all lines, since each name's rectangle is a full line high.
    if (gradient && gradient->propertyMap())
        legendHeight = gradient->sizeHint().height();
    else if (!places.isEmpty())
        legendHeight = places.last().name.bottom();
    const double titleHeight = worksheetTitleHeight(font);

    QXWorksheetPicture picture;
    picture.title = title;
    // Text is measured at the table's resolution, so a device must paint at this one for the
    // places to fit.
    picture.dpi = table.logicalDpiY();
    // A grid of 800 by 500 with a title of 30 and a legend of 44 gives 824 by 24 + 30 + 500 + 14 +
    // 44 = 612.
    picture.size = QSizeF(grid.width() + 2.0 * kPadding,
                          2.0 * kPadding + titleHeight + grid.height() + (legendHeight > 0.0 ? kLegendGap + legendHeight : 0.0));
    picture.paint = [&table, gradient, terms, places, title, font, grid, titleHeight](QPainter& painter) {
        painter.save();
        painter.translate(kPadding, kPadding);
        paintWorksheetTitle(painter, font, title, grid.width());
        painter.translate(0.0, titleHeight);
        // The grid's bounds need not start at 0, 0, so its corner is moved to the origin for the
        // grid alone; the legend's offset below counts from the unshifted position.
        painter.save();
        painter.translate(-grid.topLeft());
        table.paintGrid(painter, worksheetPalette());
        painter.restore();
        painter.translate(0.0, grid.height() + kLegendGap);
        if (gradient && gradient->propertyMap()) {
            gradient->paintLegend(painter, QRect(0, 0, int(std::min(kGradientWidth, grid.width())), gradient->sizeHint().height()),
                                  Qt::black);
        } else {
            painter.setFont(font);
            for (qsizetype i = 0; i < terms.size() && i < places.size(); ++i) {
                QXPeriodicTableLegendCell::drawWithFrame(painter, places[i].swatch, QVariant::fromValue(terms[i].color), Qt::white);
                painter.setPen(Qt::black);
                painter.drawText(places[i].name, Qt::AlignLeft | Qt::AlignVCenter, terms[i].name);
            }
        }
        painter.restore();
    };
    return picture;
}
