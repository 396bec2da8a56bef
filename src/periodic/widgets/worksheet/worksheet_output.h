// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/widgets/worksheet/worksheet_page.h"

#include <QtPlugin>

class QPrinter;
class QWidget;

// SVG drawings and printing of worksheets. They live in a module of their own beside the
// program, loaded the first time either is asked for, so that Qt's printing and SVG libraries
// are not loaded with every start.
class QXWorksheetOutput {
public:
    virtual ~QXWorksheetOutput() = default;

    // Writes the picture as an SVG drawing; false when the file cannot be written.
    virtual bool writeSvg(const QXWorksheetPicture& picture, const QString& path) = 0;

    // Prints the picture on one page of a printer the caller has set up; false when the
    // printer cannot be started.
    virtual bool print(QPrinter& printer, const QXWorksheetPicture& picture) = 0;

    // Shows the page in a print preview, from which the user sets the page up and prints; tells
    // the user when the printer cannot be started. Nothing happens when the preview is closed.
    virtual void previewAndPrint(QWidget* parent, const QXWorksheetPicture& picture, const QString& title) = 0;
};

#define QXWorksheetOutput_iid "org.quellivar.Quellivar.QXWorksheetOutput/1"
Q_DECLARE_INTERFACE(QXWorksheetOutput, QXWorksheetOutput_iid)
