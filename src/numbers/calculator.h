// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/conversion_tables.h"

#include <QString>

class QXScaleSource;

// Unit conversion, by scale and category or by a pop-up's chosen scale, through the
// "Conversions" and "Scales" tables: the main bundle's (read once on first use) unless other
// tables are handed in. Class operations only. Evaluation failures pass through as QXException.
class QXCalculator {
public:
    QXCalculator() = delete;

    // The name at index (separators counted) of the category's scale list; empty for a category
    // the Scales table lacks; QXRangeException past the end.
    static QString scaleAtIndexInCategory(unsigned index, const QString& category,
                                          const QXConversionTables& tables = QXConversionTables::sharedTables());

    static double convertFromScaleCategory(double value, const QString& scale, const QString& category,
                                           const QXConversionTables& tables = QXConversionTables::sharedTables());
    static double convertToScaleCategory(double value, const QString& scale, const QString& category,
                                         const QXConversionTables& tables = QXConversionTables::sharedTables());
    // Divide (from) or multiply (to) by the molar mass, unless the scale is molar or the molar
    // mass is exactly 0.
    static double convertFromScaleCategoryMolarMass(double value, const QString& scale, const QString& category,
                                                    double molarMass,
                                                    const QXConversionTables& tables = QXConversionTables::sharedTables());
    static double convertToScaleCategoryMolarMass(double value, const QString& scale, const QString& category,
                                                  double molarMass,
                                                  const QXConversionTables& tables = QXConversionTables::sharedTables());

    static double convertFromScaleMenu(double value, const QXScaleSource& menu,
                                       const QXConversionTables& tables = QXConversionTables::sharedTables());
    static double convertToScaleMenu(double value, const QXScaleSource& menu,
                                     const QXConversionTables& tables = QXConversionTables::sharedTables());
    // As above, but a molar mass of 0 is used as it is (only a molar scale skips it).
    static double convertFromScaleMenuMolarMass(double value, const QXScaleSource& menu, double molarMass,
                                                const QXConversionTables& tables = QXConversionTables::sharedTables());
    static double convertToScaleMenuMolarMass(double value, const QXScaleSource& menu, double molarMass,
                                              const QXConversionTables& tables = QXConversionTables::sharedTables());
};
