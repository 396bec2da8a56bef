// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace platform {
class Bundle;
}
class QXScaleSource;

// The "Conversions" and "Scales" tables and every conversion through them. A conversion fills
// the value into the scale's format (see fillConversionFormat) and evaluates the text; the
// from-format (element 0) leads into the category's base scale, the to-format (element 1) out
// of it. Entries of the wrong shape count as missing. Evaluation failures pass through.
class QXConversionTables {
public:
    QXConversionTables() = default;  // empty tables: every conversion fails
    QXConversionTables(const QVariant& conversions, const QVariant& scales);
    // Reads "Conversions.plist" and "Scales.plist"; a missing file leaves its table empty, and
    // a damaged one logs a line naming it and the fault. An unknown category then names the
    // file it was looked up in, or says that the bundle has none.
    static QXConversionTables fromBundle(const platform::Bundle& bundle);
    // The main bundle's tables, read once on first use from any thread and bound to that
    // bundle (see QXMainBundleTable).
    static const QXConversionTables& sharedTables();

    // Fails as a conversion would (QXInvalidArgumentException) when the table has no formats
    // for the scale in the category.
    void requireScaleInCategory(const QString& scale, const QString& category) const;
    // The categories of the Conversions table, sorted.
    QStringList categories() const;

    // The name at index (separators counted) of the category's scale list; empty for a category
    // the Scales table lacks; QXRangeException past the end.
    QString scaleAtIndexInCategory(unsigned index, const QString& category) const;

    double convertFromScaleCategory(double value, const QString& scale, const QString& category) const;
    double convertToScaleCategory(double value, const QString& scale, const QString& category) const;
    // Divide (from) or multiply (to) by the molar mass, unless the scale is molar or the molar
    // mass is exactly 0.
    double convertFromScaleCategoryMolarMass(double value, const QString& scale,
                                             const QString& category, double molarMass) const;
    double convertToScaleCategoryMolarMass(double value, const QString& scale,
                                           const QString& category, double molarMass) const;

    double convertFromScaleMenu(double value, const QXScaleSource& menu) const;
    double convertToScaleMenu(double value, const QXScaleSource& menu) const;
    // As above, but a molar mass of 0 is used as it is (only a molar scale skips it).
    double convertFromScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                         double molarMass) const;
    double convertToScaleMenuMolarMass(double value, const QXScaleSource& menu,
                                       double molarMass) const;

private:
    enum Direction { FromScale = 0, ToScale = 1 };
    double convert(double value, const QString& scale, const QString& category,
                   Direction direction) const;
    const std::array<QString, 2>& formatsOf(const QString& scale, const QString& category) const;
    [[noreturn]] void raiseUnknownCategory(const QString& category, const QString& scale) const;

    // category -> scale -> {from-format, to-format}
    QHash<QString, QHash<QString, std::array<QString, 2>>> m_formats;
    QHash<QString, QStringList> m_scales;
    // Where the formats came from, for the unknown-category failure: the file, else the bundle
    // that has none; both empty for tables made from values.
    QString m_conversionsPath;
    QString m_bundleDirectory;
};

// True when the scale measures an amount of substance: its name ends in "moles" (case-sensitive).
bool isMolarScale(const QString& scale);
