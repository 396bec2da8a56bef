// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/calculator.h"
#include "numbers/conversion_tables.h"
#include "numbers/qx_exception.h"
#include "platform/bundle.h"

#include "scale_source_stub.h"
#include "support/test_support.h"

#include "numbers_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Loads the tables of one folder under the numbers fixtures, afresh on every call. The logging
// test relies on that, since the messages it captures are produced by the load. A folder that
// doesn't exist is accepted too and gives tables without categories, so callers can pass a missing
// name on purpose.
QXConversionTables fixtureTables(const char* folder)
{
    return QXConversionTables::fromBundle(
        platform::Bundle(test_support::fixturePath(QStringLiteral("numbers/") + QLatin1StringView(folder)),
                         {QStringLiteral("en")}));
}

// The sound fixture, loaded on first use and then shared by the tests that only read it. It is
// handed out as const, so no test can change what another one sees. A test that needs to watch the
// loading itself must call fixtureTables instead.
const QXConversionTables& tables()
{
    static const QXConversionTables fixture = fixtureTables("bundle");
    return fixture;
}

// The exception name expected for unknown scales, unknown categories and unusable formulas. It is
// kept as a QString so that it compares directly with the first half of the pair failureOf
// returns.
const QString kInvalid = QString::fromLatin1(QXInvalidArgumentException);

// Where an unknown category was looked up, as its failure names it.
QString inFixture(const char* folder)
{
    // The leading space lets the result be appended straight to the "unknown category" message.
    // The path must be built from the same numbers folder as in fixtureTables, or the expected
    // text would name another file than the one loaded.
    return QStringLiteral(" in ") + test_support::fixturePath(QStringLiteral("numbers/%1/Conversions.plist").arg(QLatin1StringView(folder)));
}

// A negative input must keep its sign when it meets a formula that adds or subtracts an offset.
// For example, -40 Celsius is -40 + 273.15 = 233.15, and -40 Fahrenheit is the same temperature.
// The comparisons are exact, so a result off by one bit fails.
TEST(ConversionTablesTest, NegativeValuesPassThroughOffsetFormulas)
{
    const QString temperature = QStringLiteral("Temperature");
    EXPECT_EQ(QXCalculator::convertFromScaleCategory(-40, QStringLiteral("Celsius"), temperature, tables()), 233.15);
    EXPECT_EQ(QXCalculator::convertFromScaleCategory(-40, QStringLiteral("Fahrenheit"), temperature, tables()), 233.15);
    EXPECT_EQ(QXCalculator::convertToScaleCategory(-5, QStringLiteral("Celsius"), temperature, tables()), -278.15);
    EXPECT_EQ(QXCalculator::convertToScaleCategory(233.15, QStringLiteral("Fahrenheit"), temperature, tables()), -40);
}

// An infinite input keeps or flips its sign with the direction of the formula. Both formulas here
// rise with the value, so each infinity comes back with its own sign, while not-a-number stays
// not-a-number.
TEST(ConversionTablesTest, InfinityAndNotANumberFollowTheFormulasSlope)
{
    const QString temperature = QStringLiteral("Temperature");
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(QXCalculator::convertToScaleCategory(infinity, QStringLiteral("Celsius"), temperature, tables()), infinity);
    EXPECT_EQ(QXCalculator::convertFromScaleCategory(-infinity, QStringLiteral("Fahrenheit"), temperature, tables()), -infinity);
    EXPECT_TRUE(std::isnan(QXCalculator::convertToScaleCategory(std::nan(""), QStringLiteral("Celsius"), temperature, tables())));
    // The scale still needs its formulas.
    EXPECT_EQ(failureOf([&] { QXCalculator::convertToScaleCategory(infinity, QStringLiteral("Reaumur"), temperature, tables()); }).first,
              kInvalid);
}

// Kelvin is the scale the others convert through, so both directions must return the very same
// double. Values such as 1.0 / 3.0 have no short decimal form, so losing digits on the way through
// text would show up here.
TEST(ConversionTablesTest, BaseScaleLeavesEveryValueUnchanged)
{
    for (const double value : {0.0, -0.5, 0.1, 1.0 / 3.0, 6.02214076e23, 1e-100, -1.25e140}) {
        EXPECT_EQ(QXCalculator::convertFromScaleCategory(value, QStringLiteral("Kelvin"), QStringLiteral("Temperature"), tables()), value);
        EXPECT_EQ(QXCalculator::convertToScaleCategory(value, QStringLiteral("Kelvin"), QStringLiteral("Temperature"), tables()), value);
    }
}

// One conversion with a molar mass. The two flags pick one of four calculator functions, so the
// same table of rows covers both families and both directions.
struct MolarCase {
    const char* name;
    // True reads scale and category from a scale source; false passes them as strings. The
    // families differ in how they treat a molar mass of 0.
    bool byMenu;
    // True converts from the named scale to the base amount in moles, false from moles to the
    // scale.
    bool fromScale;
    const char* scale;
    double value;
    double molarMass;
    double expected;  // NaN: the result must be not-a-number
};

class MolarMassTest : public ::testing::TestWithParam<MolarCase> {};

// Mass scales divide by the molar mass on the way to moles and multiply by it on the way back;
// molar scales ignore it. So 3 kilograms at molar mass 2 give 3 * 1000 / 2 = 1500, and 1500 back
// gives 1500 * 2 / 1000 = 3.
TEST_P(MolarMassTest, AppliesTheMolarMassRuleOfItsFamily)
{
    const MolarCase& c = GetParam();
    const QString category = QStringLiteral("Mass-Moles");
    const QString scale = QString::fromLatin1(c.scale);
    // The source takes the category first, whereas the calculator functions take the scale first.
    // Both are strings, so swapping them would still compile.
    const FixedScaleSource menu(category, scale);
    double result = 0;
    if (c.byMenu) {
        result = c.fromScale ? QXCalculator::convertFromScaleMenuMolarMass(c.value, menu, c.molarMass, tables())
                             : QXCalculator::convertToScaleMenuMolarMass(c.value, menu, c.molarMass, tables());
    } else {
        result = c.fromScale ? QXCalculator::convertFromScaleCategoryMolarMass(c.value, scale, category, c.molarMass, tables())
                             : QXCalculator::convertToScaleCategoryMolarMass(c.value, scale, category, c.molarMass, tables());
    }
    // Not-a-number is unequal even to itself, so the comparison below could never pass for such a
    // row.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result)) << result;
    } else {
        // Allows a few units in the last place, which leaves room for the rounding of the extra
        // molar mass step.
        EXPECT_DOUBLE_EQ(result, c.expected);
    }
}

const double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// With a molar mass of 0, 3 kilograms give 3000 / 1 = 3000 by scale and category, but by pop-up 10
// grams give 10 / 0, infinity, and 0 grams give 0 / 0, not-a-number. The row names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Families, MolarMassTest,
    ::testing::Values(
        // By scale and category: a molar mass of exactly 0 counts as 1.
        MolarCase{"ScaleFromMass", false, true, "kilograms", 3, 2, 1500},
        MolarCase{"ScaleFromMassZeroMolarMass", false, true, "kilograms", 3, 0, 3000},
        MolarCase{"ScaleToMass", false, false, "kilograms", 1500, 2, 3},
        MolarCase{"ScaleToMassZeroMolarMass", false, false, "kilograms", 1500, 0, 1.5},
        MolarCase{"ScaleFromMolar", false, true, "millimoles", 3000, 2, 3},
        MolarCase{"ScaleToMolar", false, false, "moles", 3, 2, 3},
        // By pop-up: the 0 is used as it is.
        MolarCase{"MenuFromMass", true, true, "grams", 10, 4, 2.5},
        MolarCase{"MenuFromMassZeroMolarMass", true, true, "grams", 10, 0, kInfinity},
        MolarCase{"MenuFromZeroMassZeroMolarMass", true, true, "grams", 0, 0, kNaN},
        MolarCase{"MenuToMassZeroMolarMass", true, false, "grams", 5, 0, 0},
        MolarCase{"MenuToMass", true, false, "kilograms", 4, 2.5, 0.01},
        MolarCase{"MenuFromMolarZeroMolarMass", true, true, "moles", 3, 0, 3},
        MolarCase{"MenuToMolar", true, false, "millimoles", 3, 7, 3000},
        // The suffix test is case-sensitive: "kiloMoles" is a mass.
        MolarCase{"ScaleCapitalMolesIsMass", false, true, "kiloMoles", 3, 2, 1500},
        MolarCase{"MenuCapitalMolesIsMass", true, false, "kiloMoles", 3000, 2, 6}),
    [](const auto& p) { return std::string(p.param.name); });

// The match is on the end of the name: "molesOfX" merely starts with the word and is refused, as
// is an empty name.
TEST(ConversionTablesTest, MolarScalesEndInLowerCaseMoles)
{
    EXPECT_TRUE(isMolarScale(QStringLiteral("moles")));
    EXPECT_TRUE(isMolarScale(QStringLiteral("millimoles")));
    EXPECT_FALSE(isMolarScale(QStringLiteral("kiloMoles")));
    EXPECT_FALSE(isMolarScale(QStringLiteral("molesOfX")));
    EXPECT_FALSE(isMolarScale(QString()));
}

// A separator takes up an index like any scale, so Fahrenheit sits at 3, after the "-" at 2. A
// category without a scale list answers with an empty string, whereas an index past the end of an
// existing list throws.
TEST(ConversionTablesTest, ScaleAtIndexCountsSeparators)
{
    const QString temperature = QStringLiteral("Temperature");
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(0, temperature, tables()), QStringLiteral("Kelvin"));
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(2, temperature, tables()), QStringLiteral("-"));
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(3, temperature, tables()), QStringLiteral("Fahrenheit"));
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(0, QStringLiteral("Pressure"), tables()), QString());
    // The first index past the five items, and the largest unsigned value, which would turn into
    // -1 if it were narrowed to a signed int before the range check.
    for (const unsigned pastEnd : {5u, UINT_MAX}) {
        const auto [name, reason] = failureOf([&] { QXCalculator::scaleAtIndexInCategory(pastEnd, temperature, tables()); });
        EXPECT_EQ(name, QString::fromLatin1(QXRangeException));
        EXPECT_EQ(reason, QStringLiteral("scale index %1 beyond the end of category \"Temperature\" (5 items)").arg(pastEnd));
    }
}

// The category is looked up before the scale: if it is missing, the message names both and the
// file searched; if only the scale is missing, the message names the scale and its category. The
// pop-up and molar mass functions must report in the same words.
TEST(ConversionTablesTest, MissingEntriesFailNamingCategoryAndScale)
{
    const QXConversionTables& t = tables();
    EXPECT_EQ(failureOf([&] { QXCalculator::convertFromScaleCategory(1, QStringLiteral("Rankine"), QStringLiteral("Temperature"), t); }),
              std::make_pair(kInvalid, QStringLiteral("unknown scale \"Rankine\" in category \"Temperature\"")));
    EXPECT_EQ(failureOf([&] { QXCalculator::convertToScaleCategory(1, QStringLiteral("liters"), QStringLiteral("Volume"), t); }),
              std::make_pair(kInvalid, QStringLiteral("unknown category \"Volume\" (scale \"liters\")") + inFixture("bundle")));
    EXPECT_EQ(failureOf([&] { QXCalculator::convertFromScaleMenu(1, FixedScaleSource(QStringLiteral("Heat"), QString()), t); }),
              std::make_pair(kInvalid, QStringLiteral("unknown scale \"\" in category \"Heat\"")));
    EXPECT_EQ(failureOf([&] { QXCalculator::convertToScaleMenuMolarMass(1, FixedScaleSource(QStringLiteral("Dummy"), QStringLiteral("grams")), 2, t); }),
              std::make_pair(kInvalid, QStringLiteral("unknown category \"Dummy\" (scale \"grams\")") + inFixture("bundle")));
}

// An overflow in the arithmetic keeps its own exception name instead of being turned into the
// invalid argument used for missing entries. Ordinary values in the same category still convert
// exactly: 2 calories * 4.184 = 8.368 joules, and back.
TEST(ConversionTablesTest, EvaluatorFailuresPassThrough)
{
    const auto [name, reason] = failureOf([] {
        QXCalculator::convertFromScaleCategory(1e200, QStringLiteral("joules"), QStringLiteral("Heat"), tables());
    });
    EXPECT_EQ(name, QString::fromLatin1(QXDecimalNumberOverflowException));
    EXPECT_EQ(QXCalculator::convertFromScaleMenu(2, FixedScaleSource(QStringLiteral("Heat"), QStringLiteral("calories")), tables()), 8.368);
    EXPECT_EQ(QXCalculator::convertToScaleMenu(8.368, FixedScaleSource(QStringLiteral("Heat"), QStringLiteral("calories")), tables()), 2);
}

// One lookup that must fail. The reason is a QString because some rows append a fixture path that
// is put together at run time.
struct MalformedCase {
    const char* scale;
    const char* category;
    QString reason;
};

void PrintTo(const MalformedCase& c, std::ostream* stream)
{
    *stream << c.category << '/' << c.scale;
}

class MalformedTablesTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTablesTest, EntriesOfTheWrongShapeFailClearly)
{
    // Static, so the damaged folder is loaded once for all rows rather than once per row.
    static const QXConversionTables malformed = fixtureTables("malformed");
    const MalformedCase& c = GetParam();
    EXPECT_EQ(failureOf([&] {
                  QXCalculator::convertFromScaleCategory(1, QString::fromLatin1(c.scale), QString::fromLatin1(c.category), malformed);
              }),
              std::make_pair(kInvalid, c.reason));
}

// The rows fail at two stages. Entries that aren't a pair of strings are dropped on loading, so
// they are reported as unknown scales. The later rows are proper pairs, so they are kept and fail
// only when the format is filled or its text evaluated, as "%d" and "42" do. The scale serves as
// the test name and must therefore be unique, even across categories.
INSTANTIATE_TEST_SUITE_P(
    Entries, MalformedTablesTest,
    ::testing::Values(
        MalformedCase{"oneString", "Mass", "unknown scale \"oneString\" in category \"Mass\""},
        MalformedCase{"threeStrings", "Mass", "unknown scale \"threeStrings\" in category \"Mass\""},
        MalformedCase{"numbers", "Mass", "unknown scale \"numbers\" in category \"Mass\""},
        MalformedCase{"plainString", "Mass", "unknown scale \"plainString\" in category \"Mass\""},
        MalformedCase{"liters", "Volume", "unknown category \"Volume\" (scale \"liters\")" + inFixture("malformed")},
        MalformedCase{"integerFormat", "Mass",
                      "conversion format \"%d\" has a conversion other than one double (f, e or g)"},
        MalformedCase{"twoPlaceholders", "Mass", "conversion format \"%.17g*%.17g\" takes more than one value"},
        MalformedCase{"noPlaceholder", "Mass", "conversion format \"42\" has no place for the value"},
        MalformedCase{"notAnExpression", "Mass", "unknown name 'grams'"}),
    [](const auto& p) { return std::string(p.param.scale); });

// A broken scale list behaves like one that isn't there: index 0 gives an empty string, not a
// range failure. The damage stays within its category, so Heat in the same file still lists its
// scales.
TEST(ConversionTablesTest, MalformedOrMissingScaleListsCountAsAbsent)
{
    const QXConversionTables malformed = fixtureTables("malformed");
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(0, QStringLiteral("Mass"), malformed), QString());
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(0, QStringLiteral("Volume"), malformed), QString());
    EXPECT_EQ(QXCalculator::scaleAtIndexInCategory(0, QStringLiteral("Heat"), malformed), QStringLiteral("joules"));

    const QString unknownHeat = QStringLiteral("unknown category \"Heat\" (scale \"joules\")");
    // Returns only the reason, since the tables under test differ just in how the message ends:
    // the file searched if it exists but can't be read, the bundle if it has no such file, and
    // nothing for tables built without a bundle.
    const auto heatFailure = [](const QXConversionTables& t) {
        return failureOf([&] { QXCalculator::convertFromScaleCategory(1, QStringLiteral("joules"), QStringLiteral("Heat"), t); }).second;
    };
    EXPECT_EQ(heatFailure(fixtureTables("garbage")), unknownHeat + inFixture("garbage"));
    EXPECT_EQ(heatFailure(fixtureTables("no-such-folder")),
              unknownHeat + QStringLiteral("; the bundle %1 has no Conversions.plist")
                                .arg(test_support::fixturePath(QStringLiteral("numbers/no-such-folder"))));
    EXPECT_EQ(heatFailure(QXConversionTables()), unknownHeat);
    EXPECT_TRUE(fixtureTables("no-such-folder").categories().isEmpty());
    EXPECT_EQ(tables().categories(), (QStringList{"Heat", "Mass-Moles", "Temperature"}));
}

// A damaged file logs one line naming it and the fault; a sound or missing one logs nothing.
TEST(ConversionTablesTest, DamagedTablesLogOneLineEach)
{
    // The capture has to exist before the load, because the messages are logged while the tables
    // are read. Using the shared tables here could miss them, as those may already have been
    // loaded by another test.
    const auto logged = [](const char* folder) {
        const test_support::LogCapture log;
        fixtureTables(folder);
        return log.messages();
    };
    EXPECT_TRUE(logged("bundle").isEmpty());
    const QString missing = test_support::fixturePath(QStringLiteral("numbers/no-such-folder/"));
    EXPECT_EQ(logged("no-such-folder"),
              (QStringList{missing + "Conversions.plist: the file is missing; its table is empty.",
                           missing + "Scales.plist: the file is missing; its table is empty."}));

    const QString garbage = test_support::fixturePath(QStringLiteral("numbers/garbage/"));
    const QString unreadable = QStringLiteral(": not an XML or binary property list (malformed or truncated); its table is empty.");
    EXPECT_EQ(logged("garbage"), (QStringList{garbage + "Conversions.plist" + unreadable, garbage + "Scales.plist" + unreadable}));

    const QStringList malformed = logged("malformed");
    // Stops the test here on a wrong count, since the lines below index both messages.
    ASSERT_EQ(malformed.size(), 2);
    // Several faults in one file still make one line: the first three are spelled out and the rest
    // counted, so five bad entries end in "and 2 more". The scale lists have only two faults, so
    // both are named.
    EXPECT_EQ(malformed[0], test_support::fixturePath(QStringLiteral("numbers/malformed/Conversions.plist: "))
                                + "Mass/numbers is not a pair of format strings; Mass/oneString is not a "
                                  "pair of format strings; Mass/plainString is not a pair of format "
                                  "strings; and 2 more; those entries are left out.");
    EXPECT_EQ(malformed[1], test_support::fixturePath(QStringLiteral("numbers/malformed/Scales.plist: "))
                                + "category \"Mass\" is not an array of strings; category \"Volume\" is "
                                  "not an array of strings; those entries are left out.");
}

}  // namespace
