// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/conversion_tables.h"

#include "numbers/conversion_format.h"
#include "numbers/expression_evaluator.h"
#include "numbers/main_bundle_table.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_lists.h"
#include "numbers/scale_source.h"
#include "numbers/table_file.h"
#include "platform/bundle.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

using Formats = QHash<QString, QHash<QString, std::array<QString, 2>>>;

// Entries of the wrong shape are left out (and named in faults), as if the table lacked them.
Formats formatsFromPropertyList(const QVariant& plist, QStringList* faults)
{
    Formats formats;
    if (!plist.isValid())
        return formats;
    if (plist.typeId() != QMetaType::QVariantMap) {
        if (faults != nullptr)
            faults->append(QStringLiteral("the top level is not a dictionary; the table is empty"));
        return formats;
    }
    const QVariantMap categories = plist.toMap();
    for (auto category = categories.cbegin(); category != categories.cend(); ++category) {
        if (category->typeId() != QMetaType::QVariantMap) {
            if (faults != nullptr)
                faults->append(QStringLiteral("category \"%1\" is not a dictionary").arg(category.key()));
            continue;
        }
        QHash<QString, std::array<QString, 2>>& scales = formats[category.key()];
        const QVariantMap entries = category->toMap();
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            const QVariantList pair = entry->toList();
            if (entry->typeId() != QMetaType::QVariantList || pair.size() != 2
                || pair[0].typeId() != QMetaType::QString || pair[1].typeId() != QMetaType::QString) {
                if (faults != nullptr) {
                    faults->append(QStringLiteral("%1/%2 is not a pair of format strings")
                                       .arg(category.key(), entry.key()));
                }
                continue;
            }
            scales.insert(entry.key(), {pair[0].toString(), pair[1].toString()});
        }
    }
    return formats;
}

[[noreturn]] void raiseInvalid(const QString& reason)
{
    throw QXException(QString::fromLatin1(QXInvalidArgumentException), reason);
}

double evaluateFilledFormat(const QString& format, double value)
{
    return QXExpressionEvaluator::evaluateExpression(fillConversionFormat(format, value)).doubleValue();
}

// A formula text cannot hold an infinity or not-a-number (a zero divisor in a tool's formula
// gives one). Conversion formulas are affine, a factor and an offset, so such a value goes
// through by the formula's slope: not-a-number stays not-a-number, an infinity keeps its sign,
// or flips it under a negative slope.
double convertNonFinite(const QString& format, double value)
{
    const double slope = evaluateFilledFormat(format, 1.0) - evaluateFilledFormat(format, 0.0);
    if (std::isnan(value) || slope == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return (value > 0) == (slope > 0) ? std::numeric_limits<double>::infinity()
                                      : -std::numeric_limits<double>::infinity();
}

double molarFactor(const QString& scale, double molarMass, bool zeroCountsAsOne)
{
    return isMolarScale(scale) || (zeroCountsAsOne && molarMass == 0) ? 1.0 : molarMass;
}

}  // namespace

bool isMolarScale(const QString& scale)
{
    return scale.endsWith(QLatin1StringView(QXScalePopUpButtonMolesSuffix), Qt::CaseSensitive);
}

QXConversionTables::QXConversionTables(const QVariant& conversions, const QVariant& scales)
    : m_formats(formatsFromPropertyList(conversions, nullptr)),
      m_scales(scaleListsFromPropertyList(scales, nullptr))
{
}

QXConversionTables QXConversionTables::fromBundle(const platform::Bundle& bundle)
{
    const QXTableFile conversions = readTableFile(bundle, QStringLiteral("Conversions"));
    QStringList faults;
    QXConversionTables tables;
    tables.m_formats = formatsFromPropertyList(conversions.contents, &faults);
    logTableFaults(conversions.path, faults);
    tables.m_scales = readScaleLists(bundle);
    tables.m_conversionsPath = conversions.path;
    tables.m_bundleDirectory = bundle.directory();
    return tables;
}

const QXConversionTables& QXConversionTables::sharedTables()
{
    static QXMainBundleTable<QXConversionTables> tables("Conversions.plist and Scales.plist",
                                                        &QXConversionTables::fromBundle);
    return tables.table();
}

QStringList QXConversionTables::categories() const
{
    QStringList names = m_formats.keys();
    names.sort();
    return names;
}

QString QXConversionTables::scaleAtIndexInCategory(unsigned index, const QString& category) const
{
    const auto found = m_scales.constFind(category);
    if (found == m_scales.cend())
        return {};
    if (index >= static_cast<std::size_t>(found->size())) {
        throw QXException(QString::fromLatin1(QXRangeException),
                          QCoreApplication::translate("QXCalculator",
                                                      "scale index %1 beyond the end of category \"%2\" (%3 items)")
                              .arg(QString::number(index), category, QString::number(found->size())));
    }
    return found->at(index);
}

const std::array<QString, 2>& QXConversionTables::formatsOf(const QString& scale,
                                                            const QString& category) const
{
    const auto scales = m_formats.constFind(category);
    if (scales == m_formats.cend())
        raiseUnknownCategory(category, scale);
    const auto formats = scales->constFind(scale);
    if (formats == scales->cend()) {
        raiseInvalid(QCoreApplication::translate("QXCalculator", "unknown scale \"%1\" in category \"%2\"")
                         .arg(scale, category));
    }
    return *formats;
}

void QXConversionTables::raiseUnknownCategory(const QString& category, const QString& scale) const
{
    // Named with the file it was looked up in, or the bundle that has none.
    if (!m_conversionsPath.isEmpty()) {
        raiseInvalid(QCoreApplication::translate("QXCalculator", "unknown category \"%1\" (scale \"%2\") in %3")
                         .arg(category, scale, m_conversionsPath));
    }
    if (!m_bundleDirectory.isEmpty()) {
        raiseInvalid(QCoreApplication::translate(
                         "QXCalculator", "unknown category \"%1\" (scale \"%2\"); the bundle %3 has no Conversions.plist")
                         .arg(category, scale, m_bundleDirectory));
    }
    raiseInvalid(
        QCoreApplication::translate("QXCalculator", "unknown category \"%1\" (scale \"%2\")").arg(category, scale));
}

void QXConversionTables::requireScaleInCategory(const QString& scale, const QString& category) const
{
    formatsOf(scale, category);
}

double QXConversionTables::convert(double value, const QString& scale, const QString& category,
                                   Direction direction) const
{
    const QString& format = formatsOf(scale, category)[direction];
    return std::isfinite(value) ? evaluateFilledFormat(format, value) : convertNonFinite(format, value);
}

double QXConversionTables::convertFromScaleCategory(double value, const QString& scale,
                                                    const QString& category) const
{
    return convert(value, scale, category, FromScale);
}

double QXConversionTables::convertToScaleCategory(double value, const QString& scale,
                                                  const QString& category) const
{
    return convert(value, scale, category, ToScale);
}

double QXConversionTables::convertFromScaleCategoryMolarMass(double value, const QString& scale,
                                                             const QString& category,
                                                             double molarMass) const
{
    return convert(value, scale, category, FromScale) / molarFactor(scale, molarMass, true);
}

double QXConversionTables::convertToScaleCategoryMolarMass(double value, const QString& scale,
                                                           const QString& category,
                                                           double molarMass) const
{
    return molarFactor(scale, molarMass, true) * convert(value, scale, category, ToScale);
}

double QXConversionTables::convertFromScaleMenu(double value, const QXScaleSource& menu) const
{
    return convert(value, menu.scale(), menu.category(), FromScale);
}

double QXConversionTables::convertToScaleMenu(double value, const QXScaleSource& menu) const
{
    return convert(value, menu.scale(), menu.category(), ToScale);
}

double QXConversionTables::convertFromScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                                         double molarMass) const
{
    const QString scale = menu.scale();
    return convert(value, scale, menu.category(), FromScale) / molarFactor(scale, molarMass, false);
}

double QXConversionTables::convertToScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                                       double molarMass) const
{
    const QString scale = menu.scale();
    return molarFactor(scale, molarMass, false) * convert(value, scale, menu.category(), ToScale);
}
