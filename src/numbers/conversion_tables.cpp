// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/conversion_tables.h"

#include "numbers/main_bundle_table.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_lists.h"
#include "numbers/table_file.h"
#include "platform/bundle.h"

#include <QCoreApplication>

namespace {

using Conversions = QHash<QString, QHash<QString, std::array<QXCompiledConversion, 2>>>;

// Entries of the wrong shape are left out (and named in faults), as if the table lacked them.
Conversions conversionsFromPropertyList(const QVariant& plist, QStringList* faults)
{
    Conversions conversions;
    // An invalid variant counts as no table at all and adds no fault, unlike a top level of the
    // wrong type.
    if (!plist.isValid())
        return conversions;
    if (plist.typeId() != QMetaType::QVariantMap) {
        if (faults != nullptr)
            faults->append(QStringLiteral("the top level is not a dictionary; the table is empty"));
        return conversions;
    }
    const QVariantMap categories = plist.toMap();
    for (auto category = categories.cbegin(); category != categories.cend(); ++category) {
        if (category->typeId() != QMetaType::QVariantMap) {
            if (faults != nullptr)
                faults->append(QStringLiteral("category \"%1\" is not a dictionary").arg(category.key()));
            continue;
        }
        // The category is entered before its scales are checked. If all of them are dropped it
        // still appears in categories(), and a lookup in it reports an unknown scale, not an
        // unknown category.
        QHash<QString, std::array<QXCompiledConversion, 2>>& scales = conversions[category.key()];
        const QVariantMap entries = category->toMap();
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            const QVariantList pair = entry->toList();
            // The size is tested before the elements are read, so pair[0] and pair[1] are reached
            // just when both exist.
            if (entry->typeId() != QMetaType::QVariantList || pair.size() != 2
                || pair[0].typeId() != QMetaType::QString || pair[1].typeId() != QMetaType::QString) {
                if (faults != nullptr) {
                    faults->append(QStringLiteral("%1/%2 is not a pair of format strings")
                                       .arg(category.key(), entry.key()));
                }
                continue;
            }
            // The order in the pair is the order of Direction: element 0 is FromScale, element 1
            // ToScale. The check above looks at the shape alone, so any two strings are accepted,
            // whatever format they hold.
            scales.insert(entry.key(), {QXCompiledConversion(pair[0].toString()), QXCompiledConversion(pair[1].toString())});
        }
    }
    return conversions;
}

[[noreturn]] void raiseInvalid(const QString& reason)
{
    throw QXException(QString::fromLatin1(QXInvalidArgumentException), reason);
}

}  // namespace

bool isMolarScale(const QString& scale)
{
    return scale.endsWith(QLatin1StringView(QXScalePopUpButtonMolesSuffix), Qt::CaseSensitive);
}

// No fault list is passed, so misshapen entries are dropped silently. The path and directory stay
// empty, which gives unknown categories the message without a source.
QXConversionTables::QXConversionTables(const QVariant& conversions, const QVariant& scales)
    : m_conversions(conversionsFromPropertyList(conversions, nullptr)),
      m_scales(scaleListsFromPropertyList(scales, nullptr))
{
}

QXConversionTables QXConversionTables::fromBundle(const platform::Bundle& bundle)
{
    const QXTableFile conversions = readTableFile(bundle, QStringLiteral("Conversions"));
    QStringList faults;
    QXConversionTables tables;
    tables.m_conversions = conversionsFromPropertyList(conversions.contents, &faults);
    logTableFaults(conversions.path, faults);
    tables.m_scales = readScaleLists(bundle);
    // The path and the directory serve raiseUnknownCategory, which prefers the path and falls back
    // to the directory when the path is empty.
    tables.m_conversionsPath = conversions.path;
    tables.m_bundleDirectory = bundle.directory();
    return tables;
}

const QXConversionTables& QXConversionTables::sharedTables()
{
    // A local static is initialised once even when several threads arrive together, so callers
    // need no lock to get here.
    static QXMainBundleTable<QXConversionTables> tables("Conversions.plist and Scales.plist",
                                                        &QXConversionTables::fromBundle);
    return tables.table();
}

QStringList QXConversionTables::categories() const
{
    // A hash returns its keys in no fixed order; sorting makes the list the same from run to run.
    QStringList names = m_conversions.keys();
    names.sort();
    return names;
}

const QStringList* QXConversionTables::scalesOf(const QString& category) const
{
    // The pointer leads into m_scales, so it is good only while these tables exist unchanged.
    const auto found = m_scales.constFind(category);
    return found == m_scales.cend() ? nullptr : &*found;
}

const std::array<QXCompiledConversion, 2>& QXConversionTables::conversionsOf(const QString& scale,
                                                                              const QString& category) const
{
    // Category and scale are looked up in turn so that the failure can tell which of them is
    // unknown. Both raising calls never return, so the iterators used after them are valid. The
    // result refers into m_conversions and must not outlive it.
    const auto scales = m_conversions.constFind(category);
    if (scales == m_conversions.cend())
        raiseUnknownCategory(category, scale);
    const auto found = scales->constFind(scale);
    if (found == scales->cend()) {
        raiseInvalid(QCoreApplication::translate("QXCalculator", "unknown scale \"%1\" in category \"%2\"")
                         .arg(scale, category));
    }
    return *found;
}

void QXConversionTables::raiseUnknownCategory(const QString& category, const QString& scale) const
{
    // Named with the file it was looked up in, or the bundle that has none.
    if (!m_conversionsPath.isEmpty()) {
        // All values go into one arg() call, which fills the places in a single pass; chained
        // calls would also replace a "%2" that happened to stand in a category name.
        raiseInvalid(QCoreApplication::translate("QXCalculator", "unknown category \"%1\" (scale \"%2\") in %3")
                         .arg(category, scale, m_conversionsPath));
    }
    if (!m_bundleDirectory.isEmpty()) {
        raiseInvalid(QCoreApplication::translate(
                         "QXCalculator", "unknown category \"%1\" (scale \"%2\"); the bundle %3 has no Conversions.plist")
                         .arg(category, scale, m_bundleDirectory));
    }
    // Reached with neither a path nor a directory, as for tables made from values or by default.
    raiseInvalid(
        QCoreApplication::translate("QXCalculator", "unknown category \"%1\" (scale \"%2\")").arg(category, scale));
}

void QXConversionTables::requireScaleInCategory(const QString& scale, const QString& category) const
{
    // The lookup is made for its exception and the result dropped. It proves that the scale has a
    // pair of formats, not that either of them can be evaluated.
    conversionsOf(scale, category);
}

double QXConversionTables::convert(double value, const QString& scale, const QString& category,
                                   Direction direction) const
{
    // The direction is the index into the pair. Going from one scale to another in a category
    // takes two calls: FromScale with the first scale, then ToScale with the second on that
    // result.
    return conversionsOf(scale, category)[direction].convert(value);
}
