// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/periodic_table_export.h"

#include "periodic/widgets/worksheet_module.h"
#include "platform/user_defaults.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>

#include <cmath>

namespace {

// Writes a worksheet picture to a PNG, SVG or PDF file, or hands it to the worksheet module for
// preview and printing. A caller first asks for a path with askForExportPath, which completes the
// extension and remembers the folder, and then passes that path to exportWorksheetPicture, which
// picks the format from the extension alone. The PNG and PDF branches paint here, while SVG and
// printing go through the object returned by worksheetOutput, which may be null. Failures come
// back as translated text for the user.
constexpr double kInchesPerMetre = 39.3700787;

// The export's texts, in the user's language.
struct QXPeriodicTableExport {
    Q_DECLARE_TR_FUNCTIONS(QXPeriodicTableExport)
};

}  // namespace

QPalette worksheetPalette()
{
    // Starting from the style's standard palette keeps the roles not set below, but those set must
    // be white or black so that a dark theme cannot reach the paper.
    QPalette palette = QApplication::style()->standardPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, Qt::white);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::black);
    }
    // The loop above leaves the Disabled group alone, so its base is whitened here and its button
    // text is a mid grey that stays readable on white.
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x76, 0x76, 0x76));
    return palette;
}

QString worksheetExportFilters()
{
    return QXPeriodicTableExport::tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
}

// A path that already has a suffix is returned as it is, even if the filter names another format,
// and an empty path stays empty so that a cancelled dialog is still recognised. With the SVG
// filter, "table" becomes "table.svg"; a filter without a "*.ext" pattern gives ".png".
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
    // Tested a second time because the Documents location may itself be empty or not exist.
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

// error must point to a string, since the failure branches write to it unchecked. The suffix is
// compared in lower case, so "Table.PNG" works too.
bool exportWorksheetPicture(const QXWorksheetPicture& picture, const QString& path, QString* error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool written = false;
    if (suffix == QLatin1String("png")) {
        // Twice the screen's size; the fonts measured at the picture's resolution.
        QImage image((picture.size * 2.0).toSize(), QImage::Format_ARGB32);
        // Text is laid out at the picture's own resolution while the pixel ratio of 2 doubles the
        // dots. At 96 dpi this is 3780 dots per metre, and a picture of 500 by 300 gets 1000 by
        // 600 pixels.
        image.setDotsPerMeterX(int(std::lround(picture.dpi * kInchesPerMetre)));
        image.setDotsPerMeterY(int(std::lround(picture.dpi * kInchesPerMetre)));
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintWorksheetPictureOnWhite(painter, picture);
        // Painting must be finished before the resolution changes, as the fonts were measured with
        // the earlier value.
        painter.end();
        // The file says the picture's true size: twice the dots over the same inches.
        image.setDotsPerMeterX(int(std::lround(2.0 * picture.dpi * kInchesPerMetre)));
        image.setDotsPerMeterY(int(std::lround(2.0 * picture.dpi * kInchesPerMetre)));
        written = image.save(path, "PNG");
    } else if (suffix == QLatin1String("svg")) {
        QXWorksheetOutput* output = worksheetOutput(error);
        // Returns at once so that the general message below does not replace what worksheetOutput
        // put into error.
        if (!output)
            return false;
        written = output->writeSvg(picture, path);
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(path);
        pdf.setResolution(picture.dpi);
        // The resolution and page are set before the painting starts, because the picture is laid
        // out on that page.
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

void previewAndPrintWorksheetPicture(QWidget* parent, const QXWorksheetPicture& picture, const QString& title)
{
    QString error;
    if (QXWorksheetOutput* output = worksheetOutput(&error))
        output->previewAndPrint(parent, picture, title);
    else
        QMessageBox::warning(parent, title, QXPeriodicTableExport::tr("Nothing was printed: %1.").arg(error));
}
