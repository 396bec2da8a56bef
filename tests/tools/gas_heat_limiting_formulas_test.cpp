// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gas law, heat energy and limiting reagent formulas on base-scale values, and textbook
// exercises worked through the shipped conversion tables in the units they are set in.
#include "tools/gas_law_formulas.h"
#include "tools/heat_formulas.h"
#include "tools/limiting_reagents_formulas.h"

#include "numbers/calculator.h"
#include "numbers/qx_exception.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

namespace gas = gas_law_formulas;
namespace heat = heat_formulas;
namespace lr = limiting_reagents_formulas;

// Dividing a nonzero double by zero gives an infinity in IEEE arithmetic, and the tables below
// expect the formulas to pass that on instead of raising an error.
constexpr double infinity = std::numeric_limits<double>::infinity();
// Expected where a formula meets 0/0 or an undecided case. Not-a-number compares unequal even to
// itself, so a row expecting it cannot go through EXPECT_EQ and relies on sameValue.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// The molar gas constant, CODATA 2022: the Avogadro constant 6.02214076e23 /mol times the
// Boltzmann constant 1.380649e-23 J/K, both exact, in J/(mol K).
constexpr double kCodataR = 8.31446261815324;

using test_support::sameValue;

// One row of a formula table. The formula is held as a callable, so it runs inside the test body
// and a wrong result is reported under that row's name.
struct FormulaCase {
    // Becomes the suffix of the generated test's name, so it must be unique within its
    // instantiation and hold only letters, digits and underscores.
    const char* name;
    std::function<double()> compute;
    double expected;
};

// Shared by the GasLaws and HeatEnergy instantiations below; the prefix of each keeps their
// generated names apart.
class FormulaTable : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTable, GivesTheExpectedValue)
{
    EXPECT_TRUE(sameValue(GetParam().expected, GetParam().compute()));
}

// Values are on the base scales, with temperatures absolute, since the laws work with ratios of
// them. Each row's numbers can be checked by hand: the combined volume is 100 × 2 / 300 × 600 / 50
// = 8. The argument order differs between functions, with the known state first: combinedVolume
// takes P1, V1, T1, P2, T2, while combinedPressure takes V2 in place of P2.
INSTANTIATE_TEST_SUITE_P(
    GasLaws, FormulaTable,
    ::testing::Values(
        FormulaCase{"BoyleHalvesThePressureWhenTheVolumeDoubles", [] { return gas::boylesPressure(100, 2, 4); }, 50},
        FormulaCase{"BoyleVolume", [] { return gas::boylesVolume(100, 2, 50); }, 4},
        FormulaCase{"BoyleZeroVolumeIsInfinite", [] { return gas::boylesPressure(100, 2, 0); }, infinity},
        FormulaCase{"BoyleZeroOverZeroIsNotANumber", [] { return gas::boylesPressure(0, 2, 0); }, notANumber},
        FormulaCase{"CharlesDoublesTheVolumeWithTheTemperature", [] { return gas::charlesVolume(2, 300, 600); }, 4},
        FormulaCase{"CharlesTemperature", [] { return gas::charlesTemperature(300, 2, 4); }, 600},
        FormulaCase{"GayLussacPressure", [] { return gas::gayLussacsPressure(100, 300, 450); }, 150},
        FormulaCase{"GayLussacTemperature", [] { return gas::gayLussacsTemperature(300, 100, 150); }, 450},
        FormulaCase{"CombinedAtEqualTemperaturesIsBoyle", [] { return gas::combinedPressure(100, 2, 300, 4, 300); }, 50},
        FormulaCase{"CombinedVolume", [] { return gas::combinedVolume(100, 2, 300, 50, 600); }, 8},
        FormulaCase{"CombinedTemperature", [] { return gas::combinedTemperature(100, 2, 300, 50, 8); }, 600},
        // With the exact R in place of the superseded 8.31434: the cases hand in and expect
        // CODATA's figure, so a wrong constant inside the formulas shows.
        FormulaCase{"IdealPressure", [] { return gas::idealPressure(kCodataR, 1, 100); }, 100},
        FormulaCase{"IdealTemperature", [] { return gas::idealTemperature(kCodataR, 100, 1); }, 100},
        FormulaCase{"IdealMoles", [] { return gas::idealMoles(kCodataR, 100, 100); }, 1},
        FormulaCase{"IdealVolume", [] { return gas::idealVolume(100, 1, 100); }, kCodataR},
        FormulaCase{"RIsCodatas", [] { return gas::R; }, kCodataR}),
    [](const auto& row) { return std::string(row.param.name); });

// Heat is mass × specific heat × (final − initial), so its sign carries the direction: 10 × 2 ×
// (20 − 30) = −200. Solving back for the mass must keep both signs, −200 / (2 × −10) = 10. With
// equal temperatures the divisor is 0, which gives infinity for nonzero heat and not-a-number for
// zero heat. The final temperature adds the change to the start: 293.15 + 200 / (10 × 2) = 303.15.
INSTANTIATE_TEST_SUITE_P(
    HeatEnergy, FormulaTable,
    ::testing::Values(
        FormulaCase{"HeatingGivesPositiveHeat", [] { return heat::heat(10, 2, 20, 30); }, 200},
        FormulaCase{"CoolingGivesNegativeHeat", [] { return heat::heat(10, 2, 30, 20); }, -200},
        FormulaCase{"EqualTemperaturesGiveNoHeat", [] { return heat::heat(10, 2, 25, 25); }, 0},
        FormulaCase{"MassFromHeatLost", [] { return heat::mass(-200, 2, 30, 20); }, 10},
        FormulaCase{"MassAtEqualTemperaturesIsInfinite", [] { return heat::mass(200, 2, 25, 25); }, infinity},
        FormulaCase{"SpecificHeat", [] { return heat::specificHeat(200, 10, 20, 30); }, 2},
        FormulaCase{"SpecificHeatWithNoHeatAndNoChange", [] { return heat::specificHeat(0, 10, 25, 25); }, notANumber},
        FormulaCase{"TemperatureChange", [] { return heat::temperatureChange(200, 10, 2); }, 10},
        FormulaCase{"TemperatureChangeOfNoHeat", [] { return heat::temperatureChange(0, 10, 2); }, 0},
        FormulaCase{"FinalTemperatureOfAWarmedSample", [] { return heat::finalTemperature(200, 10, 2, 293.15); }, 303.15},
        FormulaCase{"FinalTemperatureOfACooledSample", [] { return heat::finalTemperature(-200, 10, 2, 293.15); }, 283.15}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HeatEnergy, VerdictFollowsTheSignOfTheHeat)
{
    EXPECT_EQ(heat::endoExoMessage(200), "The reaction is endothermic.");
    EXPECT_EQ(heat::endoExoMessage(infinity), "The reaction is endothermic.");
    EXPECT_EQ(heat::endoExoMessage(-200), "The reaction is exothermic.");
    EXPECT_EQ(heat::endoExoMessage(0), "The reaction is neither endothermic nor exothermic.");
    // Negative zero compares equal to zero, so a verdict taken from comparisons treats both alike;
    // one taken from the sign bit would call this exothermic.
    EXPECT_EQ(heat::endoExoMessage(-0.0), "The reaction is neither endothermic nor exothermic.");
    // Every ordered comparison with not-a-number is false, so without a case of its own this value
    // would fall through to the verdict for zero.
    EXPECT_EQ(heat::endoExoMessage(notANumber), "—") << "no sign, so no verdict";
}

// ---- Limiting reagents.

struct LimitingCase {
    // A row lists its expectations by role, not by reactant: when reactant 2 limits, the limiting
    // figures are reactant 2's and the excess figures reactant 1's.
    const char* name;
    lr::Reaction reaction;
    lr::Verdict verdict;
    // limiting used, excess used, excess left (amounts), then the same as masses, then product.
    double limitingUsed, excessUsed, excessLeft;
    // Each mass is the matching amount times the molar mass of whichever reactant holds that role,
    // so a mix-up of the two molar masses shows here even when the amounts are right.
    double limitingUsedMass, excessUsedMass, excessLeftMass;
    double product, productMass;
};

class LimitingReagentTable : public ::testing::TestWithParam<LimitingCase> {};

// The verdict and all eight figures are checked with non-fatal expectations, so one failing row
// reports every figure that is off. The amounts go through sameValue because undecided rows expect
// not-a-number throughout.
TEST_P(LimitingReagentTable, FindsTheLimitingReagentAndTheAmounts)
{
    const LimitingCase& c = GetParam();
    const lr::Outcome o = lr::limitingReagent(c.reaction);
    EXPECT_EQ(o.verdict, c.verdict);
    EXPECT_TRUE(sameValue(c.limitingUsed, o.limitingUsedMoles)) << "limiting used";
    EXPECT_TRUE(sameValue(c.excessUsed, o.excessUsedMoles)) << "excess used";
    EXPECT_TRUE(sameValue(c.excessLeft, o.excessRemainingMoles)) << "excess left";
    EXPECT_TRUE(sameValue(c.limitingUsedMass, o.limitingUsedMass)) << "limiting used mass";
    EXPECT_TRUE(sameValue(c.excessUsedMass, o.excessUsedMass)) << "excess used mass";
    EXPECT_TRUE(sameValue(c.excessLeftMass, o.excessRemainingMass)) << "excess left mass";
    EXPECT_TRUE(sameValue(c.product, o.productMoles)) << "product";
    EXPECT_TRUE(sameValue(c.productMass, o.productMass)) << "product mass";
}

// 2 R1 + R2 → 2 P with M1 = 2, M2 = 32, Mp = 18 (hydrogen, oxygen, water).
lr::Reaction water(double n1, double n2)
{
    // The order is the two amounts, the molar masses of reactant 1, reactant 2 and product, then
    // the three coefficients in the same order. All are plain numbers, so a swapped pair would
    // still compile.
    return {n1, n2, 2, 32, 18, 2, 1, 2};
}

// The reactant with the smaller amount per coefficient limits. For water(2, 0.5) the ratios are
// 2/2 = 1 and 0.5/1 = 0.5, so reactant 2 limits: it uses 0.5 mol (16 g), reactant 1 uses 2 × 0.5 =
// 1 mol and keeps 1 mol (2 g each), and 2 × 0.5 = 1 mol of product weighs 18 g. When the ratios
// are equal, reactant 1 fills the limiting figures and reactant 2 the excess ones, with nothing
// left over.
INSTANTIATE_TEST_SUITE_P(
    LimitingReagents, LimitingReagentTable,
    ::testing::Values(
        LimitingCase{"SecondReactantLimits", water(2, 0.5), lr::Verdict::Reactant2, 0.5, 1, 1, 16, 2, 2, 1, 18},
        LimitingCase{"FirstReactantLimits", water(1, 2), lr::Verdict::Reactant1, 1, 0.5, 1.5, 2, 16, 48, 1, 18},
        LimitingCase{"BothRunOutTogether", water(2, 1), lr::Verdict::Balanced, 2, 1, 0, 4, 32, 0, 2, 36},
        LimitingCase{"EmptyAmountsAreBalancedAtZero", {0, 0, 0, 0, 0, 1, 1, 1}, lr::Verdict::Balanced, 0, 0, 0, 0,
                     0, 0, 0, 0},
        // H2 + ½ O2 → H2O with 2 mol H2 and 0.8 mol O2: oxygen limits, 1.6 mol water, 0.4 mol H2 left.
        LimitingCase{"HalfCoefficientCountsAsHalf", {2, 0.8, 2, 32, 18, 1, 0.5, 1}, lr::Verdict::Reactant2, 0.8,
                     1.6, 0.4, 25.6, 3.2, 0.8, 1.6, 28.8},
        LimitingCase{"FractionalProductCoefficient", {1, 3, 2, 32, 18, 2, 1, 1.5}, lr::Verdict::Reactant1, 1, 0.5,
                     2.5, 2, 16, 80, 0.75, 13.5},
        LimitingCase{"NegativeCoefficientIsUndecided", {1, 2, 1, 1, 1, -1, 1, 1}, lr::Verdict::Undecided,
                     notANumber, notANumber, notANumber, notANumber, notANumber, notANumber, notANumber, notANumber},
        LimitingCase{"IncomparableRatiosAreUndecided", {notANumber, 2, 1, 1, 1, 1, 1, 1}, lr::Verdict::Undecided,
                     notANumber, notANumber, notANumber, notANumber, notANumber, notANumber, notANumber, notANumber}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LimitingReagents, AmountsAndCoefficientsAreReadAsTheToolReadsThem)
{
    // The 99 stands in the field the chosen mode must ignore, so reading the wrong field cannot
    // pass. As a mass, 4 divided by the molar mass 2 gives 2 moles.
    EXPECT_EQ(lr::reactantAmount(lr::QuantityInMoles, 3, 99, 2), 3);
    EXPECT_EQ(lr::reactantAmount(lr::QuantityAsMass, 99, 4, 2), 2);
    EXPECT_EQ(lr::reactantAmount(lr::QuantityAsMass, 99, 4, 0), 0) << "a zero molar mass gives no amount";
    // Three different values, two of them fractional, show both that nothing is rounded and that
    // no coefficient lands in another's place.
    const lr::Coefficients typed = lr::coefficientsOf(1, 0.5, 2.7);
    EXPECT_EQ(typed.c1, 1);
    EXPECT_EQ(typed.c2, 0.5) << "a fraction counts as typed";
    EXPECT_EQ(typed.cp, 2.7);
}

// A coefficient of 0 (or an empty field, which reads 0), a negative one or not-a-number is
// refused with a message naming it, never counted as 1 or 0.
TEST(LimitingReagents, RefusesCoefficientsThatAreNotPositive)
{
    // Each row has exactly one bad coefficient, in varying positions, so the message must name the
    // right one. Zero, negative and not-a-number inputs each have their own wording.
    const struct {
        double c1, c2, cp;
        const char* reason;
    } cases[] = {
        {0, 1, 1, "The coefficient of reactant 1 is empty or 0: it must be a positive number."},
        {1, 0, 1, "The coefficient of reactant 2 is empty or 0: it must be a positive number."},
        {1, 1, 0, "The coefficient of the product is empty or 0: it must be a positive number."},
        {1, -2, 1, "The coefficient of reactant 2 is -2.0: it must be a positive number."},
        {notANumber, 1, 1, "The coefficient of reactant 1 is not a number: it must be a positive number."},
    };
    for (const auto& c : cases) {
        // The call must throw: reaching the line after it records a failure carrying the expected
        // message, and the loop goes on to the remaining rows.
        try {
            lr::coefficientsOf(c.c1, c.c2, c.cp);
            ADD_FAILURE() << c.reason;
        } catch (const QXException& failure) {
            EXPECT_EQ(failure.reason(), QString::fromUtf8(c.reason));
        }
    }
}

// The excess name is the other reactant's, while a tie gives "None" for both and an undecided
// outcome gives a dash for both.
TEST(LimitingReagents, NamesOfEachVerdict)
{
    EXPECT_EQ(lr::limitingName(lr::Verdict::Reactant1), "Reactant 1");
    EXPECT_EQ(lr::excessName(lr::Verdict::Reactant1), "Reactant 2");
    EXPECT_EQ(lr::limitingName(lr::Verdict::Reactant2), "Reactant 2");
    EXPECT_EQ(lr::excessName(lr::Verdict::Reactant2), "Reactant 1");
    EXPECT_EQ(lr::limitingName(lr::Verdict::Balanced), "None");
    EXPECT_EQ(lr::excessName(lr::Verdict::Balanced), "None");
    EXPECT_EQ(lr::limitingName(lr::Verdict::Undecided), "—");
    EXPECT_EQ(lr::excessName(lr::Verdict::Undecided), "—");
    // With the formulas the molar-mass fields hold.
    const lr::ReactantNames names{QStringLiteral("N2"), QStringLiteral("H2")};
    EXPECT_EQ(lr::limitingName(lr::Verdict::Reactant1, names), "N2");
    EXPECT_EQ(lr::excessName(lr::Verdict::Reactant1, names), "H2");
    // Supplied formulas replace only the reactant names; a tie still reads "None".
    EXPECT_EQ(lr::limitingName(lr::Verdict::Balanced, names), "None");
}

// ---- Textbook exercises in the units they are set in, through the shipped tables. Each answer
// is the worked solution's, checked to half a unit in its last stated digit.

class ShippedTables : public ::testing::Environment {
public:
    // Replaces the process-wide main bundle, so the conversions below read the shipped tables. It
    // runs once, before the first test of the whole program, and therefore affects tests in other
    // suites too.
    void SetUp() override { platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory())); }
};
// Initialising this variable registers the environment during static initialisation, ahead of
// RUN_ALL_TESTS, as GoogleTest requires. GoogleTest owns the object and deletes it, so it must not
// be deleted here.
const auto* const shippedTables = ::testing::AddGlobalTestEnvironment(new ShippedTables);

// Takes a value in the named scale to the base scale of its category, the form the formulas work
// in. Scale and category are looked up by name, so the strings must match the shipped tables.
double from(double value, const char* scale, const char* category)
{
    return QXCalculator::convertFromScaleCategory(value, QString::fromUtf8(scale), QString::fromUtf8(category));
}

// The inverse of from, used on a formula's result to bring it into the unit the exercise states
// its answer in.
double to(double value, const char* scale, const char* category)
{
    return QXCalculator::convertToScaleCategory(value, QString::fromUtf8(scale), QString::fromUtf8(category));
}

struct TextbookProblem {
    const char* name;
    // Deferred for a reason beyond reporting: the rows are built before the environment's SetUp
    // has run, so a conversion made while building them would not see the shipped bundle.
    std::function<double()> solve;
    double answer;
    // Follows the precision of the printed answer: 857 allows 0.5 and 2.50 allows 0.005.
    double halfLastDigit;
};

class TextbookProblemTable : public ::testing::TestWithParam<TextbookProblem> {};

TEST_P(TextbookProblemTable, MatchesTheWorkedAnswer)
{
    const TextbookProblem& p = GetParam();
    EXPECT_NEAR(p.solve(), p.answer, p.halfLastDigit);
}

INSTANTIATE_TEST_SUITE_P(
    GasHeatLimiting, TextbookProblemTable,
    ::testing::Values(
        // 1.53 L of gas at 5.6e3 Pa compressed to 1.0e4 Pa: V2 = 857 mL.
        TextbookProblem{"BoylesVolumeInMillilitres",
                        [] {
                            // 5600 × 1530 / 10000 = 856.8 mL, within 0.5 of 857.
                            return to(gas::boylesVolume(from(5600, "pascals", "Pressure"), from(1530, "millilitres", "Volume"),
                                                        from(10000, "pascals", "Pressure")),
                                      "millilitres", "Volume");
                        },
                        857, 0.5},
        // A 2.0 L balloon at 25 °C warmed to 100 °C: V2 = 2.5 L.
        TextbookProblem{"CharlesVolumeFromCelsius",
                        [] {
                            // The volume needs no conversion, because the law only scales it and
                            // the result stays in litres. The temperatures do: 2.0 × 373.15 /
                            // 298.15 = 2.503, whereas the bare Celsius figures would give 8.
                            return gas::charlesVolume(2.0, from(25, "degrees Celsius", "Temperature"),
                                                      from(100, "degrees Celsius", "Temperature"));
                        },
                        2.50, 0.005},
        // A tyre gauge at 30.0 psi and 20 °C heated to 50 °C: the law takes the absolute pressure,
        // 30.0 + 14.7 = 44.7 psi, and gives 49.3 psi (a gauge reading of 34.6 psi).
        TextbookProblem{"GayLussacsPressureInPsi",
                        [] {
                            // 44.7 × 323.15 / 293.15 = 49.27 psi.
                            return to(gas::gayLussacsPressure(from(30.0 + 14.7, "pounds per square inch", "Pressure"),
                                                              from(20, "degrees Celsius", "Temperature"),
                                                              from(50, "degrees Celsius", "Temperature")),
                                      "pounds per square inch", "Pressure");
                        },
                        49.3, 0.05},
        // 2.00 L at 745 torr and 25 °C brought to STP (0 °C and 100 kPa): V2 = 1.82 L.
        TextbookProblem{"CombinedVolumeToStandardConditions",
                        [] {
                            // 745 torr is about 99.33 kPa, so the volume is 99.33 × 2.00 / 298.15
                            // × 273.15 / 100 = 1.820 L.
                            return gas::combinedVolume(from(745, "torr", "Pressure"), 2.00,
                                                       from(25, "degrees Celsius", "Temperature"), from(100, "kilopascals", "Pressure"),
                                                       from(0, "degrees Celsius", "Temperature"));
                        },
                        1.82, 0.005},
        // 1.00 mol of an ideal gas in 22.4 L at 0 °C: P = 1.00 atm.
        TextbookProblem{"IdealPressureInAtmospheres",
                        [] {
                            // A joule is a litre-kilopascal, so with R in J/(mol K) and the volume
                            // in litres the pressure comes out in kilopascals: 8.3145 × 273.15 /
                            // 22.4 = 101.39, or 1.0006 atm.
                            return to(gas::idealPressure(22.4, 1.00, from(0, "degrees Celsius", "Temperature")),
                                      "atmospheres", "Pressure");
                        },
                        1.00, 0.005},
        // 50.0 g of water warmed from 20.0 °C to 80.0 °C, c = 4.184 J/(g·°C): q = 12.6 kJ.
        TextbookProblem{"HeatToWarmWaterInKilojoules",
                        [] {
                            // One calorie per gram degree is the 4.184 J of the exercise: 50.0 ×
                            // 4.184 × 60 = 12552 J, or 12.55 kJ, which only just falls within 0.05
                            // of 12.6.
                            return to(heat::heat(50.0, from(1.000, "calories per gram degree Celsius", "Specific Heat"),
                                                 from(20.0, "degrees Celsius", "Temperature"),
                                                 from(80.0, "degrees Celsius", "Temperature")),
                                      "kilojoules", "Heat");
                        },
                        12.6, 0.05},
        // 1.00 lb of water (1 Btu/(lb·°F)) takes 1 Btu per degree Fahrenheit: 10 Btu raise it 10 °F.
        TextbookProblem{"TemperatureChangeInFahrenheit",
                        [] {
                            // The result is a difference, so it is converted as a Temperature
                            // Change. The Temperature category would also apply the offset between
                            // the Fahrenheit and absolute zero points and give a meaningless
                            // figure.
                            return to(heat::temperatureChange(from(10, "British thermal units", "Heat"),
                                                              from(1.00, "pounds", "Mass"),
                                                              from(1, "British thermal units per pound degree Fahrenheit",
                                                                   "Specific Heat")),
                                      "degrees Fahrenheit", "Temperature Change");
                        },
                        10.0, 0.05},
        // N2 + 3 H2 → 2 NH3 with 28.0 g N2 and 25.0 g H2 (M 28.02, 2.016, 17.03): 34.0 g NH3.
        TextbookProblem{"AmmoniaFromNitrogenAndHydrogen",
                        [] {
                            // Masses become moles first: 28.0 / 28.02 = 0.9993 of N2 and 25.0 /
                            // 2.016 = 12.40 of H2. Per coefficient that is 0.9993 against 4.13, so
                            // nitrogen limits although its mass is the larger, and the product is
                            // 2 × 0.9993 × 17.03 = 34.04 g.
                            const lr::Reaction reaction{lr::reactantAmount(lr::QuantityAsMass, 0, 28.0, 28.02),
                                                        lr::reactantAmount(lr::QuantityAsMass, 0, 25.0, 2.016),
                                                        28.02, 2.016, 17.03, 1, 3, 2};
                            return lr::limitingReagent(reaction).productMass;
                        },
                        34.0, 0.05}),
    [](const auto& row) { return std::string(row.param.name); });

// A difference of 10 Celsius degrees is 10 × 1.8 = 18 Fahrenheit or Rankine degrees. Those two
// scales differ only in their zero point, so they must agree here; a stray offset of 32 would give
// 50 for Fahrenheit.
TEST(TemperatureChange, IsAnIntervalWithoutOffsets)
{
    EXPECT_DOUBLE_EQ(to(10, "degrees Celsius", "Temperature Change"), 10);
    EXPECT_DOUBLE_EQ(to(10, "degrees Fahrenheit", "Temperature Change"), 18);
    EXPECT_DOUBLE_EQ(to(10, "degrees Rankine", "Temperature Change"), 18);
}

}  // namespace
