// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// One group label of the grid, centred on the cell at row, column.
struct QXFamilyLabel {
    QString storedLabel;  // as the file gives it, measured in this form
    QString text;         // what is drawn: "%@" made line breaks, "%%" one percent sign
    int row = 0;
    int column = 0;
};

// The labels of "FamilyLabels" in file order; a missing row or column counts as 0, and an entry
// without a label text (or one that is not a dictionary) is left out.
QList<QXFamilyLabel> familyLabelsFromEntries(const QVariantList& entries);

// The drawn form of a stored label: its first two "%@" become line breaks, "%%" a percent sign.
QString familyLabelText(const QString& storedLabel);
