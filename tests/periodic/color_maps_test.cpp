// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/color_maps.h"

#include <gtest/gtest.h>

namespace {

// Checks how colours given in percent, grouped by table and then by term, become components from 0
// to 1. One conversion keeps a scheme for each table; the other merges the tables into a single
// map for the legend. The last test takes the schemes of the first and looks up a record's colour
// in them. All tests read this one constant, so changing an entry affects several of them.
const QVariantMap kColors{
    {"ORVBasicPeriodicTable", QVariantMap{{"metal", QVariantList{50, 25.9, 0}}, {"gas", QVariantList{"10", 20, 30}},
                                          {"short", QVariantList{1, 2}}, {"word", QVariantList{"a", 2, 3}}}},
    {"ORVOtherTable", QVariantMap{{"metal", QVariantList{10, 10, 10}}}},
    {"ORVEmptyTable", QVariantMap{}},
};

TEST(ElementColorMap, KeepsFractionsAndNamesEachSchemeByItsTable)
{
    const QXElementColorMap map = elementColorMapFromColorsDict(kColors);
    const QXColorScheme& basic = map.value("ORVBasicPeriodicTable");
    EXPECT_EQ(basic.name, QStringLiteral("ORVBasicPeriodicTable"));
    // The percentage is divided as it stands, so 25.9 becomes 0.259.
    EXPECT_EQ(basic.colors.value("metal"), (QXRgbColor{0.5, 0.259, 0.0, 1.0}));
    // The first component is the string "10", which has to be read as a number.
    EXPECT_EQ(basic.colors.value("gas"), (QXRgbColor{0.1, 0.2, 0.3, 1.0}));
    // Entries that are not three numbers give their term no colour.
    EXPECT_FALSE(basic.colors.contains("short"));
    EXPECT_FALSE(basic.colors.contains("word"));
    // A scheme without terms has no name.
    ASSERT_TRUE(map.contains("ORVEmptyTable"));
    EXPECT_TRUE(map.value("ORVEmptyTable").name.isEmpty());
    EXPECT_TRUE(elementColorMapFromColorsDict({}).isEmpty());
}

TEST(LegendColorMap, TruncatesPercentagesAndTheLastSchemeWins)
{
    const QHash<QString, QXRgbColor> map = legendColorMapFromColorsDict(kColors);
    // "ORVOtherTable" comes after "ORVBasicPeriodicTable" in key order.
    EXPECT_EQ(map.value("metal"), (QXRgbColor{0.1, 0.1, 0.1, 1.0}));
    // Only the first table has a gas, so merging replaces terms one by one and drops none.
    EXPECT_EQ(map.value("gas"), (QXRgbColor{0.1, 0.2, 0.3, 1.0}));
    const QHash<QString, QXRgbColor> basicOnly =
        legendColorMapFromColorsDict({{"ORVBasicPeriodicTable", kColors.value("ORVBasicPeriodicTable")}});
    // Here 25.9 is cut to 25 before the division, so the legend shows 0.25 where the element map
    // keeps 0.259.
    EXPECT_EQ(basicOnly.value("metal"), (QXRgbColor{0.5, 0.25, 0.0, 1.0}));
}

TEST(ColorForRecord, NeedsBothTheRecordsTermAndTheSchemesColour)
{
    // The lookup takes two steps: the scheme's name finds the term in the record, and the term
    // finds the colour.
    const QXElementColorMap map = elementColorMapFromColorsDict(kColors);
    const QXColorScheme basic = map.value("ORVBasicPeriodicTable");
    const QXColorScheme empty = map.value("ORVEmptyTable");
    const QVariantMap metal{{"ORVBasicPeriodicTable", "metal"}};
    EXPECT_EQ(colorForRecordInScheme(metal, &basic), (QXRgbColor{0.5, 0.259, 0.0, 1.0}));
    EXPECT_FALSE(colorForRecordInScheme(QVariantMap{{"ORVBasicPeriodicTable", "plasma"}}, &basic));
    EXPECT_FALSE(colorForRecordInScheme(QVariantMap{{"ORVOtherTable", "metal"}}, &basic));
    // This scheme has no name, so no term can be found for it.
    EXPECT_FALSE(colorForRecordInScheme(metal, &empty));
    EXPECT_FALSE(colorForRecordInScheme(metal, nullptr));
}

}  // namespace
