// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/compiled_conversion.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace platform {
class Bundle;
}

// The "Conversions" and "Scales" tables: each scale's two formats, read once into conversions
// (see QXCompiledConversion), and each category's scale list. The from-format (element 0) leads
// into the category's base scale, the to-format (element 1) out of it. Entries of the wrong
// shape count as missing. QXCalculator holds the operations that convert through them.
class QXConversionTables {
public:
    enum Direction { FromScale = 0, ToScale = 1 };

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
    // The category's scale list (separators included), null for a category the Scales table lacks.
    const QStringList* scalesOf(const QString& category) const;

    // The value converted by the scale's format in that direction; an unknown scale or category
    // and evaluation failures raise QXException.
    double convert(double value, const QString& scale, const QString& category, Direction direction) const;

private:
    const std::array<QXCompiledConversion, 2>& conversionsOf(const QString& scale, const QString& category) const;
    [[noreturn]] void raiseUnknownCategory(const QString& category, const QString& scale) const;

    // category -> scale -> {from-conversion, to-conversion}
    QHash<QString, QHash<QString, std::array<QXCompiledConversion, 2>>> m_conversions;
    QHash<QString, QStringList> m_scales;
    // Where the formats came from, for the unknown-category failure: the file, else the bundle
    // that has none; both empty for tables made from values.
    QString m_conversionsPath;
    QString m_bundleDirectory;
};

// True when the scale measures an amount of substance: its name ends in "moles" (case-sensitive).
bool isMolarScale(const QString& scale);
