// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/periodic_table_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

constexpr int kGap = 16;

// The export's texts, in the user's language.
QString tr(const char* text)
{
    return QCoreApplication::translate("QXPeriodicTableExport", text);
}

// The size of the picture: the table, the gap and the legend side by side.
QSize pictureSize(QWidget* table, QWidget* legend)
{
    const QSize legendSize = legend ? legend->size() : QSize();
    return {table->width() + (legend ? kGap + legendSize.width() : 0), std::max(table->height(), legendSize.height())};
}

void paintPicture(QPainter& painter, QWidget* table, QWidget* legend)
{
    const QSize size = pictureSize(table, legend);
    painter.fillRect(QRect(QPoint(0, 0), size), table->palette().color(QPalette::Window));
    table->render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    if (legend)
        legend->render(&painter, QPoint(table->width() + kGap, 0), QRegion(), QWidget::DrawChildren);
}

}  // namespace

bool paintPeriodicTableOnPage(QPagedPaintDevice* page, QWidget* table, QWidget* legend)
{
    const QSize size = pictureSize(table, legend);
    QPainter painter;
    if (!painter.begin(page))
        return false;
    // The picture scaled to fit the page's printable area.
    const QRect area = painter.viewport();
    const double scale = std::min(area.width() / double(size.width()), area.height() / double(size.height()));
    painter.scale(scale, scale);
    paintPicture(painter, table, legend);
    return painter.end();
}

QString periodicTableExportFilters()
{
    return tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
}

bool exportPeriodicTable(QWidget* table, QWidget* legend, const QString& path, QString* error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QSize size = pictureSize(table, legend);
    bool written = false;
    if (suffix == QLatin1String("png")) {
        QImage image(size * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2.0);
        QPainter painter(&image);
        paintPicture(painter, table, legend);
        painter.end();
        written = image.save(path, "PNG");
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(tr("Periodic table"));
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            paintPicture(painter, table, legend);
            written = painter.end();
        }
    } else if (suffix == QLatin1String("pdf")) {
        // A landscape A4 page.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setTitle(tr("Periodic table"));
        written = paintPeriodicTableOnPage(&pdf, table, legend);
    } else {
        *error = tr("“%1” is not a PNG, SVG or PDF file name").arg(QFileInfo(path).fileName());
        return false;
    }
    if (!written)
        *error = tr("%1 cannot be written").arg(path);
    return written;
}
