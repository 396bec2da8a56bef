// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped Scales and Conversions tables and the scale titles: structure and invariants that
// the conversion code and the tools rely on.
#include "shipped_bundle.h"

#include "numbers/calculator.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_lookup.h"
#include "platform/bundle.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

const QString kPlaceholder = QStringLiteral("%.17g");
const QString kSeparator = QStringLiteral("-");

// The program's categories, as its one list names them.
QStringList categoryKeys()
{
    QStringList keys;
    for (const QXScaleCategory& category : QXScaleCategories)
        keys << QString::fromLatin1(category.key);
    return keys;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(ShippedTables, HoldExactlyTheNamedCategories)
{
    const QStringList expected = sorted(categoryKeys());
    EXPECT_EQ(sorted(shipped_bundle::propertyList(QStringLiteral("Scales")).keys()), expected);
    EXPECT_EQ(sorted(shipped_bundle::propertyList(QStringLiteral("Conversions")).keys()), expected);
}

// Menus: names unique, separators only between scales, and the calculator's index lookup
// agrees with the table, separators counted.
TEST(ShippedTables, ScaleMenusAreWellFormed)
{
    const QVariantMap scales = shipped_bundle::propertyList(QStringLiteral("Scales"));
    for (const QString& category : categoryKeys()) {
        SCOPED_TRACE(category.toStdString());
        const QVariantList menu = scales.value(category).toList();
        ASSERT_GE(menu.size(), 2);
        QSet<QString> seen;
        for (qsizetype i = 0; i < menu.size(); ++i) {
            ASSERT_EQ(menu[i].typeId(), QMetaType::QString) << "entry " << i;
            const QString entry = menu[i].toString();
            EXPECT_FALSE(entry.isEmpty()) << "entry " << i;
            if (entry == kSeparator) {
                EXPECT_TRUE(i > 0 && i + 1 < menu.size()) << "separator at an end, entry " << i;
                EXPECT_NE(menu[i - 1].toString(), kSeparator) << "two separators, entry " << i;
            } else {
                EXPECT_FALSE(seen.contains(entry)) << "duplicate " << entry.toStdString();
                seen.insert(entry);
            }
            EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(static_cast<unsigned>(i), category), entry);
        }
    }
}

// A filled-in format must parse as an expression whatever the value's sign: only numerals,
// operators and brackets around one placeholder, which never follows "-" or "^" (a negative
// value would then read as "--5" or "^-5") and is never glued to a digit.
TEST(ShippedTables, EveryScaleHasTwoWellFormedFormats)
{
    const QVariantMap conversions = shipped_bundle::propertyList(QStringLiteral("Conversions"));
    const QRegularExpression expression(QStringLiteral("^[0-9.+\\-*/^()\\[\\]]*$"));
    for (const QString& category : categoryKeys()) {
        const QVariantMap formats = conversions.value(category).toMap();
        const QStringList names = shipped_bundle::scaleNames(category);
        EXPECT_EQ(sorted(formats.keys()), sorted(names)) << category.toStdString()
                                                         << ": formats and menu name different scales";
        for (const QString& name : names) {
            SCOPED_TRACE((category + QLatin1Char('/') + name).toStdString());
            const QVariantList pair = formats.value(name).toList();
            ASSERT_EQ(pair.size(), 2);
            for (const QVariant& element : pair) {
                ASSERT_EQ(element.typeId(), QMetaType::QString);
                const QString format = element.toString();
                SCOPED_TRACE(format.toStdString());
                EXPECT_EQ(format.count(kPlaceholder), 1);
                EXPECT_EQ(format.count(QLatin1Char('%')), 1);
                QString rest = format;
                rest.replace(kPlaceholder, QStringLiteral(" "));
                const qsizetype at = rest.indexOf(QLatin1Char(' '));
                EXPECT_TRUE(QString(rest).remove(QLatin1Char(' ')).contains(expression));
                const QChar before = at > 0 ? rest[at - 1] : QChar();
                const QChar after = at >= 0 && at + 1 < rest.size() ? rest[at + 1] : QChar();
                EXPECT_FALSE(before == QLatin1Char('-') || before == QLatin1Char('^'));
                EXPECT_FALSE(before.isDigit() || before == QLatin1Char('.'));
                EXPECT_FALSE(after.isDigit() || after == QLatin1Char('.'));
            }
        }
    }
}

// Base scales come first and leave values unchanged; they are the units the gas constant
// 8.31434 kPa·L/(mol·K) and the molar masses in g/mol assume.
TEST(ShippedTables, BaseScalesComeFirstAndAreIdentities)
{
    const QVariantMap conversions = shipped_bundle::propertyList(QStringLiteral("Conversions"));
    const QList<std::pair<QString, QString>> bases = {
        {QString(QXScaleHeatKey), QStringLiteral("joules")},
        {QString(QXScaleMassKey), QStringLiteral("grams")},
        {QString(QXScaleMolesKey), QStringLiteral("moles")},
        {QString(QXScaleMassMolesKey), QStringLiteral("moles")},
        {QString(QXScalePressureKey), QStringLiteral("kilopascals")},
        {QString(QXScaleTemperatureKey), QStringLiteral("kelvin")},
        {QString(QXScaleVolumeKey), QStringLiteral("litres")},
    };
    for (const auto& [category, base] : bases) {
        SCOPED_TRACE(category.toStdString());
        EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(0, category), base);
        EXPECT_EQ(conversions.value(category).toMap().value(base).toStringList(),
                  QStringList({kPlaceholder, kPlaceholder}));
        for (double value : {-2.5, 0.1, 8.31434, 1e-24, 1e15}) {
            EXPECT_DOUBLE_EQ(QXCalculator::convertFromScaleCategory(value, base, category), value);
            EXPECT_DOUBLE_EQ(QXCalculator::convertToScaleCategory(value, base, category), value);
        }
    }
}

// Every scale name has a title in the default string table of the bundle's language.
// Every scale has a symbol in ScaleSymbols.plist, the one its English title shows.
TEST(ShippedTables, EveryScaleHasTheSymbolItsEnglishTitleShows)
{
    const QVariantMap symbols = shipped_bundle::propertyList(QStringLiteral("ScaleSymbols"));
    const platform::Bundle english(platform::Bundle::mainBundle().directory(), {QStringLiteral("en")});
    QSet<QString> scales;
    for (const QString& category : categoryKeys()) {
        for (const QString& scale : shipped_bundle::scaleNames(category)) {
            scales.insert(scale);
            SCOPED_TRACE(scale.toStdString());
            const QString title = english.localizedStringForKeyValueTable(scale, QString());
            EXPECT_EQ(symbols.value(scale).toString(), scaleSymbolOfTitle(title));
            EXPECT_FALSE(scaleSymbolOfTitle(title).isEmpty());
        }
    }
    EXPECT_EQ(QSet<QString>(symbols.keyBegin(), symbols.keyEnd()), scales);
}

TEST(ShippedTables, EveryScaleHasATitle)
{
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    for (const QString& category : categoryKeys()) {
        for (const QString& name : shipped_bundle::scaleNames(category)) {
            const QString title = bundle.localizedStringForKeyValueTable(name, QString());
            EXPECT_NE(title, name) << "no title for " << name.toStdString();
            EXPECT_TRUE(title.startsWith(name)) << name.toStdString() << " titled " << title.toStdString();
        }
    }
}

}  // namespace
