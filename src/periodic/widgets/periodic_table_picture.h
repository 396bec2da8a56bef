// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/widgets/periodic_table_export.h"

#include <QColor>
#include <QList>
#include <QString>

class QXGradientLegend;
class QXPeriodicTableMatrix;

// One line of a term table's legend: the term's colour and its name.
struct QXLegendTerm {
    QColor color;
    QString name;
};

// The periodic table as a worksheet shows it: the title, the grid as it is coloured now, and
// below it the legend (a property map's gradient, or the swatch and name of each term), in black
// on white. The picture paints from the objects given, which must outlive its use.
QXWorksheetPicture periodicTablePicture(const QXPeriodicTableMatrix& table, const QString& title,
                                        const QXGradientLegend* gradient, const QList<QXLegendTerm>& terms);

// A title over a picture, as the worksheet pictures carry it: bold, one and a half times the
// font's size, with the gap below it; returns the height it takes.
double paintWorksheetTitle(QPainter& painter, const QFont& font, const QString& title, double width);
double worksheetTitleHeight(const QFont& font);
