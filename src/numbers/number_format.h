// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

class QLocale;

// How numbers are written for the reader: "." or "," as the decimal mark, and never a thousands
// separator. The interface takes the one its locale uses; the command line, files and the
// conversion formulas always use the point.
class QXNumberFormat {
public:
    static constexpr QXNumberFormat point() { return QXNumberFormat(false); }
    static constexpr QXNumberFormat comma() { return QXNumberFormat(true); }
    // The comma where the locale's decimal mark is one, the point for every other locale.
    static QXNumberFormat forLocale(const QLocale& locale);

    constexpr bool usesComma() const { return m_comma; }
    QChar decimalMark() const { return QLatin1Char(m_comma ? ',' : '.'); }
    // A numeral written with the point ("1.5e-3"), in this format's mark.
    QString written(QString numeral) const
    {
        if (m_comma)
            numeral.replace(QLatin1Char('.'), QLatin1Char(','));
        return numeral;
    }

    friend constexpr bool operator==(QXNumberFormat, QXNumberFormat) = default;

private:
    explicit constexpr QXNumberFormat(bool comma) : m_comma(comma) {}

    bool m_comma;
};
