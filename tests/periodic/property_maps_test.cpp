// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/color_science.h"
#include "periodic/periodic_resources.h"
#include "periodic/property_maps.h"
#include "periodic/state_of_matter.h"
#include "periodic_fixture_bundle.h"

#include <gtest/gtest.h>

namespace {

// Checks how element figures become colours, ranges, texts and states of matter, and the colour
// arithmetic beneath. The fixture loads the element records once per suite, and the parameterised
// state tests inherit that loading. A figure goes from its property map through a range to a
// gradient colour, or through a temperature scale to a text. States come from melting and boiling
// points and carry flags that the text turns into marks and notes. The room-temperature comparison
// runs outside the fixture, so it selects the bundle itself.
QXRgbColor rgb(int r, int g, int b)
{
    return {r / 255.0, g / 255.0, b / 255.0, 1.0};
}

// Alpha is left out of the comparison. The tolerance absorbs floating-point rounding, so the
// channels need not match bit for bit.
void expectColor(const QXRgbColor& actual, const QXRgbColor& expected)
{
    EXPECT_NEAR(actual.red, expected.red, 1e-9);
    EXPECT_NEAR(actual.green, expected.green, 1e-9);
    EXPECT_NEAR(actual.blue, expected.blue, 1e-9);
}

TEST(GradientTest, RunsFromViridisDarkPurpleToItsYellowWithLightnessRisingThroughout)
{
    expectColor(gradientColor(0.0), rgb(0x44, 0x01, 0x54));
    expectColor(gradientColor(0.5), rgb(0x21, 0x91, 0x8c));
    expectColor(gradientColor(1.0), rgb(0xfd, 0xe7, 0x25));
    expectColor(gradientColor(-3.0), gradientColor(0.0));  // clamped
    expectColor(gradientColor(7.0), gradientColor(1.0));
    // NaN compares false with both ends, so an ordinary clamp would let it through; it has to take
    // the low end's colour.
    expectColor(gradientColor(std::nan("")), gradientColor(0.0));
    // Perceptually ordered: each step lighter than the last, so the order reads in greyscale too.
    double previous = -1.0;
    // The comparison is strict, so two equal neighbouring samples would fail. Starting from -1
    // lets the first sample pass even at lightness 0.
    for (int i = 0; i <= 100; ++i) {
        const double lightness = labColor(gradientColor(i / 100.0)).l;
        EXPECT_GT(lightness, previous) << i;
        previous = lightness;
    }
    // The no-data grey is far from every gradient colour.
    for (int i = 0; i <= 100; ++i)
        EXPECT_GE(deltaE2000(noDataColor(), gradientColor(i / 100.0)), 10.0) << i;
}

TEST(GradientTest, MapsAFigureByItsPlaceInTheRange)
{
    const QXValueRange range{0.7, 3.98};
    expectColor(gradientColorForValue(0.7, range), gradientColor(0.0));
    expectColor(gradientColorForValue(3.98, range), gradientColor(1.0));
    // The middle of the range: (2.34 - 0.7) / (3.98 - 0.7) = 1.64 / 3.28 = 0.5.
    expectColor(gradientColorForValue(2.34, range), gradientColor(0.5));
    // In a range of zero width the place would be 0 / 0, so the middle colour is expected instead.
    expectColor(gradientColorForValue(5.0, QXValueRange{5.0, 5.0}), gradientColor(0.5));
}

class PropertyMapTest : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, paired with a TearDownTestSuite that deletes
    // the records. The bundle is selected before Elements is read.
    static void SetUpTestSuite()
    {
        useShippedBundle();
        records = new QVariantList(periodic_resources::readArray("Elements"));
    }
    static void TearDownTestSuite() { delete records; }
    // Returns a reference to the very object the lookup found, so a later test can compare its
    // address with the result of propertyMapForKey. An ASSERT_ macro would not compile here,
    // because it returns without a value.
    static const QXPropertyMap& map(const char* name)
    {
        const QXPropertyMap* found = propertyMapForCommandName(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    static inline QVariantList* records = nullptr;
};

TEST_F(PropertyMapTest, RangesSpanTheFiguresOfTheElementsThatHaveOne)
{
    const std::optional<QXValueRange> electronegativity = propertyRange(map("electronegativity"), *records, fixtureElementProperties());
    ASSERT_TRUE(electronegativity);
    // The ends are compared exactly, so they must be figures taken over unchanged, with no
    // rounding or padding.
    EXPECT_EQ(electronegativity->low, 1.3);   // fermium
    EXPECT_EQ(electronegativity->high, 2.2);  // hydrogen
    // Antiquity (0) is left out of the years' span; it takes the low end's colour.
    const std::optional<QXValueRange> years = propertyRange(map("discovery-year"), *records, fixtureElementProperties());
    ASSERT_TRUE(years);
    EXPECT_EQ(years->low, 1766.0);
    EXPECT_EQ(years->high, 1953.0);
    // Masses are the program's own, for every element.
    const std::optional<QXValueRange> masses = propertyRange(map("atomic-mass"), *records, fixtureElementProperties());
    ASSERT_TRUE(masses);
    EXPECT_EQ(masses->low, 1.008);
    // Without figures the result is empty rather than a range such as 0 to 0, so a caller has to
    // test it before reading the ends.
    EXPECT_EQ(propertyRange(map("electronegativity"), *records, QXElementPropertiesTable()), std::nullopt);
}

TEST_F(PropertyMapTest, FiguresReadWithTheirUnitAndScaleAndEstimatesAreMarked)
{
    const QXTemperatureScale kelvin = QXTemperatureScale::kelvin();
    const QXTemperatureScale celsius = QXTemperatureScale::named("degrees Celsius");
    // The first flag marks an estimate with ≈, the second appends the unit.
    EXPECT_EQ(propertyValueText(map("ionization-energy"), 13.5984, false, kelvin, true), "13.6 eV");
    // 302.92 - 273.15 = 29.77, which rounds to 30; the figure passed in is in kelvin whatever the
    // scale.
    EXPECT_EQ(propertyValueText(map("melting-point"), 302.92, false, celsius, true), "30 °C");
    EXPECT_EQ(propertyValueText(map("melting-point"), 1800, true, kelvin, false), "≈1800");
    EXPECT_EQ(propertyValueText(map("discovery-year"), 0, false, kelvin, false), "antiquity");
    EXPECT_EQ(propertyValueText(map("atomic-radius"), 0.37, false, kelvin, true), "0.37 Å");
    // Figures near the scale's zero keep their digits; the rest are whole degrees.
    EXPECT_EQ(propertyValueText(map("melting-point"), 0.95, false, kelvin, false), "0.95");
    EXPECT_EQ(propertyValueText(map("boiling-point"), 4.216, false, kelvin, true), "4.22 K");
    EXPECT_EQ(propertyValueText(map("boiling-point"), 14.01, false, kelvin, false), "14");
    EXPECT_EQ(propertyValueText(map("melting-point"), 273.15, false, celsius, false), "0");
    // The digits kept depend on the converted figure: 0.95 K keeps its decimals in kelvin, but in
    // Celsius it is -272.2, far from zero, and is shown whole.
    EXPECT_EQ(propertyValueText(map("melting-point"), 0.95, false, celsius, false), "-272");
    EXPECT_EQ(propertyUnitText(map("boiling-point"), celsius), "°C");
    EXPECT_EQ(propertyMapForKey("QXBoilingPointPropertyMap"), &map("boiling-point"));
    EXPECT_EQ(propertyMapForKey("ORVBasicPeriodicTable"), nullptr);
}

// With a translator installed, a map's title (alone, with its unit or its scale's symbol) and
// the word for a discovery year of 0 come from it; figures and units do not.
TEST_F(PropertyMapTest, TitlesAndWordsComeFromTheTranslator)
{
    // A named object, so that it lasts to the end of the test; an unnamed temporary would be
    // destroyed before the first check.
    const test_support::PseudoTranslation translation;
    const auto marked = &test_support::PseudoTranslation::marked;
    const QXTemperatureScale celsius = QXTemperatureScale::named("degrees Celsius");
    struct Case {
        const char* map;
        QString title;
        QString titleWithUnit;
    };
    // The pattern joining title and unit is itself translated, so it is marked as well as the
    // title inside it, while the unit stays bare. The year of discovery has no unit and skips the
    // pattern.
    const Case cases[] = {
        {"ionization-energy", marked("first ionisation energy"),
         marked("%1 (%2)").arg(marked("first ionisation energy"), "eV")},
        {"melting-point", marked("melting point"), marked("%1 (%2)").arg(marked("melting point"), "°C")},
        {"discovery-year", marked("year of discovery"), marked("year of discovery")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(propertyTitleText(map(c.map)), c.title) << c.map;
        EXPECT_EQ(propertyTitleWithUnitText(map(c.map), celsius), c.titleWithUnit) << c.map;
    }
    EXPECT_EQ(propertyValueText(map("discovery-year"), 0, false, celsius, false), marked("antiquity"));
    EXPECT_EQ(propertyValueText(map("ionization-energy"), 13.5984, false, celsius, true), "13.6 eV");
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores, hence 302_9 for 302.9. The state is the bare term; the text adds the mark for
// estimates and the note on a missing boiling point.
struct StateCase {
    const char* name;
    int element;
    double kelvin;
    const char* state;
    const char* text;  // as the tooltip says it
};

class StateOfMatterTest : public PropertyMapTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateOfMatterTest, FollowsTheMeltingAndBoilingPoints)
{
    const QXStateAtTemperature state =
        stateOfMatterAtTemperature(fixtureElementProperties().propertiesOfElement(GetParam().element), GetParam().kelvin);
    EXPECT_EQ(state.term, QString::fromLatin1(GetParam().state));
    // The word to show is passed apart from the state; these rows pass the bare term. The expected
    // text is read as UTF-8 because of its ≈ sign.
    EXPECT_EQ(stateOfMatterText(state, state.term), QString::fromUtf8(GetParam().text));
}

// Each point belongs to the hotter state: gallium is solid at 302.9 K and liquid at exactly
// 302.92, mercury is gas at exactly 629.88. Helium stays liquid down to 0 K, even below its
// melting point, where hydrogen is solid. Element 3 yields unknownState with no mark.
INSTANTIATE_TEST_SUITE_P(
    Elements, StateOfMatterTest,
    ::testing::Values(StateCase{"mercuryLiquidAtRoomTemperature", 80, 298.15, "liquid", "liquid"},
                      StateCase{"mercurySolidBelowItsMeltingPoint", 80, 234.0, "solid", "solid"},
                      StateCase{"mercuryGasAtItsBoilingPoint", 80, 629.88, "gas", "gas"},
                      StateCase{"galliumSolidAtRoomTemperature", 31, 298.15, "solid", "solid"},
                      StateCase{"galliumSolidJustBelow302_9", 31, 302.9, "solid", "solid"},
                      StateCase{"galliumLiquidAtItsMeltingPoint", 31, 302.92, "liquid", "liquid"},
                      StateCase{"hydrogenGas", 1, 298.15, "gas", "gas"},
                      StateCase{"hydrogenSolidAtAbsoluteZero", 1, 0.0, "solid", "solid"},
                      StateCase{"heliumLiquidAtAbsoluteZero", 2, 0.0, "liquid", "liquid"},
                      StateCase{"heliumLiquidBelowItsMeltingPoint", 2, 0.5, "liquid", "liquid"},
                      StateCase{"heliumGasAtRoomTemperature", 2, 298.15, "gas", "gas"},
                      StateCase{"berylliumGasAt6000K", 4, 6000.0, "gas", "gas"},
                      StateCase{"fermiumEstimatedSolid", 100, 298.15, "solid", "≈ solid"},
                      StateCase{"fermiumEstimatedMeltNoBoilingPoint", 100, 2000.0, "liquid",
                                "≈ liquid (no boiling point in the data)"},
                      StateCase{"notInTheFile", 3, 298.15, "unknownState", "unknownState"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StateOfMatterEdgeTest, AnElementThatSublimesGoesFromSolidToGas)
{
    QXElementProperties arsenic;
    arsenic.atomicNumber = 33;
    arsenic.meltingPoint = 1090.0;  // under pressure; it sublimes at 887 K
    arsenic.boilingPoint = 887.0;
    EXPECT_EQ(stateOfMatterAtTemperature(&arsenic, 886.0).term, "solid");
    // 900 K lies above the boiling point of 887 but below the melting point of 1090, so the
    // boiling point has to decide first; going by the melting point would give solid.
    EXPECT_EQ(stateOfMatterAtTemperature(&arsenic, 900.0).term, "gas");
    // Polonium at 600 K: molten, and the data has no boiling point to say more.
    QXElementProperties polonium;
    polonium.atomicNumber = 84;
    polonium.meltingPoint = 527.0;
    // The fields are the term, the estimate flag and the flag for a missing boiling point. The
    // last stays false below 527 K, where the element is solid whatever its boiling point.
    EXPECT_EQ(stateOfMatterAtTemperature(&polonium, 300.0), (QXStateAtTemperature{"solid", false, false}));
    const QXStateAtTemperature molten = stateOfMatterAtTemperature(&polonium, 600.0);
    EXPECT_EQ(molten, (QXStateAtTemperature{"liquid", false, true}));
    EXPECT_EQ(stateOfMatterText(molten, "liquid"), "liquid (no boiling point in the data)");
    QXElementProperties nothingKnown;
    nothingKnown.atomicNumber = 100;
    // Number 100 is marked as estimated in the fermium rows, yet with neither point known the
    // plain default state is expected.
    EXPECT_EQ(stateOfMatterAtTemperature(&nothingKnown, 300.0), QXStateAtTemperature{});
}

TEST(StateOfMatterEdgeTest, AtRoomTemperatureTheInstalledFiguresAgreeWithTheStatesTable)
{
    useShippedBundle();
    const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(QXElementPropertiesTable::installedPath());
    const QVariantList elements = periodic_resources::readArray("Elements");
    const QHash<int, QXStateAtTemperature> states = statesOfMatterAtTemperature(elements, table, QXRoomTemperature);
    // Stops the test if an element is missing, since value() below would return a default state
    // for an absent number.
    ASSERT_EQ(states.size(), 118);
    for (const QVariant& entry : elements) {
        const QVariantMap record = entry.toMap();
        const int number = record.value("elementNumber").toInt();
        const QXStateAtTemperature state = states.value(number);
        // Where the table knows no state, the figures are estimates that say solid.
        const QString known = record.value("ORVStatesOfMatterPeriodicTable").toString();
        // && binds more tightly than ?:, so solid is expected only when the table knows no state
        // and the figures are estimates; an unknown state without an estimate must stay unknown.
        EXPECT_EQ(state.term, known == "unknownState" && state.estimate ? QString("solid") : known)
            << record.value("elementSymbol").toString().toStdString();
        EXPECT_EQ(state.estimate, state.term != "unknownState" && elementFiguresAreEstimates(number)) << number;
    }
}

TEST(ColorScienceTest, DeltaE2000MatchesSharmasReferencePairs)
{
    // Pairs 1, 7, 17 and 25 of Sharma, Wu and Dalal's CIEDE2000 test data.
    struct Pair {
        QXLabColor p, q;
        double expected;
    };
    const Pair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const Pair& pair : pairs) {
        // The expected values have four decimals, so their rounding accounts for at most 0.00005,
        // inside the tolerance. The swapped call checks that the order of the colours does not
        // matter.
        EXPECT_NEAR(deltaE2000(pair.p, pair.q), pair.expected, 1e-4);
        EXPECT_NEAR(deltaE2000(pair.q, pair.p), pair.expected, 1e-4);
    }
    EXPECT_NEAR(labColor({1.0, 1.0, 1.0, 1.0}).l, 100.0, 1e-4);
}

TEST(ColorScienceTest, ReadableTextKeepsTheWishedColourOnlyWhereItReaches4_5To1)
{
    const QXRgbColor white{1, 1, 1, 1}, black{0, 0, 0, 1}, lightGrey{0.85, 0.85, 0.85, 1}, darkGrey{0.2, 0.2, 0.2, 1};
    // (1 + 0.05) / (0 + 0.05) = 21, the largest ratio two colours can have.
    EXPECT_NEAR(contrastRatio(white, black), 21.0, 1e-9);
    EXPECT_EQ(readableTextColor(white, darkGrey), darkGrey);
    EXPECT_EQ(readableTextColor(darkGrey, lightGrey), lightGrey);
    // The background comes first, the wished text second. Equal colours have a ratio of 1, so the
    // wish gives way to white or black.
    EXPECT_EQ(readableTextColor(darkGrey, darkGrey), white);    // a light palette's text on a dark cell
    EXPECT_EQ(readableTextColor(lightGrey, lightGrey), black);  // a dark palette's text on a pastel cell
    // Black or white is enough on any background: their two contrasts multiply to 21, so the
    // larger is at least √21, about 4.58. White is wished for throughout and has to give way at
    // the light yellow end.
    for (int i = 0; i <= 100; ++i)
        EXPECT_GE(contrastRatio(gradientColor(i / 100.0), readableTextColor(gradientColor(i / 100.0), white)), 4.5);
}

}  // namespace
