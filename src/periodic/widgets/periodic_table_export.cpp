// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/periodic_table_export.h"

#include "platform/user_defaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QSvgGenerator>

#include <cmath>

namespace {

constexpr double kPageMarginMillimetres = 15.0;
constexpr double kInchesPerMetre = 39.3700787;

// The export's texts, in the user's language.
struct QXPeriodicTableExport {
    Q_DECLARE_TR_FUNCTIONS(QXPeriodicTableExport)
};

void paintOnWhite(QPainter& painter, const QXWorksheetPicture& picture)
{
    painter.fillRect(QRectF(QPointF(0, 0), picture.size), Qt::white);
    picture.paint(painter);
}

}  // namespace

QPalette worksheetPalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, Qt::white);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x76, 0x76, 0x76));
    return palette;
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
    paintOnWhite(painter, picture);
    return painter.end();
}

QString worksheetExportFilters()
{
    return QXPeriodicTableExport::tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
}

QString exportPathForFilter(const QString& path, const QString& filter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return path + u'.' + (suffix.hasMatch() ? suffix.captured(1) : QStringLiteral("png"));
}

QString askForExportPath(QWidget* parent, const QString& caption, const QString& fileName)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standardUserDefaults();
    QString folder = defaults.valueForKey(QString::fromLatin1(QXWorksheetExportFolderKey)).toString();
    // Nothing remembered yet: the Documents folder, or home where there is none (a dialog given
    // a folder that does not exist opens in the working directory).
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString filter;
    const QString path = exportPathForFilter(
        QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(fileName), worksheetExportFilters(), &filter),
        filter);
    if (!path.isEmpty())
        defaults.setValueForKey(QString::fromLatin1(QXWorksheetExportFolderKey), QFileInfo(path).absolutePath());
    return path;
}

bool exportWorksheetPicture(const QXWorksheetPicture& picture, const QString& path, QString* error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("png")) {
        // Twice the screen's size; the fonts measured at the picture's resolution.
        QImage image((picture.size * 2.0).toSize(), QImage::Format_ARGB32);
        image.setDotsPerMeterX(int(std::lround(picture.dpi * kInchesPerMetre)));
        image.setDotsPerMeterY(int(std::lround(picture.dpi * kInchesPerMetre)));
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintOnWhite(painter, picture);
        painter.end();
        // The file says the picture's true size: twice the dots over the same inches.
        image.setDotsPerMeterX(int(std::lround(2.0 * picture.dpi * kInchesPerMetre)));
        image.setDotsPerMeterY(int(std::lround(2.0 * picture.dpi * kInchesPerMetre)));
        written = image.save(path, "PNG");
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setResolution(picture.dpi);
        svg.setSize(picture.size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), picture.size));
        svg.setTitle(picture.title);
        QPainter painter;
        written = painter.begin(&svg);
        if (written) {
            paintOnWhite(painter, picture);
            written = painter.end();
        }
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setResolution(picture.dpi);
        setUpWorksheetPage(pdf);
        pdf.setTitle(picture.title);
        pdf.setCreator(QCoreApplication::applicationName());
        written = paintWorksheetPictureOnPage(picture, pdf);
    } else {
        *error = QXPeriodicTableExport::tr("“%1” is not a PNG, SVG or PDF file name").arg(QFileInfo(path).fileName());
        return false;
    }
    if (!written)
        *error = QXPeriodicTableExport::tr("%1 cannot be written").arg(path);
    return written;
}
