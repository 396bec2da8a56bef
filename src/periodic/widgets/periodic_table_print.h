// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "periodic/widgets/periodic_table_export.h"

#include <QString>

class QPrinter;
class QWidget;

// Prints the picture on one page of a printer the caller has set up; false when the
// printer cannot be started.
bool printWorksheetPicture(QPrinter& printer, const QXWorksheetPicture& picture);

// Shows the page in a print preview, from which the user sets the page up and prints; tells
// the user when the printer cannot be started. Nothing happens when the preview is closed.
void previewAndPrintWorksheetPicture(QWidget* parent, const QXWorksheetPicture& picture, const QString& title);
