// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/localized_strings.h"
#include "periodic/value_transformers.h"
#include "periodic_fixture_bundle.h"

#include <gtest/gtest.h>

namespace {

// Checks that transformers turn keys and legend terms into localized strings or colours, that a
// transformer can be registered and found by name, and that lists of keys and default values are
// localized together. The fixture selects a bundle with known tables before each test. What has no
// entry there falls back: strings to the key or default given, colours to opaque black.
class ValueTransformersTest : public ::testing::Test {
protected:
    // Runs before each test, not once per suite, so a test that switches to another bundle does
    // not affect those after it.
    void SetUp() override { useFixturePeriodicBundle(); }
};

TEST_F(ValueTransformersTest, ArrayLocalizerTranslatesEachKeyOrKeepsIt)
{
    const ORVArrayLocalizationValueTransformer transformer(QStringLiteral("PeriodicTablesPlist"));
    EXPECT_EQ(transformer.tableName(), QStringLiteral("PeriodicTablesPlist"));
    const QStringList keys{"ORVBasicPeriodicTable", "ORVStatesOfMatterPeriodicTable", "ORVUncolouredTable"};
    // The result keeps the order and length of the input: a key without an entry stays in its
    // place.
    EXPECT_EQ(transformer.transformedValue(keys).toStringList(),
              (QStringList{"Categories", "ORVStatesOfMatterPeriodicTable", "ORVUncolouredTable"}));
    // An invalid input gives an invalid result, not an empty list.
    EXPECT_FALSE(transformer.transformedValue(QVariant()).isValid());
    EXPECT_FALSE(transformer.allowsReverseTransformation());
}

TEST_F(ValueTransformersTest, StringLocalizerTranslatesOneTerm)
{
    const ORVStringLocalizationValueTransformer transformer(QStringLiteral("LegendsPlist"));
    EXPECT_EQ(transformer.transformedValue(QStringLiteral("gas")).toString(), QStringLiteral("gases"));
    EXPECT_EQ(transformer.transformedValue(QStringLiteral("metal")).toString(), QStringLiteral("metal"));
    EXPECT_FALSE(transformer.transformedValue(QVariant()).isValid());
}

TEST_F(ValueTransformersTest, LegendColorsComeFromEveryScheme)
{
    const ORVLegendColorValueTransformer transformer;
    EXPECT_TRUE(transformer.allowsReverseTransformation());
    EXPECT_EQ(transformer.transformedValue(QStringLiteral("nonmetal")).value<QXRgbColor>(),
              (QXRgbColor{0.5, 0.25, 0.0, 1.0}));
    EXPECT_EQ(transformer.transformedValue(QStringLiteral("gas")).value<QXRgbColor>(), (QXRgbColor{0.0, 1.0, 0.0, 1.0}));
    EXPECT_EQ(transformer.transformedValue(QStringLiteral("plasma")).value<QXRgbColor>(), (QXRgbColor{0, 0, 0, 1}));
}

TEST_F(ValueTransformersTest, WithoutAColourFileEveryTermIsBlack)
{
    // Replaces the bundle chosen in SetUp before the transformer is made. With that first bundle
    // gas is green, so black here shows the fallback.
    useFixturePeriodicBundle(QStringLiteral("periodic/broken"));
    const ORVLegendColorValueTransformer transformer;
    EXPECT_EQ(transformer.transformedValue(QStringLiteral("gas")).value<QXRgbColor>(), (QXRgbColor{0, 0, 0, 1}));
}

TEST_F(ValueTransformersTest, RegistryHandsOutTheTransformerByName)
{
    auto transformer = std::make_shared<ORVStringLocalizationValueTransformer>(QStringLiteral("LegendsPlist"));
    QXValueTransformer::setValueTransformerForName(transformer, QStringLiteral("TestLocalizer"));
    // Compares shared pointers, so the registry has to hand back the same object, not a copy; an
    // unknown name gives null.
    EXPECT_EQ(QXValueTransformer::valueTransformerForName(QStringLiteral("TestLocalizer")), transformer);
    EXPECT_FALSE(QXValueTransformer::valueTransformerForName(QStringLiteral("NoSuchTransformer")));
}

TEST_F(ValueTransformersTest, LocalizedStringsStopAtTheShorterList)
{
    // Three keys meet two values, so solid is dropped. gas has an entry and becomes gases; plasma
    // has none and takes its value p.
    EXPECT_EQ(localizedStringsForKeysValuesTable(platform::Bundle::mainBundle(), {"gas", "plasma", "solid"},
                                                 {"g", "p"}, QStringLiteral("LegendsPlist")),
              (QStringList{"gases", "p"}));
    EXPECT_EQ(localizedStringsForKeysValuesTable(platform::Bundle::mainBundle(), {"gas"}, {"g"}, QStringLiteral("NoTable")),
              QStringList{"g"});
}

}  // namespace
