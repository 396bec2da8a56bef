// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answers a form shows follow what is on screen: a result's unit pop-up converts the answer
// shown, a refused entry says why in its tooltip, and the conversion tools convert as the user
// types, with a button that swaps the two units.

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"
#include "tool_driver.h"

#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

using tool_driver::control;
using tool_driver::Entry;
using tool_driver::sameValue;

// Builds tools from a class name and a nib name, types into their fields by name, and reads back
// the answer field, the labels beside it and the status text. Most tests are tables of rows: the
// row's entries are filled in, a button is pressed if the tool has one, and the widgets are then
// compared with the row. Order matters throughout, since scales are picked and beeps counted
// before the step under test. The environment registered here belongs to GoogleTest, which sets it
// up before the first test runs.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// ---- A result's unit pop-up converts the answer on display.

struct UnitCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits or underscores.
    const char* name;
    const char* toolClass;
    const char* nibName;
    std::vector<Entry> entries;  // the result's own entry picks its first scale
    const char* button;          // nullptr: the tool converts as the user types
    // The stem of two control names: the test appends "Field" for the answer and "Menu" for its
    // unit pop-up.
    const char* result;
    double first;
    const char* otherScale;
    // The same quantity as first, expressed in otherScale.
    double converted;
};

class ResultUnit : public ::testing::TestWithParam<UnitCase> {};

// The answer is worked out once in its first scale; after that only the pop-up changes. The button
// is not pressed again, so the second number can come only from converting what is shown.
TEST_P(ResultUnit, ConvertsTheAnswerShown)
{
    const UnitCase& row = GetParam();
    const auto tool = tool_driver::createShownTool(row.toolClass, row.nibName);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(tool_driver::fillIn(*tool, row.entries));
    if (row.button) {
        ASSERT_TRUE(tool_driver::press(*tool, row.button));
    }
    auto* result = control<QXExpressionTextField>(*tool, QString(row.result) + "Field");
    auto* resultMenu = control<QXScalePopUpButton>(*tool, QString(row.result) + "Menu");
    ASSERT_TRUE(result && resultMenu);
    // Checked before the scale changes, so that a wrong calculation is not mistaken for a wrong
    // conversion.
    ASSERT_TRUE(sameValue(row.first, result->doubleValue()));

    ASSERT_TRUE(tool_driver::pick(*resultMenu, row.otherScale));
    EXPECT_TRUE(sameValue(row.converted, result->doubleValue())) << "not the old number in the new unit";
}

// By hand: 100 × 2 / 4 = 50 kPa, about 0.493 atm; 10 × 2 × (30 − 20) = 200 J, or 0.2 kJ; 36 / 18 =
// 2 mol, or 2000 mmol. Entries with empty text name the result itself and serve to pick its scale.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, ResultUnit,
    ::testing::Values(
        UnitCase{"BoylesPressure", "QXBoylesLawTool", "BoylesLawTool",
                 {{"pressureP1", "100", "kilopascals"}, {"pressureV1", "2", "litres"},
                  {"pressureV2", "4", "litres"}, {"pressureP2", "", "kilopascals"}},
                 "pressureButton", "pressureP2", 50.0, "atmospheres", 50.0 / 101.325},
        UnitCase{"HeatEnergy", "QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool",
                 {{"hM", "10", "grams"}, {"hC", "2", "joules per gram kelvin"}, {"hT1", "20", "degrees Celsius"},
                  {"hT2", "30", "degrees Celsius"}, {"hH", "", "joules"}},
                 "hButton", "hH", 200.0, "kilojoules", 0.2},
        UnitCase{"MolesAmount", "QXMolesTool", "MolesTool",
                 {{"molesSample", "36", "grams"}, {"molesMolar", "18", nullptr}, {"molesQuantity", "", "moles"}},
                 nullptr, "molesQuantity", 2.0, "millimoles", 2000.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ResultUnit, ConvertsNothingBeforeAnythingIsWorkedOut)
{
    const auto tool = tool_driver::createShownTool("QXBoylesLawTool", "BoylesLawTool");
    ASSERT_TRUE(tool);
    auto* p2 = control<QXExpressionTextField>(*tool, "pressureP2Field");
    auto* p2Menu = control<QXScalePopUpButton>(*tool, "pressureP2Menu");
    ASSERT_TRUE(p2 && p2Menu);
    EXPECT_FALSE(p2->hasValue());
    EXPECT_EQ(p2->text(), "\u2014");
    // With no answer there is nothing to convert, and picking a unit must not turn the dash into a
    // number such as 0.
    ASSERT_TRUE(tool_driver::pick(*p2Menu, "atmospheres"));
    EXPECT_FALSE(p2->hasValue());

    // An input changed after the calculation: the answer goes rather than stand beside it.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"pressureP1", "100", nullptr}, {"pressureV1", "2", nullptr},
                                            {"pressureV2", "4", nullptr}}));
    // An answer must exist first, or the last expectation would hold without anything having been
    // cleared.
    ASSERT_TRUE(tool_driver::press(*tool, "pressureButton"));
    EXPECT_TRUE(p2->hasValue());
    // Typing alone must clear the answer, with no second press: the 50 worked out for a V2 of 4
    // does not belong to a V2 of 8.
    tool_driver::type(*control<QXExpressionTextField>(*tool, "pressureV2Field"), "8");
    EXPECT_FALSE(p2->hasValue());
}

// ---- An answer its quantity cannot have is not shown: "—", no verdict, and the reason.

struct NoAnswerCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    std::vector<Entry> entries;
    const char* button;
    // The full control name, unlike the stem in UnitCase.
    const char* result;  // the result's field
    const char* note;    // a label beside it that must be empty; nullptr: none
    // Compared as a whole, so the wording, the field's label and the signs must match exactly. It
    // is read as UTF-8 because of letters such as ΔT and ν.
    const char* status;
};

class NoAnswer : public ::testing::TestWithParam<NoAnswerCase> {};

TEST_P(NoAnswer, ShowsADashAndSaysWhy)
{
    const NoAnswerCase& c = GetParam();
    const auto tool = tool_driver::createShownTool(c.toolClass, c.nibName);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(tool_driver::fillIn(*tool, c.entries));
    // Taken after the fields are filled in, so the comparison at the end counts only the beeps
    // that come with pressing the button.
    const int beeps = platform::beepCount();
    ASSERT_TRUE(tool_driver::press(*tool, c.button));
    auto* result = control<QXExpressionTextField>(*tool, c.result);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text(), "\u2014");
    // The dash is only text; the field must also report that it holds no value.
    EXPECT_FALSE(result->hasValue());
    if (c.note) {
        EXPECT_EQ(control<QLabel>(*tool, c.note)->text(), QString()) << "no verdict on an answer not shown";
    }
    EXPECT_EQ(tool->statusText(), QString::fromUtf8(c.status));
    EXPECT_GT(platform::beepCount(), beeps);
}

// The heat rows fail on the numbers, not on the typing: 12552 / (4.184 × −60) would be a mass of
// −50 g, and −12552 / (50 × 60) a specific heat of −4.184. 293.15 K and 20 °C are equal only once
// both are in one unit. −41840 J / (10 × 4.184) is −1000 K, which takes 20 °C to −980 °C. The
// Boyle and dilution rows divide by 0, and the titration row empties a coefficient that must be
// positive.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, NoAnswer,
    ::testing::Values(
        NoAnswerCase{"HeatMassOfACoolingSampleTakingInHeat", "QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool",
                     {{"mH", "12552", "joules"}, {"mC", "4.184", "joules per gram kelvin"},
                      {"mT1", "80", "degrees Celsius"}, {"mT2", "20", "degrees Celsius"}},
                     "mButton", "mMField", "mEndoExoField",
                     "q and ΔT have opposite signs: a sample that cools gives off heat, so q is negative."},
        NoAnswerCase{"HeatSpecificHeatOfAWarmingSampleGivingOffHeat", "QXHeatEnergyTransferredTool",
                     "HeatEnergyTransferredTool",
                     {{"cH", "-12552", "joules"}, {"cM", "50", "grams"},
                      {"cT1", "20", "degrees Celsius"}, {"cT2", "80", "degrees Celsius"}},
                     "cButton", "cCField", "cEndoExoField",
                     "q and ΔT have opposite signs: a sample that warms takes in heat, so q is positive."},
        NoAnswerCase{"HeatMassWithoutATemperatureChange", "QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool",
                     {{"mH", "100", "joules"}, {"mC", "4.184", "joules per gram kelvin"},
                      {"mT1", "293.15", "kelvin"}, {"mT2", "20", "degrees Celsius"}},
                     "mButton", "mMField", "mEndoExoField",
                     "T1 and T2 are the same temperature: ΔT is 0, and q = m · c · ΔT gives nothing to divide by."},
        NoAnswerCase{"BoylesPressureOverAVolumeOfZero", "QXBoylesLawTool", "BoylesLawTool",
                     {{"pressureP1", "100", nullptr}, {"pressureV1", "2", nullptr}, {"pressureV2", "0", nullptr}},
                     "pressureButton", "pressureP2Field", nullptr,
                     "Final pressure P2 is infinite: Final volume V2 is 0."},
        // 4.184 kJ taken from 10 g of water at 20 °C would cool it by 100 K, to −80 °C: it can.
        // 41.84 kJ cannot: −980 °C is below absolute zero.
        NoAnswerCase{"HeatFinalTemperatureBelowAbsoluteZero", "QXHeatEnergyTransferredTool",
                     "HeatEnergyTransferredTool",
                     {{"tH", "-41.84", "kilojoules"}, {"tM", "10", "grams"}, {"tC", "4.184", "joules per gram kelvin"},
                      {"tT1", "20", "degrees Celsius"}, {"tT2", "", "degrees Celsius"}},
                     "tButton", "tT2Field", "tEndoExoField",
                     "Final temperature T2 would be \u2212980.0 °C, below absolute zero."},
        NoAnswerCase{"DilutionStockOfMolarityZero", "QXDilutionTool", "DilutionTool",
                     {{"stockVolumeM2", "0.150", nullptr}, {"stockVolumeV2", "500", nullptr},
                      {"stockVolumeM1", "0", nullptr}},
                     "calculateStockVolumeButton", "stockVolumeV1Field", nullptr,
                     "Volume V1 is infinite: Molarity M1 is 0."},
        NoAnswerCase{"TitrationOfAnEmptiedCoefficient", "QXTitrationTool", "TitrationTool",
                     {{"molarityM1", "0.1", nullptr}, {"molarityV1", "10", nullptr}, {"molarityV2", "10", nullptr},
                      {"molarityCoefficient2", "", nullptr}},
                     "calculateMolarityButton", "molarityM2Field", nullptr,
                     "Coefficient ν2: The value must be a positive number."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// ---- A refused entry says why where the user looks.

QString toolTipOf(QWidget& widget)
{
    // Sending the help event directly asks for the tooltip at once, without waiting for the mouse
    // to hover. The same point is given in widget and in screen coordinates, as QHelpEvent
    // expects.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&widget, &event);
    // Copied before hiding, because QToolTip::text is empty when no tip is visible.
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown;
}

// Takes one field through a good entry, a refused one and a corrected one. The good entry comes
// first so that there is a previous value the refused field could wrongly go on showing.
TEST(RefusedEntry, SaysWhyInTheTooltipAndTheStatusText)
{
    const auto tool = tool_driver::createShownTool("QXBoylesLawTool", "BoylesLawTool");
    ASSERT_TRUE(tool);
    auto* p1 = control<QXExpressionTextField>(*tool, "pressureP1Field");
    ASSERT_TRUE(p1);
    tool_driver::type(*p1, "101.3");
    ASSERT_TRUE(p1->commitEditing());
    EXPECT_TRUE(toolTipOf(*p1).contains("Full value: 101.3"));

    tool_driver::type(*p1, "2*(3");
    // The open parenthesis is judged when the button is pressed, not while it is typed. The press
    // itself still succeeds; it is the entry that is refused.
    ASSERT_TRUE(tool_driver::press(*tool, "pressureButton"));
    ASSERT_TRUE(p1->isRefused());
    const QString reason = p1->refusalReason();
    ASSERT_FALSE(reason.isEmpty());
    const QString tip = toolTipOf(*p1);
    EXPECT_TRUE(tip.contains(reason)) << tip.toStdString();
    EXPECT_FALSE(tip.contains("Full value")) << "the previous value is not what the field shows";
    // The status text puts the field's label before the reason, since it stands apart from the
    // field; the tooltip needs only the reason.
    EXPECT_EQ(tool->statusText(), "Initial pressure P1: " + reason);

    // Corrected, the reason goes from both.
    tool_driver::type(*p1, "2*3");
    // The status text clears with the typing, before anything is committed. The full value is
    // checked only after the commit, when 2*3 has become 6.
    EXPECT_TRUE(tool->statusText().isEmpty());
    ASSERT_TRUE(p1->commitEditing());
    EXPECT_TRUE(toolTipOf(*p1).contains("Full value: 6"));
}

// ---- The conversion tools convert as the user types.

struct TypingCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* fromScale;
    const char* toScale;
    const char* typed;
    double converted;
};

class ConvertsAsYouType : public ::testing::TestWithParam<TypingCase> {};

TEST_P(ConvertsAsYouType, WithoutAButtonAndBothWaysAfterASwap)
{
    const TypingCase& row = GetParam();
    const auto tool = tool_driver::createShownTool(row.toolClass, row.nibName);
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    auto* fromMenu = control<QXScalePopUpButton>(*tool, "fromMenu");
    auto* toMenu = control<QXScalePopUpButton>(*tool, "toMenu");
    auto* scaleField = control<QLabel>(*tool, "scaleField");
    ASSERT_TRUE(fromField && toField && fromMenu && toMenu && scaleField);
    // Both units are set before anything is typed, so the answer below follows from the typing
    // alone.
    ASSERT_TRUE(tool_driver::pick(*fromMenu, row.fromScale));
    ASSERT_TRUE(tool_driver::pick(*toMenu, row.toScale));

    const int beeps = platform::beepCount();
    tool_driver::type(*fromField, row.typed);
    // Still modified means that the conversion ran without committing the entry.
    EXPECT_TRUE(fromField->isModified()) << "the typing stays as typed";
    EXPECT_TRUE(sameValue(row.converted, toField->doubleValue()));
    EXPECT_EQ(scaleField->text(), tool_driver::scaleTitle(row.toScale));

    // Half an expression: no answer, the reason in the status text, and no alert while typing.
    QTest::keyClicks(fromField, "*(");
    EXPECT_FALSE(toField->hasValue());
    EXPECT_FALSE(tool->statusText().isEmpty());
    EXPECT_EQ(platform::beepCount(), beeps);
    // Two backspaces take away the two characters of "*(" and leave the text as first typed; the
    // answer must return without a commit.
    QTest::keyClick(fromField, Qt::Key_Backspace);
    QTest::keyClick(fromField, Qt::Key_Backspace);
    EXPECT_TRUE(sameValue(row.converted, toField->doubleValue()));
    EXPECT_TRUE(tool->statusText().isEmpty());

    // Swapped, the converted value typed in the other unit comes back.
    ASSERT_TRUE(tool_driver::press(*tool, "swapButton"));
    // The swap exchanges the two scales, so the same pair of fields now converts the other way.
    EXPECT_EQ(fromMenu->scale(), row.toScale);
    EXPECT_EQ(toMenu->scale(), row.fromScale);
    // Seventeen significant digits are enough to carry a double through text unchanged, so
    // printing adds no error to the round trip. For heat, 8.368 kJ typed here must give 2 kcal.
    tool_driver::type(*fromField, QString::number(row.converted, 'g', 17));
    EXPECT_TRUE(sameValue(QString(row.typed).toDouble(), toField->doubleValue()));
}

// The factors are 4.184 kJ per kcal, 101.325 kPa per atm and 1000 for mass and volume. −40 reads
// the same in both temperature units, −40 × 9/5 + 32 = −40, which needs the offset as well as the
// factor.
INSTANTIATE_TEST_SUITE_P(
    SixTools, ConvertsAsYouType,
    ::testing::Values(TypingCase{"Heat", "QXHeatTool", "HeatTool", "kilocalories", "kilojoules", "2", 8.368},
                      TypingCase{"Mass", "QXMassTool", "MassTool", "kilograms", "grams", "1.5", 1500.0},
                      TypingCase{"Pressure", "QXPressureTool", "PressureTool", "atmospheres", "kilopascals", "2", 202.65},
                      TypingCase{"Temperature", "QXTemperatureTool", "TemperatureTool", "degrees Celsius",
                                 "degrees Fahrenheit", "-40", -40.0},
                      TypingCase{"Volume", "QXVolumeTool", "VolumeTool", "litres", "millilitres", "0.25", 250.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ConvertsAsYouType, MolesAndMassBothPanels)
{
    const auto tool = tool_driver::createShownTool("QXMolesTool", "MolesTool");
    ASSERT_TRUE(tool);
    // Both panels are filled before either answer is read, so filling the second must leave the
    // first alone. No button is pressed: 36 / 18 gives 2 mol, and 18 × 3 gives 54 g.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"molesSample", "36", "grams"}, {"molesMolar", "18", nullptr},
                                            {"molesQuantity", "", "moles"},
                                            {"massMolar", "18", nullptr}, {"massQuantity", "3", "moles"},
                                            {"massSample", "", "grams"}}));
    EXPECT_TRUE(sameValue(2.0, control<QXExpressionTextField>(*tool, "molesQuantityField")->doubleValue()));
    EXPECT_TRUE(sameValue(54.0, control<QXExpressionTextField>(*tool, "massSampleField")->doubleValue()));
}

}  // namespace
