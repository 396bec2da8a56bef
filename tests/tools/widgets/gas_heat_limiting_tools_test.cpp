// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The gas law, heat energy and limiting reagent forms driven as a user drives them: type into
// fields, pick scales, press the panel's button, read the result.
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "platform/widgets/alert.h"
#include "tools/gas_law_formulas.h"
#include "tools/widgets/limiting_reagents_tool.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tool_driver::control;
using tool_driver::Entry;
using tool_driver::fillIn;
using tool_driver::sameValue;

namespace {

// Fills in whole forms and compares the numbers, verdicts and labels they show with results worked
// out by hand. The gas laws share one parameterised test, where a row names the tool, the button,
// the inputs and the result; the heat and limiting reagent forms have tests of their own because
// they also show text and switch fields on and off. In general the inputs and the scale of the
// result are set first, then the button is pressed, then the result is read. Several tests go on
// with the same form, so their later steps build on values typed earlier. The environment is
// registered during static initialisation, before the tests start.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);


// ---- Every panel of every gas law tool.

struct GasCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* button;
    // An entry with a null scale names no unit, so its number counts in the unit the form already
    // shows.
    std::vector<Entry> inputs;
    // Control names are built from the stem: pressureP2 leads to pressureP2Field and
    // pressureP2Menu. The scale is the one the answer is read in.
    Entry result;  // its typed text is not used
    // Given in the scale of the result, not in a base unit: 600 K is written as 326.85 when the
    // pop-up shows degrees Celsius.
    double expected;
};

class GasLawPanel : public ::testing::TestWithParam<GasCase> {};

TEST_P(GasLawPanel, SolvesForItsQuantity)
{
    const GasCase& c = GetParam();
    const auto tool = tool_driver::createShownTool(c.toolClass, c.nibName);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(fillIn(*tool, c.inputs));
    auto* resultMenu = control<QXScalePopUpButton>(*tool, QString(c.result.stem) + "Menu");
    // Picked before the button is pressed, so the calculation already writes its answer in this
    // scale.
    ASSERT_TRUE(resultMenu && tool_driver::pick(*resultMenu, c.result.scale));
    ASSERT_TRUE(tool_driver::press(*tool, c.button));
    auto* resultField = control<QXExpressionTextField>(*tool, QString(c.result.stem) + "Field");
    ASSERT_TRUE(resultField);
    // A plain == could not be used here, since one row expects NaN and NaN is unequal to itself.
    EXPECT_TRUE(sameValue(c.expected, resultField->doubleValue()));
}

// R multiplies moles and kelvin into joules, and a kilopascal times a litre is a joule, so the
// number serves without a factor when pressures are in kPa and volumes in litres.
const double R = gas_law_formulas::R;

// The numbers are chosen to come out round. Boyle across scales: 101.325 kPa · 0.5 L / 50.6625 kPa
// = 1 L. Charles from Celsius: 26.85 °C is 300 K, so 2 · 600 / 300 = 4 L; using 26.85 itself would
// be far off. Combined at equal temperatures: 68 °F is 20 °C, so only 100 · 2 / 4 = 50 remains.
// Combined volume: 100 · 2 · 600 / (300 · 50) = 8 L. Ideal pressure: the volume equals R in
// digits, so 1 · R · 100 / R = 100 kPa. A final volume of zero must give NaN, not infinity.
INSTANTIATE_TEST_SUITE_P(
    GasLaws, GasLawPanel,
    ::testing::Values(
        GasCase{"BoylePressure", "QXBoylesLawTool", "BoylesLawTool", "pressureButton",
                {{"pressureP1", "100", "kilopascals"}, {"pressureV1", "2", "litres"}, {"pressureV2", "4", "litres"}},
                {"pressureP2", "", "kilopascals"}, 50},
        GasCase{"BoyleZeroVolumeGivesNoPressure", "QXBoylesLawTool", "BoylesLawTool", "pressureButton",
                {{"pressureP1", "100", nullptr}, {"pressureV1", "2", nullptr}, {"pressureV2", "0", nullptr}},
                {"pressureP2", "", "kilopascals"}, std::numeric_limits<double>::quiet_NaN()},
        GasCase{"BoyleVolumeAcrossScales", "QXBoylesLawTool", "BoylesLawTool", "volumeButton",
                {{"volumeP1", "1", "atmospheres"}, {"volumeV1", "500", "millilitres"}, {"volumeP2", "50.6625", "kilopascals"}},
                {"volumeV2", "", "litres"}, 1},
        GasCase{"CharlesVolumeFromCelsius", "QXCharlesLawTool", "CharlesLawTool", "volumeButton",
                {{"volumeV1", "2", "litres"}, {"volumeT1", "26.85", "degrees Celsius"}, {"volumeT2", "600", "kelvin"}},
                {"volumeV2", "", "litres"}, 4},
        GasCase{"CharlesTemperature", "QXCharlesLawTool", "CharlesLawTool", "temperatureButton",
                {{"temperatureT1", "300", "kelvin"}, {"temperatureV1", "2", "litres"}, {"temperatureV2", "4", "litres"}},
                {"temperatureT2", "", "degrees Celsius"}, 326.85},
        GasCase{"GayLussacPressure", "QXGayLussacsLawTool", "GayLussacsLawTool", "pressureButton",
                {{"pressureP1", "100", "kilopascals"}, {"pressureT1", "300", "kelvin"}, {"pressureT2", "450", "kelvin"}},
                {"pressureP2", "", "kilopascals"}, 150},
        GasCase{"GayLussacTemperature", "QXGayLussacsLawTool", "GayLussacsLawTool", "temperatureButton",
                {{"temperatureT1", "300", "kelvin"}, {"temperatureP1", "1", "bars"}, {"temperatureP2", "150", "kilopascals"}},
                {"temperatureT2", "", "kelvin"}, 450},
        GasCase{"CombinedPressureAtEqualTemperaturesIsBoyle", "QXCombinedGasLawTool", "CombinedGasLawTool",
                "pressureButton",
                {{"pressureP1", "100", nullptr}, {"pressureV1", "2", nullptr}, {"pressureT1", "20", "degrees Celsius"},
                 {"pressureV2", "4", nullptr}, {"pressureT2", "68", "degrees Fahrenheit"}},
                {"pressureP2", "", "kilopascals"}, 50},
        GasCase{"CombinedVolume", "QXCombinedGasLawTool", "CombinedGasLawTool", "volumeButton",
                {{"volumeP1", "100", nullptr}, {"volumeV1", "2", nullptr}, {"volumeT1", "300", nullptr},
                 {"volumeP2", "50", nullptr}, {"volumeT2", "600", nullptr}},
                {"volumeV2", "", "litres"}, 8},
        GasCase{"CombinedTemperature", "QXCombinedGasLawTool", "CombinedGasLawTool", "temperatureButton",
                {{"temperatureP1", "100", nullptr}, {"temperatureV1", "2", nullptr}, {"temperatureT1", "300", nullptr},
                 {"temperatureP2", "50", nullptr}, {"temperatureV2", "8", nullptr}},
                {"temperatureT2", "", "kelvin"}, 600},
        GasCase{"IdealPressure", "QXIdealGasLawTool", "IdealGasLawTool", "pressureButton",
                {{"pressureV", "8.31446261815324", "litres"}, {"pressureM", "1", "moles"}, {"pressureT", "100", "kelvin"}},
                {"pressureP", "", "kilopascals"}, 100},
        GasCase{"IdealVolumeInMillilitres", "QXIdealGasLawTool", "IdealGasLawTool", "volumeButton",
                {{"volumeP", "100", "kilopascals"}, {"volumeM", "1000", "millimoles"}, {"volumeT", "100", "kelvin"}},
                {"volumeV", "", "millilitres"}, 1000 * R},
        GasCase{"IdealMoles", "QXIdealGasLawTool", "IdealGasLawTool", "molesButton",
                {{"molesP", "8.31446261815324", "kilopascals"}, {"molesV", "100", "litres"}, {"molesT", "100", "kelvin"}},
                {"molesM", "", "moles"}, 1},
        GasCase{"IdealTemperature", "QXIdealGasLawTool", "IdealGasLawTool", "temperatureButton",
                {{"temperatureP", "8.31446261815324", "kilopascals"}, {"temperatureV", "100", "litres"},
                 {"temperatureM", "1", "moles"}},
                {"temperatureT", "", "kelvin"}, 100}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Heat energy transferred.

TEST(HeatEnergyTransferredForm, EachGroupSolvesAndStatesTheVerdictLeavingTheOthersAlone)
{
    // One form is used for all the steps, so each group is checked while the others hold nothing
    // or an earlier result. The order matters: the heat group runs first, and its result has to
    // survive the mass calculation.
    const auto tool = tool_driver::createShownTool("QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool");
    ASSERT_TRUE(tool);
    auto* hH = control<QXExpressionTextField>(*tool, "hHField");
    auto* hVerdict = control<QLabel>(*tool, "hEndoExoField");
    auto* mM = control<QXExpressionTextField>(*tool, "mMField");
    auto* mVerdict = control<QLabel>(*tool, "mEndoExoField");
    auto* tT = control<QXExpressionTextField>(*tool, "tTField");
    auto* tVerdict = control<QLabel>(*tool, "tEndoExoField");
    ASSERT_TRUE(hH && hVerdict && mM && mVerdict && tT && tVerdict);

    // Heat: 10 g, 2 J/(g·K), from 20 °C to 86 °F (30 °C): 200 J, shown in kJ.
    ASSERT_TRUE(fillIn(*tool, {{"hM", "10", "grams"},
                               {"hC", "2", "joules per gram kelvin"},
                               {"hT1", "20", "degrees Celsius"},
                               {"hT2", "86", "degrees Fahrenheit"},
                               {"hH", "", "kilojoules"}}));
    ASSERT_TRUE(tool_driver::press(*tool, "hButton"));
    EXPECT_TRUE(sameValue(0.2, hH->doubleValue()));
    EXPECT_EQ(hVerdict->text(), "The sample takes in heat (endothermic).");
    // Read before anything is typed into the mass group, so text here could only come from the
    // heat button.
    EXPECT_TRUE(mVerdict->text().isEmpty()) << "another group was touched";
    EXPECT_FALSE(mM->hasValue()) << "another group was touched";

    // Mass: 200 J given off while cooling from 30 °C to 20 °C at 2 J/(g·K) is 10 g; the verdict
    // follows the heat, not the mass.
    ASSERT_TRUE(fillIn(*tool, {{"mH", "-200", "joules"},
                               {"mC", "2", "joules per gram kelvin"},
                               {"mT1", "30", "degrees Celsius"},
                               {"mT2", "20", "degrees Celsius"},
                               {"mM", "", "grams"}}));
    ASSERT_TRUE(tool_driver::press(*tool, "mButton"));
    EXPECT_TRUE(sameValue(10, mM->doubleValue()));
    EXPECT_EQ(mVerdict->text(), "The sample gives off heat (exothermic).");
    // Still the 0.2 kJ of the first step: the mass button must neither clear nor recalculate the
    // heat group, though its own heat is −200 J.
    EXPECT_TRUE(sameValue(0.2, hH->doubleValue()));

    // Temperature change: 200 J into 10 g at 2 J/(g·K) is 10 K, which reads 18 °F as an interval;
    // from 20 °C the sample ends at 30 °C, 303.15 K.
    ASSERT_TRUE(fillIn(*tool, {{"tH", "200", "joules"},
                               {"tM", "10", "grams"},
                               {"tC", "2", "joules per gram kelvin"},
                               {"tT1", "20", "degrees Celsius"},
                               {"tT", "", "degrees Fahrenheit"},
                               {"tT2", "", "kelvin"}}));
    ASSERT_TRUE(tool_driver::press(*tool, "tButton"));
    // A difference converts by the factor alone, 10 · 9/5 = 18. Treated as a reading, 10 K would
    // become −441.67 °F. The final temperature just below is a reading and does need its offset,
    // 30 + 273.15, so the two fields must not share one conversion.
    EXPECT_TRUE(sameValue(18, tT->doubleValue()));
    EXPECT_TRUE(sameValue(303.15, control<QXExpressionTextField>(*tool, "tT2Field")->doubleValue()));
    EXPECT_EQ(tVerdict->text(), "The sample takes in heat (endothermic).");

    // No heat: no change, and neither verdict.
    ASSERT_TRUE(fillIn(*tool, {{"tH", "0", nullptr}}));
    // Only the heat was typed anew; mass, specific heat and starting temperature remain from the
    // step before, so the change is 0 / (10 · 2).
    ASSERT_TRUE(tool_driver::press(*tool, "tButton"));
    // Compared exactly, since zero divided by 20 and scaled by 9/5 stays zero. An offset applied
    // by mistake would show here at once.
    EXPECT_EQ(tT->doubleValue(), 0.0);
    EXPECT_EQ(tVerdict->text(), "The sample neither takes in nor gives off heat.");
}

// The verdict line keeps its height while it is empty, so the button below it stays put as the
// verdict comes and goes, even one that wraps.
TEST(HeatEnergyTransferredForm, TheButtonsStayPutAsTheVerdictComesAndGoes)
{
    const auto tool = tool_driver::createShownTool("QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool");
    ASSERT_TRUE(tool);
    auto* button = control<QWidget>(*tool, "hButton");
    auto* verdict = control<QLabel>(*tool, "hEndoExoField");
    ASSERT_TRUE(button && verdict);
    // Qt lays widgets out on a posted LayoutRequest, so these are delivered first; without that
    // the old position would be read and a moving button would go unnoticed. The position is taken
    // relative to the tool's view, so where the window stands does not matter.
    const auto place = [&] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return button->mapTo(tool->toolView(), QPoint(0, 0));
    };
    // Taken before the first calculation, while the verdict line is still empty.
    const QPoint before = place();
    // The longest verdict, which takes two lines.
    ASSERT_TRUE(fillIn(*tool, {{"hM", "10", nullptr}, {"hC", "2", nullptr}, {"hT1", "20", nullptr}, {"hT2", "20", nullptr}}));
    // Both temperatures are 20, so the heat is 10 · 2 · 0 = 0 and the verdict is the one for no
    // heat.
    ASSERT_TRUE(tool_driver::press(*tool, "hButton"));
    // With an empty verdict the comparison of positions would prove nothing, so the test ends here
    // in that case.
    ASSERT_FALSE(verdict->text().isEmpty());
    EXPECT_EQ(place(), before) << "moved when the verdict came";
    // Typing a new mass is enough to take the verdict away, as it no longer belongs to the inputs;
    // the button is not pressed again.
    ASSERT_TRUE(fillIn(*tool, {{"hM", "20", nullptr}}));
    ASSERT_TRUE(verdict->text().isEmpty());
    EXPECT_EQ(place(), before) << "moved when the verdict went";
}

TEST(HeatEnergyTransferredForm, SpecificHeatInCaloriesFromAHeatInKilojoules)
{
    // 4184 J / (100 g · 10 K) = 4.184 J/(g·K), which is 1 calorie per gram and degree. The
    // temperatures come in two scales, 283.15 K and 20 °C, so they must be brought to one scale
    // before they are subtracted.
    const auto tool = tool_driver::createShownTool("QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool");
    ASSERT_TRUE(tool);
    ASSERT_TRUE(fillIn(*tool, {{"cH", "4.184", "kilojoules"},
                               {"cM", "100", "grams"},
                               {"cT1", "283.15", "kelvin"},
                               {"cT2", "20", "degrees Celsius"},
                               {"cC", "", "calories per gram degree Celsius"}}));
    ASSERT_TRUE(tool_driver::press(*tool, "cButton"));
    auto* cC = control<QXExpressionTextField>(*tool, "cCField");
    ASSERT_TRUE(cC);
    EXPECT_TRUE(sameValue(1, cC->doubleValue()));
}

// ---- Limiting reagents.

class LimitingReagentsForm : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests can use
    // both pointers without checking them again.
    void SetUp() override
    {
        tool = tool_driver::createShownTool("QXLimitingReagentsTool", "LimitingReagentsTool");
        ASSERT_TRUE(tool);
        // The tool is created by class name and held as a general tool; the cast gives access to
        // the quantity types and their change signals.
        limiting = dynamic_cast<QXLimitingReagentsTool*>(tool.get());
        ASSERT_TRUE(limiting);
    }

    QXExpressionTextField* fieldNamed(const char* name) { return control<QXExpressionTextField>(*tool, name); }
    QString text(const char* name)
    {
        auto* label = control<QLabel>(*tool, name);
        // A missing label gets a text of its own, because one test expects an empty label and must
        // not pass when there is no label at all.
        return label ? label->text() : QStringLiteral("(missing)");
    }
    void type(const char* name, const char* typed)
    {
        auto* field = fieldNamed(name);
        // A fatal assertion needs a function returning void, and it leaves only this helper: the
        // failure is recorded, but the calling test runs on.
        ASSERT_TRUE(field) << name;
        tool_driver::type(*field, typed);
    }
    double value(const char* name)
    {
        auto* field = fieldNamed(name);
        // NaN matches none of the finite numbers the tests expect, so a missing field shows up as
        // a failed comparison instead of a crash.
        return field ? field->doubleValue() : std::nan("");
    }
    void click(const char* radioButton)
    {
        auto* button = control<QRadioButton>(*tool, radioButton);
        ASSERT_TRUE(button) << radioButton;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<QXChemTool> tool;
    // Points to the object that tool owns, so it must not be deleted and is valid only as long as
    // tool is.
    QXLimitingReagentsTool* limiting = nullptr;
};

TEST_F(LimitingReagentsForm, RadioButtonsSwitchTheQuantityTypeAndItsFields)
{
    // Type 0 stands for an amount in moles and 1 for a mass; a new form starts with moles.
    EXPECT_EQ(limiting->reactant1QuantityType(), 0);
    EXPECT_TRUE(fieldNamed("reactant1MolesTextField")->isEnabled());
    EXPECT_FALSE(fieldNamed("reactant1MassTextField")->isEnabled());

    // The spies are set up before the click, since they record only what is emitted after they
    // exist.
    QSignalSpy molesChanged(limiting, &QXLimitingReagentsTool::reactant1UsesMolesChanged);
    QSignalSpy massChanged(limiting, &QXLimitingReagentsTool::reactant1UsesMassChanged);
    click("reactant1MassRadioButton");
    EXPECT_EQ(limiting->reactant1QuantityType(), 1);
    EXPECT_FALSE(limiting->reactant1UsesMoles());
    EXPECT_TRUE(limiting->reactant1UsesMass());
    // One click switches one radio button on and the other off, yet each property may report its
    // change just once.
    EXPECT_EQ(molesChanged.count(), 1);
    EXPECT_EQ(massChanged.count(), 1);
    EXPECT_FALSE(fieldNamed("reactant1MolesTextField")->isEnabled());
    // The unit pop-up has to follow its field, or a unit could be changed for a quantity that is
    // not in use.
    EXPECT_FALSE(control<QWidget>(*tool, "reactant1MolesScalePopUpButton")->isEnabled());
    EXPECT_TRUE(fieldNamed("reactant1MassTextField")->isEnabled());
    EXPECT_TRUE(control<QWidget>(*tool, "reactant1MassScalePopUpButton")->isEnabled());
    EXPECT_EQ(limiting->reactant2QuantityType(), 0) << "reactant 2 has its own choice";
}

TEST_F(LimitingReagentsForm, FindsTheLimitingReagentFromAMassAndAnAmount)
{
    // 2 H2 + O2 → 2 H2O: 4 g of hydrogen against 500 mmol of oxygen; oxygen limits.
    click("reactant1MassRadioButton");
    // Typed after the radio button was clicked, because the mass field is disabled until then.
    type("reactant1MassTextField", "4");
    type("reactant2MolesTextField", "500");
    // Picking the unit after typing gives the 500 a new meaning, 500 mmol or 0.5 mol.
    ASSERT_TRUE(tool_driver::pick(*control<QXScalePopUpButton>(*tool, "reactant2MolesScalePopUpButton"), "millimoles"));
    type("reactant1MolarMassTextField", "2");
    type("reactant2MolarMassTextField", "32");
    type("productMolarMassTextField", "18");
    type("reactant1CoefficientTextField", "2");
    type("reactant2CoefficientTextField", "1");
    type("productCoefficientTextField", "2");
    ASSERT_TRUE(tool_driver::pick(*control<QXScalePopUpButton>(*tool, "productMassScaleMenu"), "kilograms"));
    ASSERT_TRUE(tool_driver::press(*tool, "calculateButton"));

    // The test types no formulas, so the labels name the reactants by their position.
    EXPECT_EQ(text("limitingReagentFormulaTextField"), "Reactant 2");
    EXPECT_EQ(text("excessReagentFormulaTextField"), "Reactant 1");
    // Amount over coefficient decides: hydrogen has 4 g / 2 = 2 mol, and 2 / 2 = 1; oxygen has 0.5
    // / 1 = 0.5 and is the smaller. It is used up, 0.5 · 32 = 16 g. Hydrogen gives 0.5 · 2 = 1
    // mol, or 2 g, and 1 mol is left. The product is 0.5 · 2 = 1 mol, 18 g, shown as 0.018 kg.
    EXPECT_TRUE(sameValue(0.5, value("limitingReagentUsedMolesTextField")));
    EXPECT_TRUE(sameValue(16, value("limitingReagentUsedMassTextField")));
    EXPECT_TRUE(sameValue(1, value("excessReagentUsedMolesTextField")));
    EXPECT_TRUE(sameValue(2, value("excessReagentUsedMassTextField")));
    EXPECT_TRUE(sameValue(1, value("excessReagentRemainingMolesTextField")));
    EXPECT_TRUE(sameValue(2, value("excessReagentRemainingMassTextField")));
    EXPECT_TRUE(sameValue(1, value("productMolesTextField")));
    EXPECT_TRUE(sameValue(0.018, value("productMassTextField")));
}

// H2 + ½ O2 → H2O with 2 mol H2 and 0.8 mol O2: 1.6 mol water and 0.4 mol H2 left.
TEST_F(LimitingReagentsForm, AHalfCoefficientCountsAsHalf)
{
    // Oxygen limits because 0.8 / 0.5 = 1.6 is less than 2 / 1 = 2. Counted as 1, its coefficient
    // would give only 0.8 mol of water. Molar masses are left out, as only amounts in moles are
    // read.
    type("reactant1MolesTextField", "2");
    type("reactant2MolesTextField", "0.8");
    type("reactant1CoefficientTextField", "1");
    type("reactant2CoefficientTextField", "1/2");
    type("productCoefficientTextField", "1");
    ASSERT_TRUE(tool_driver::press(*tool, "calculateButton"));
    EXPECT_EQ(text("limitingReagentFormulaTextField"), "Reactant 2");
    EXPECT_TRUE(sameValue(1.6, value("productMolesTextField")));
    EXPECT_TRUE(sameValue(0.4, value("excessReagentRemainingMolesTextField")));
}

// A whole coefficient reads as the balanced equation writes it; a fractional one keeps its digits.
TEST_F(LimitingReagentsForm, WholeCoefficientsShowWithoutDecimals)
{
    EXPECT_EQ(fieldNamed("reactant1CoefficientTextField")->text(), "1");
    type("reactant2CoefficientTextField", "6/2");
    // The commit replaces the typed expression by its value, so 6/2 reads 3 afterwards.
    ASSERT_TRUE(fieldNamed("reactant2CoefficientTextField")->commitEditing());
    EXPECT_EQ(fieldNamed("reactant2CoefficientTextField")->text(), "3");
    type("productCoefficientTextField", "1/2");
    ASSERT_TRUE(fieldNamed("productCoefficientTextField")->commitEditing());
    EXPECT_NE(fieldNamed("productCoefficientTextField")->text(), "0");
    // Only the beginning is compared, which leaves the number of digits after the 5 to the number
    // format.
    EXPECT_TRUE(fieldNamed("productCoefficientTextField")->text().startsWith("0.5"));
}

// The first press leaves the coefficients untouched: 2 / 1 against 1 / 1 makes reactant 2 the
// limiting one, which shows that the form calculates before a bad coefficient is tried.
TEST_F(LimitingReagentsForm, AnEmptyOrZeroCoefficientIsRefused)
{
    type("reactant1MolesTextField", "2");
    type("reactant2MolesTextField", "1");
    ASSERT_TRUE(tool_driver::press(*tool, "calculateButton"));
    EXPECT_EQ(text("limitingReagentFormulaTextField"), "Reactant 2") << "the form starts with coefficients of 1";
    for (const char* typed : {"", "0"}) {
        type("reactant1MolesTextField", "5");
        type("reactant2CoefficientTextField", typed);
        // Read anew in each pass, so the beep of the empty coefficient cannot count for the zero.
        const int beeps = platform::beepCount();
        ASSERT_TRUE(tool_driver::press(*tool, "calculateButton"));
        EXPECT_GT(platform::beepCount(), beeps) << "coefficient \"" << typed << "\"";
        EXPECT_NE(text("limitingReagentFormulaTextField"), "Reactant 1") << "not counted as 1";
    }
}

TEST_F(LimitingReagentsForm, RefusedTextInAFieldNotInUseDoesNotStopTheCalculation)
{
    click("reactant1MassRadioButton");
    type("reactant1MassTextField", "2*(");
    // Tab leaves the field and so commits it; the open bracket makes the text unreadable and the
    // field is refused.
    QTest::keyClick(fieldNamed("reactant1MassTextField"), Qt::Key_Tab);
    click("reactant1MolesRadioButton");  // the refused field is now disabled, not in use
    // The refusal has to outlast the disabling, otherwise the calculation below would succeed for
    // the wrong reason.
    ASSERT_TRUE(fieldNamed("reactant1MassTextField")->isRefused());
    type("reactant1MolesTextField", "2");
    type("reactant2MolesTextField", "1");
    ASSERT_TRUE(tool_driver::press(*tool, "calculateButton"));
    EXPECT_EQ(text("limitingReagentFormulaTextField"), "Reactant 2");

    // In use, the same refused text stops it.
    click("reactant1MassRadioButton");
    type("reactant2MolesTextField", "5");
    const int beeps = platform::beepCount();
    ASSERT_TRUE(tool_driver::press(*tool, "calculateButton"));
    EXPECT_GT(platform::beepCount(), beeps);
    // Two wrong answers are ruled out: "Reactant 2" left over from the first calculation, and
    // "Reactant 1", which the 2 mol still standing in the disabled field would give against the
    // new 5 mol.
    EXPECT_EQ(text("limitingReagentFormulaTextField"), "") << "no answer from a hidden value";
    // The status line names the field before the reason, so a user can tell which of the many
    // inputs stopped the calculation.
    EXPECT_TRUE(tool->statusText().startsWith("The mass of reactant 1: ")) << tool->statusText().toStdString();
}

}  // namespace
