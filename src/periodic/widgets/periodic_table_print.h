// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

class QPrinter;

// Prints the table (or the plot) with its legend beside it on one landscape page of a printer
// the caller has set up; false when the printer cannot be started.
bool printPeriodicTable(QPrinter& printer, QWidget* table, QWidget* legend);

// Asks for a printer in the platform's print dialog and prints there; tells the user when the
// printer cannot be started. Nothing happens when the dialog is cancelled.
void askAndPrintPeriodicTable(QWidget* parent, QWidget* table, QWidget* legend, const QString& title);
