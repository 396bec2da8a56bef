// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tables/entry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Rows as other programs hand them over: tab-separated text, one row a line, the cells in the
// table's column order (the program's own copy of a table, or a spreadsheet's selection such as
// "N2<tab>78.1<tab>kPa").

// One column of a table as text reaches it: its entry key, its heading and, for a column of
// scale indexes, the category whose scales the cells name.
struct QXTextColumn {
    QString key;
    QString title;
    QString scaleCategory;
};

// What reading rows of text gave: one record per row, or the rows that could not be read (each
// named by its line and what is wrong with it), never both.
struct QXTextRows {
    QList<QVariantMap> records;
    QStringList problems;
};

// Reads text into records of entryClass. A cell holds a name as typed; a number in the fields'
// grammar ("1.8e-5", "2*3"), non-negative, whole for a count; a scale by its title, name or
// symbol. Empty lines are passed over, and so is a first line that repeats the headings. In a
// table of named rows, a line of one number is a row's value (its first number column that is
// no unit; a column of figures from a spreadsheet), and the row keeps the default name. Other
// cells missing at the end of a row, and keys the columns do not show, take the entry's
// defaults, except the value: a row without one cannot be read. Any row that cannot be read
// makes the whole text unreadable.
QXTextRows recordsFromTabSeparatedText(const QString& text, const QList<QXTextColumn>& columns,
                                       const QXEntryClass& entryClass);
