// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module that writes worksheets as SVG drawings and prints them (see worksheet_output.h).
#include "periodic/widgets/worksheet/worksheet_output.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QObject>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

// Turns a worksheet picture into an SVG file or a printed page, as a Qt plugin reached through the
// QXWorksheetOutput interface. Printing directly and printing from the preview both go through
// print(), so the page is laid out alike. No state is kept between calls.
class QXWorksheetOutputModule final : public QObject, public QXWorksheetOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QXWorksheetOutput_iid)
    Q_INTERFACES(QXWorksheetOutput)

public:
    bool writeSvg(const QXWorksheetPicture& picture, const QString& path) override
    {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setResolution(picture.dpi);
        svg.setSize(picture.size.toSize());
        // A view box equal to the size makes one drawing unit one of the picture's dots: at 96
        // dpi, a picture 960 dots wide comes out 10 inches wide.
        svg.setViewBox(QRectF(QPointF(0, 0), picture.size));
        svg.setTitle(picture.title);
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        paintWorksheetPictureOnWhite(painter, picture);
        return painter.end();
    }

    bool print(QPrinter& printer, const QXWorksheetPicture& picture) override
    {
        // Must come before painting begins: a printer's resolution cannot change while a painter
        // is active on it.
        printer.setResolution(picture.dpi);
        return paintWorksheetPictureOnPage(picture, printer);
    }

    void previewAndPrint(QWidget* parent, const QXWorksheetPicture& picture, const QString& title) override
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setDocName(picture.title);
        setUpWorksheetPage(printer);
        QPrintPreviewDialog preview(&printer, parent);
        preview.setObjectName(QStringLiteral("worksheetPrintPreview"));
        preview.setWindowTitle(title);
        bool printed = true;
        // The signal can come several times, for the preview and again for the printing. print()
        // stands left of && so that it still runs after a failure, and one failure keeps the flag
        // false.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter* target) { printed = print(*target, picture) && printed; });
        preview.exec();
        if (!printed)
            QMessageBox::warning(parent, title,
                                 QCoreApplication::translate("QXPeriodicTableExport",
                                                             "Nothing was printed: the printer could not be started."));
    }
};

}  // namespace

#include "worksheet_output_module.moc"
