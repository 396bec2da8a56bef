// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_print.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Sends a worksheet picture to a printer, directly or through a modal preview that calls the
// direct way for each rendering. The printer takes the picture's resolution before painting, so
// that text sized in points keeps the proportions it was laid out with.
bool printWorksheetPicture(QPrinter& printer, const QXWorksheetPicture& picture)
{
    printer.setResolution(picture.dpi);
    return paintWorksheetPictureOnPage(picture, printer);
}

void previewAndPrintWorksheetPicture(QWidget* parent, const QXWorksheetPicture& picture, const QString& title)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(picture.title);
    setUpWorksheetPage(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("worksheetPrintPreview"));
    preview.setWindowTitle(title);
    // Remembers a failure over all renderings. The print call stands before the && so that it
    // still runs after an earlier one has failed.
    bool printed = true;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { printed = printWorksheetPicture(*target, picture) && printed; });
    preview.exec();
    if (!printed)
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("QXPeriodicTableExport",
                                                         "Nothing was printed: the printer could not be started."));
}
