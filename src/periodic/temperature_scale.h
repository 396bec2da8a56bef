// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/number_format.h"

#include <QString>
#include <QStringList>

// A scale of the Temperature category in which the periodic table shows temperatures.
class QXTemperatureScale {
public:
    // The named scale; kelvin for a name the Temperature category lacks.
    static QXTemperatureScale named(const QString& name);
    static QXTemperatureScale kelvin() { return named(QStringLiteral("kelvin")); }
    // The scale the user chose last (user default "QXPeriodicTableTemperatureScale").
    static QXTemperatureScale chosen();
    static void setChosen(const QString& name);
    // The Temperature category's scales, in menu order without separators.
    static QStringList scaleNames();

    QString name() const { return m_name; }
    // The symbol in the scale's title ("°C"), or the name when the title has none.
    QString symbol() const { return m_symbol; }

    double fromKelvin(double kelvin) const;
    double toKelvin(double value) const;
    // "1537.85 °C": at most two decimals (a figure in kelvin keeps its own), in format.
    QString text(double kelvin, QXNumberFormat format = QXNumberFormat::point()) const;

private:
    QString m_name;
    QString m_symbol;
};

inline constexpr const char* QXPeriodicTableTemperatureScaleKey = "QXPeriodicTableTemperatureScale";
