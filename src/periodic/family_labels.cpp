// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/family_labels.h"

#include "periodic/periodic_geometry.h"

#include <QVariantMap>

// Builds the drawable group labels from property-list entries: familyLabelsFromEntries passes each
// stored text through familyLabelText and keeps both forms beside the cell position.
QString familyLabelText(const QString& storedLabel)
{
    QString text;
    int lineBreaks = 0;
    for (qsizetype i = 0; i < storedLabel.size(); ++i) {
        const QChar c = storedLabel[i];
        // Past the end this is a null character, so a lone "%" closing the text matches neither
        // pair and is kept.
        const QChar next = i + 1 < storedLabel.size() ? storedLabel[i + 1] : QChar();
        // A pair is consumed whole, so "%%@" gives a literal "%@" and no line break. A third "%@"
        // also stays as written, because lineBreaks has reached 2.
        if (c == QLatin1Char('%') && next == QLatin1Char('%')) {
            text += QLatin1Char('%');
            ++i;
        } else if (c == QLatin1Char('%') && next == QLatin1Char('@') && lineBreaks < 2) {
            text += QLatin1Char('\n');
            ++lineBreaks;
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QList<QXFamilyLabel> familyLabelsFromEntries(const QVariantList& entries)
{
    QList<QXFamilyLabel> labels;
    for (const QVariant& entry : entries) {
        const QVariantMap dictionary = entry.toMap();
        const QString stored = dictionary.value(QStringLiteral("label")).toString();
        if (stored.isEmpty())
            continue;
        labels.append({stored, familyLabelText(stored),
                       wholeNumberFromEntry(dictionary.value(QStringLiteral("row"))),
                       wholeNumberFromEntry(dictionary.value(QStringLiteral("column")))});
    }
    return labels;
}
