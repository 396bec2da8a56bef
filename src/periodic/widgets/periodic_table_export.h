// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/widgets/worksheet/worksheet_page.h"

#include <QPalette>
#include <QString>

class QWidget;

// Black text and lines on white, whatever the screen's theme.
QPalette worksheetPalette();

// Writes the picture for worksheets, chosen by the file's extension: a PNG image (at twice the
// screen size), an SVG drawing (through the worksheet module) or a one-page PDF document. False
// with the reason in error when the extension is none of these, the file cannot be written or
// the module is not there.
bool exportWorksheetPicture(const QXWorksheetPicture& picture, const QString& path, QString* error);

// Shows the page in a print preview, from which the user sets the page up and prints (through
// the worksheet module); tells the user when the printer cannot be started or the module is not
// there. Nothing happens when the preview is closed.
void previewAndPrintWorksheetPicture(QWidget* parent, const QXWorksheetPicture& picture, const QString& title);

// The file dialog's choice of formats.
QString worksheetExportFilters();
// The path with the extension of the dialog's chosen filter when it has none of its own.
QString exportPathForFilter(const QString& path, const QString& filter);

// Asks where to save, in the folder used last (kept in the user defaults), offering fileName
// there; the path with its extension, or empty when the user cancels.
QString askForExportPath(QWidget* parent, const QString& caption, const QString& fileName);

// The user default that keeps the folder of the last export.
inline constexpr const char* QXWorksheetExportFolderKey = "QXWorksheetExportFolder";
