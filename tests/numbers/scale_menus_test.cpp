// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/calculator.h"
#include "numbers/scale_menus.h"
#include "platform/bundle.h"

#include "scale_source_stub.h"
#include "support/test_support.h"

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Builds scale menus from fixture folders and checks that their entries agree with the
// calculator's scale tables. The first tests hand a bundle straight to buildScaleMenus, so they
// need no shared state. The others go through menus() and QXCalculator, which read the main
// bundle, so their suite installs the fixture before the first call.
platform::Bundle fixtureBundle(const QString& folder)
{
    return platform::Bundle(test_support::fixturePath(QStringLiteral("numbers/") + folder),
                            {QStringLiteral("en")});
}

// The process-wide caches read the main bundle; this executable makes the fixture its main
// bundle before anything reads it.
class MainBundleMenusTest : public ::testing::Test {
protected:
    // Once for the suite is enough, since none of its tests changes the main bundle.
    static void SetUpTestSuite() { platform::Bundle::setMainBundle(fixtureBundle(QStringLiteral("bundle"))); }
};

TEST(ScaleMenusTest, ItemsFollowTheScalesTableWithTranslatedTitles)
{
    const QHash<QString, QXScaleMenu> built = buildScaleMenus(fixtureBundle(QStringLiteral("bundle")));
    ASSERT_EQ(built.size(), 3);

    // value() returns a copy; binding it to a const reference keeps that copy alive until the end
    // of the test.
    const QXScaleMenu& temperature = built.value(QStringLiteral("Temperature"));
    ASSERT_EQ(temperature.size(), 5);
    EXPECT_FALSE(temperature[0].isSeparator);
    EXPECT_EQ(temperature[0].title, QStringLiteral("Kelvin"));  // no translation: the name
    EXPECT_EQ(temperature[0].representedObject, QStringLiteral("Kelvin"));
    EXPECT_EQ(temperature[0].tag, 0);
    EXPECT_EQ(temperature[1].title, QStringLiteral("degrees Celsius"));
    EXPECT_EQ(temperature[1].representedObject, QStringLiteral("Celsius"));
    // A separator takes up an index of its own, which is why Fahrenheit follows at 3.
    EXPECT_TRUE(temperature[2].isSeparator);
    EXPECT_TRUE(temperature[2].representedObject.isEmpty());
    EXPECT_EQ(temperature[3].representedObject, QStringLiteral("Fahrenheit"));

    EXPECT_EQ(built.value(QStringLiteral("Mass-Moles"))[0].title, QStringLiteral("Grams"));
    EXPECT_EQ(built.value(QStringLiteral("Heat")).size(), 2);
}

TEST(ScaleMenusTest, MissingOrMalformedScalesGiveNoMenus)
{
    EXPECT_TRUE(buildScaleMenus(fixtureBundle(QStringLiteral("no-such-folder"))).isEmpty());
    EXPECT_TRUE(buildScaleMenus(fixtureBundle(QStringLiteral("garbage"))).isEmpty());
    // One valid category survives in this folder, so bad entries are dropped without losing the
    // rest. With a single key, the unspecified order of a QHash does not matter.
    const QHash<QString, QXScaleMenu> malformed = buildScaleMenus(fixtureBundle(QStringLiteral("malformed")));
    EXPECT_EQ(malformed.keys(), QStringList{QStringLiteral("Heat")});
}

TEST_F(MainBundleMenusTest, CacheIsBuiltOnceFromTheMainBundleEvenWhenThreadsRace)
{
    // Sized before the threads start, so each one writes its own slot without a lock and no slot
    // moves.
    std::vector<const QHash<QString, QXScaleMenu>*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &menus(); });
    for (std::thread& thread : threads)
        thread.join();
    for (const auto* cache : seen)
        EXPECT_EQ(cache, &menus());
    EXPECT_EQ(menus().value(QStringLiteral("Temperature"))[1].title, QStringLiteral("degrees Celsius"));
    EXPECT_FALSE(menus().contains(QStringLiteral("Dummy")));
}

TEST_F(MainBundleMenusTest, MenuIndexesMatchScaleAtIndex)
{
    for (auto category = menus().cbegin(); category != menus().cend(); ++category) {
        for (int index = 0; index < category->size(); ++index) {
            const QXScaleMenuItem& item = category->at(index);
            // The position in the menu, separators included, is the index the calculator expects:
            // in Temperature, 2 gives "-" and 3 gives "Fahrenheit".
            EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(static_cast<unsigned>(index), category.key()),
                      item.isSeparator ? QStringLiteral("-") : item.representedObject)
                << category.key().toStdString() << ' ' << index;
        }
    }
}

TEST_F(MainBundleMenusTest, CalculatorUsesTheMainBundleTables)
{
    // The comparison is exact on purpose: adding 273.15 to -40 in plain doubles gives a neighbour
    // of 233.15, not 233.15 itself.
    EXPECT_EQ(QXCalculator::convertFromScaleCategory(-40, QStringLiteral("Celsius"), QStringLiteral("Temperature")), 233.15);
    EXPECT_EQ(QXCalculator::convertToScaleCategory(233.15, QStringLiteral("Kelvin"), QStringLiteral("Temperature")), 233.15);
    // Converting from grams divides by the molar mass, as in 10 / 4 = 2.5 below, but a molar mass
    // of zero leaves the 10 unchanged. Converting to grams multiplies: 5 * 2 = 10, and 10 * 0 = 0.
    EXPECT_EQ(QXCalculator::convertFromScaleCategoryMolarMass(10, QStringLiteral("grams"), QStringLiteral("Mass-Moles"), 0), 10);
    EXPECT_EQ(QXCalculator::convertToScaleCategoryMolarMass(5, QStringLiteral("grams"), QStringLiteral("Mass-Moles"), 2), 10);
    const FixedScaleSource grams(QStringLiteral("Mass-Moles"), QStringLiteral("grams"));
    EXPECT_EQ(QXCalculator::convertFromScaleMenu(3, grams), 3);
    EXPECT_EQ(QXCalculator::convertToScaleMenu(3, grams), 3);
    EXPECT_EQ(QXCalculator::convertFromScaleMenuMolarMass(10, grams, 4), 2.5);
    EXPECT_EQ(QXCalculator::convertToScaleMenuMolarMass(10, grams, 0), 0);
}

}  // namespace
