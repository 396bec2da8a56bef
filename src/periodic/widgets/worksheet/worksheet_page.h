// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// A picture for a worksheet (the periodic table with its title and legend, or a plot): its size
// and fonts measured at dpi dots per inch, as on the screen, and how it paints itself from the
// origin, as paths and text on white.
struct QXWorksheetPicture {
    QString title;  // the document's title
    QSizeF size;
    int dpi = 96;
    std::function<void(QPainter&)> paint;
};

// Fills the picture's area white and paints the picture on it.
void paintWorksheetPictureOnWhite(QPainter& painter, const QXWorksheetPicture& picture);

// The paper a worksheet is laid out on: US Letter where the user's locale measures in inches,
// A4 elsewhere.
QPageSize worksheetPageSize();

// Sets a page up for a worksheet: the paper of worksheetPageSize(), landscape, with margins.
void setUpWorksheetPage(QPagedPaintDevice& page);

// Paints the picture on the page of a PDF writer or a printer whose resolution is the
// picture's, scaled to fit within its margins and centred; false when the device cannot be
// painted on.
bool paintWorksheetPictureOnPage(const QXWorksheetPicture& picture, QPagedPaintDevice& page);
