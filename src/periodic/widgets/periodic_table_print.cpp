// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_print.h"

#include "periodic/widgets/periodic_table_export.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

bool printPeriodicTable(QPrinter& printer, QWidget* table, QWidget* legend)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    return paintPeriodicTableOnPage(&printer, table, legend);
}

void askAndPrintPeriodicTable(QWidget* parent, QWidget* table, QWidget* legend, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printPeriodicTable(printer, table, legend))
        QMessageBox::warning(parent, title,
                             QCoreApplication::translate("QXPeriodicTableExport",
                                                         "Nothing was printed: the printer could not be started."));
}
