// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

// A colour as the periodic table's files give it: red, green and blue from 0 to 1, and alpha.
struct QXRgbColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;
    bool operator==(const QXRgbColor&) const = default;
};
Q_DECLARE_METATYPE(QXRgbColor)

// One table's colour scheme: the table key it belongs to ("name") and the colour of each term.
// A scheme without terms has no name, so no record finds a term through it.
struct QXColorScheme {
    QString name;
    QHash<QString, QXRgbColor> colors;
    bool operator==(const QXColorScheme&) const = default;
};

// Every colour scheme by table key.
using QXElementColorMap = QHash<QString, QXColorScheme>;

// Builds the grid's colour map from the colour file: each per-cent component divided by 100,
// fractions kept. A colour entry that is not three numbers is left out (its term has no colour).
QXElementColorMap elementColorMapFromColorsDict(const QVariantMap& colorsDict);

// The legend's flat map from term to colour over all schemes, in the file's key order, a later
// scheme's colour replacing an earlier one's; per-cent components lose their fractions first.
QHash<QString, QXRgbColor> legendColorMapFromColorsDict(const QVariantMap& colorsDict);

// The colour a scheme gives an element record: the record's term under the scheme's table key,
// then the scheme's colour for that term; none when either is missing (or there is no scheme).
std::optional<QXRgbColor> colorForRecordInScheme(const QVariantMap& record, const QXColorScheme* scheme);
