// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/calculator.h"

#include "numbers/qx_exception.h"
#include "numbers/scale_source.h"

#include <QCoreApplication>

namespace {

// Gives the divisor or multiplier the four molar mass conversions share, so their formulas need no
// branches: 1.0 leaves the converted value as it is. The flag is what separates the category
// versions, which pass true, from the menu versions, which pass false.
double molarFactor(const QString& scale, double molarMass, bool zeroCountsAsOne)
{
    // The whole "or" is the condition of the choice. The comparison with 0 is exact, so a tiny
    // molar mass such as 1e-12 is still used as a factor.
    return isMolarScale(scale) || (zeroCountsAsOne && molarMass == 0) ? 1.0 : molarMass;
}

}  // namespace

QString QXCalculator::scaleAtIndexInCategory(unsigned index, const QString& category,
                                             const QXConversionTables& tables)
{
    const QStringList* const scales = tables.scalesOf(category);
    // A category without a list ends here quietly, whatever the index; a list that exists but is
    // empty throws below, even for index 0.
    if (scales == nullptr)
        return {};
    // With three scales, 0 to 2 pass and 3 throws. The index is unsigned, so a caller's -1 arrives
    // as a huge number and is refused too.
    if (index >= static_cast<std::size_t>(scales->size())) {
        throw QXException(QString::fromLatin1(QXRangeException),
                          QCoreApplication::translate("QXCalculator",
                                                      "scale index %1 beyond the end of category \"%2\" (%3 items)")
                              .arg(QString::number(index), category, QString::number(scales->size())));
    }
    return scales->at(index);
}

double QXCalculator::convertFromScaleCategory(double value, const QString& scale, const QString& category,
                                              const QXConversionTables& tables)
{
    return tables.convert(value, scale, category, QXConversionTables::FromScale);
}

double QXCalculator::convertToScaleCategory(double value, const QString& scale, const QString& category,
                                            const QXConversionTables& tables)
{
    return tables.convert(value, scale, category, QXConversionTables::ToScale);
}

double QXCalculator::convertFromScaleCategoryMolarMass(double value, const QString& scale,
                                                       const QString& category, double molarMass,
                                                       const QXConversionTables& tables)
{
    // The table conversion comes first, then the division: a converted 100 with molar mass 50
    // gives 2, but stays 100 on a molar scale or with molar mass 0.
    return tables.convert(value, scale, category, QXConversionTables::FromScale)
           / molarFactor(scale, molarMass, true);
}

double QXCalculator::convertToScaleCategoryMolarMass(double value, const QString& scale,
                                                     const QString& category, double molarMass,
                                                     const QXConversionTables& tables)
{
    return molarFactor(scale, molarMass, true)
           * tables.convert(value, scale, category, QXConversionTables::ToScale);
}

double QXCalculator::convertFromScaleMenu(double value, const QXScaleSource& menu, const QXConversionTables& tables)
{
    return tables.convert(value, menu.scale(), menu.category(), QXConversionTables::FromScale);
}

double QXCalculator::convertToScaleMenu(double value, const QXScaleSource& menu, const QXConversionTables& tables)
{
    return tables.convert(value, menu.scale(), menu.category(), QXConversionTables::ToScale);
}

double QXCalculator::convertFromScaleMenuMolarMass(double value, const QXScaleSource& menu, double molarMass,
                                                   const QXConversionTables& tables)
{
    // Read once, so that the table lookup and the molar test use the same scale name.
    const QString scale = menu.scale();
    // On a scale that isn't molar, a molar mass of 0 makes this a floating-point division by zero:
    // an infinity, or not-a-number when the converted value is 0, and no exception.
    return tables.convert(value, scale, menu.category(), QXConversionTables::FromScale)
           / molarFactor(scale, molarMass, false);
}

double QXCalculator::convertToScaleMenuMolarMass(double value, const QXScaleSource& menu, double molarMass,
                                                 const QXConversionTables& tables)
{
    const QString scale = menu.scale();
    // Here a molar mass of 0 turns a finite converted value into 0, where the category version
    // would return it unchanged.
    return molarFactor(scale, molarMass, false)
           * tables.convert(value, scale, menu.category(), QXConversionTables::ToScale);
}
