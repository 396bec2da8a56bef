// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageSize>
#include <QPalette>
#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

// A picture for a worksheet (the periodic table with its title and legend, or a plot): its size
// and fonts measured at dpi dots per inch, as on the screen, and how it paints itself from the
// origin, as paths and text on white.
struct QXWorksheetPicture {
    QString title;  // the document's title
    QSizeF size;
    int dpi = 96;
    std::function<void(QPainter&)> paint;
};

// Black text and lines on white, whatever the screen's theme.
QPalette worksheetPalette();

// The paper a worksheet is laid out on: US Letter where the user's locale measures in inches,
// A4 elsewhere.
QPageSize worksheetPageSize();

// Writes the picture for worksheets, chosen by the file's extension: a PNG image (at twice the
// screen size), an SVG drawing or a one-page PDF document. False with the reason in error when
// the extension is none of these or the file cannot be written.
bool exportWorksheetPicture(const QXWorksheetPicture& picture, const QString& path, QString* error);

// Sets a page up for a worksheet: the paper of worksheetPageSize(), landscape, with margins.
void setUpWorksheetPage(QPagedPaintDevice& page);

// Paints the picture on the page of a PDF writer or a printer whose resolution is the
// picture's, scaled to fit within its margins and centred; false when the device cannot be
// painted on.
bool paintWorksheetPictureOnPage(const QXWorksheetPicture& picture, QPagedPaintDevice& page);

// The file dialog's choice of formats.
QString worksheetExportFilters();
// The path with the extension of the dialog's chosen filter when it has none of its own.
QString exportPathForFilter(const QString& path, const QString& filter);

// Asks where to save, in the folder used last (kept in the user defaults), offering fileName
// there; the path with its extension, or empty when the user cancels.
QString askForExportPath(QWidget* parent, const QString& caption, const QString& fileName);

// The user default that keeps the folder of the last export.
inline constexpr const char* QXWorksheetExportFolderKey = "QXWorksheetExportFolder";
