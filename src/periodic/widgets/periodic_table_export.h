// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Writes the periodic table as it shows now, with its legend beside it, for worksheets: a PNG
// image (at twice the screen size), an SVG drawing or a PDF document, chosen by the file's
// extension. False with the reason in error when the extension is none of these or the file
// cannot be written.
bool exportPeriodicTable(QWidget* table, QWidget* legend, const QString& path, QString* error);

// Paints the same picture scaled to fit one page of a PDF writer or a printer set up by the
// caller; false when the device cannot be painted on.
class QPagedPaintDevice;
bool paintPeriodicTableOnPage(QPagedPaintDevice* page, QWidget* table, QWidget* legend);

// The file dialog's choice of formats.
QString periodicTableExportFilters();
