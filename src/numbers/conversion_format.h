// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

// Fills a conversion format with a value. The format holds exactly one printf-style double
// conversion, %[flags][width][.precision](f|F|e|E|g|G), and may hold "%%" for a literal percent.
// The value is always written in plain decimal notation with "." as the point (never with an
// exponent and whatever the locale), so the filled text is an expression:
//   f, F  precision decimals (default 6);
//   e, E  precision + 1 significant digits;
//   g, G  precision significant digits (0 counts as 1, default 6), trailing zeros dropped; the
//         shortest numeral that reads back as the same double when it has no more digits.
// Flags "-", "+", " ", "0" and "#" act as in printf. An unusable format, or a value that is not
// finite, raises QXException (QXInvalidArgumentException) with a reason naming the problem.
QString fillConversionFormat(const QString& format, double value);

// One double conversion of a format, as read from it.
struct QXValueConversion {
    bool leftAlign = false;
    bool plusSign = false;
    bool spaceSign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;  // none given
    char kind = 0;       // 'f', 'e' or 'g'
};

// A format cut at its conversion: the text before and after it ("%%" already one "%").
struct QXSplitConversionFormat {
    QString before;
    QXValueConversion conversion;
    QString after;
};

// Raises as fillConversionFormat does for an unusable format.
QXSplitConversionFormat splitConversionFormat(const QString& format);

// The value as the conversion writes it into the text, sign and padding included; raises for a
// value that is not finite.
std::string formatConversionValue(const QXValueConversion& conversion, double value);
