// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/worksheet/worksheet_page.h"

#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double kPageMarginMillimetres = 15.0;

}  // namespace

void paintWorksheetPictureOnWhite(QPainter& painter, const QXWorksheetPicture& picture)
{
    painter.fillRect(QRectF(QPointF(0, 0), picture.size), Qt::white);
    picture.paint(painter);
}

QPageSize worksheetPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

void setUpWorksheetPage(QPagedPaintDevice& page)
{
    page.setPageSize(worksheetPageSize());
    page.setPageOrientation(QPageLayout::Landscape);
    page.setPageMargins(QMarginsF(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                                  kPageMarginMillimetres),
                        QPageLayout::Millimeter);
}

bool paintWorksheetPictureOnPage(const QXWorksheetPicture& picture, QPagedPaintDevice& page)
{
    // Fonts keep their size against the picture when the device counts dots as the picture does
    // (the caller sets its resolution to the picture's).
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    // The painter starts at the margins' corner, in the device's dots.
    const QRectF area = page.pageLayout().paintRectPixels(page.logicalDpiX());
    const double scale = std::min(area.width() / picture.size.width(), area.height() / picture.size.height());
    painter.translate((area.width() - picture.size.width() * scale) / 2.0, (area.height() - picture.size.height() * scale) / 2.0);
    painter.scale(scale, scale);
    paintWorksheetPictureOnWhite(painter, picture);
    return painter.end();
}
