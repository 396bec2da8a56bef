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
    // A result rounded half away from zero (on the decimal the double reads as, so 2.675 to
    // 2.68) to this many decimals: "4.75". No "-0"; infinities and not-a-number as the
    // formatter shows them.
    QString fixed(double value, int decimals) const;
    // A result rounded half away from zero to this many significant digits, trailing zeros
    // dropped, in scientific notation below 1e-4 or from 10^digits on: "0.0125", "1.5e-05".
    QString significant(double value, int digits) const;
    // A figure of data with every digit it has, none added: "55.845", "1811", "0.95".
    QString shortest(double value) const;

    friend constexpr bool operator==(QXNumberFormat, QXNumberFormat) = default;

private:
    explicit constexpr QXNumberFormat(bool comma) : m_comma(comma) {}

    bool m_comma;
};
