// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/calculator.h"

#include "numbers/conversion_tables.h"

// Forwards each call to the one QXConversionTables object that sharedTables() returns, so the
// formulas, the scale lists and the failure rules live there and nothing is kept here. Control
// goes straight through: an exception raised by a lookup or an evaluation reaches the caller
// unchanged. Callers name a scale either by scale and category strings or by a QXScaleSource that
// supplies both. Each from-conversion has a to-conversion as its counterpart, with or without a
// molar mass.
QString QXCalculator::scaleAtIndexInCategory(unsigned index, const QString& category)
{
    return QXConversionTables::sharedTables().scaleAtIndexInCategory(index, category);
}

double QXCalculator::convertFromScaleCategory(double value, const QString& scale,
                                              const QString& category)
{
    return QXConversionTables::sharedTables().convertFromScaleCategory(value, scale, category);
}

double QXCalculator::convertToScaleCategory(double value, const QString& scale,
                                            const QString& category)
{
    return QXConversionTables::sharedTables().convertToScaleCategory(value, scale, category);
}

// A molar mass of 0 counts as 1 here, so a caller that has none to give can pass 0 and get the
// plain conversion.
double QXCalculator::convertFromScaleCategoryMolarMass(double value, const QString& scale,
                                                       const QString& category, double molarMass)
{
    return QXConversionTables::sharedTables().convertFromScaleCategoryMolarMass(value, scale,
                                                                               category, molarMass);
}

double QXCalculator::convertToScaleCategoryMolarMass(double value, const QString& scale,
                                                     const QString& category, double molarMass)
{
    return QXConversionTables::sharedTables().convertToScaleCategoryMolarMass(value, scale,
                                                                             category, molarMass);
}

double QXCalculator::convertFromScaleMenu(double value, const QXScaleSource& menu)
{
    return QXConversionTables::sharedTables().convertFromScaleMenu(value, menu);
}

double QXCalculator::convertToScaleMenu(double value, const QXScaleSource& menu)
{
    return QXConversionTables::sharedTables().convertToScaleMenu(value, menu);
}

// Unlike the category variant, a molar mass of 0 is really divided by: a formula result of 5 on a
// scale that is not molar gives infinity.
double QXCalculator::convertFromScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                                   double molarMass)
{
    return QXConversionTables::sharedTables().convertFromScaleMenuMolarMass(value, menu, molarMass);
}

double QXCalculator::convertToScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                                 double molarMass)
{
    return QXConversionTables::sharedTables().convertToScaleMenuMolarMass(value, menu, molarMass);
}
