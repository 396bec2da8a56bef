// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QXScaleSource;

// Unit conversion through the main bundle's "Conversions" and "Scales" tables, read once on
// first use. Class operations only; see QXConversionTables for the rules.
class QXCalculator {
public:
    QXCalculator() = delete;

    static QString scaleAtIndexInCategory(unsigned index, const QString& category);

    static double convertFromScaleCategory(double value, const QString& scale, const QString& category);
    static double convertToScaleCategory(double value, const QString& scale, const QString& category);
    static double convertFromScaleCategoryMolarMass(double value, const QString& scale,
                                                    const QString& category, double molarMass);
    static double convertToScaleCategoryMolarMass(double value, const QString& scale,
                                                  const QString& category, double molarMass);

    static double convertFromScaleMenu(double value, const QXScaleSource& menu);
    static double convertToScaleMenu(double value, const QXScaleSource& menu);
    static double convertFromScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                                double molarMass);
    static double convertToScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                              double molarMass);
};
