// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Each input field of the tool forms accepts values down to its quantity's minimum: absolute
// zero of the temperature scale its pop-up shows, none for heats, 0 for everything else; a
// lower value is refused with a reason that names the minimum.
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "numbers/expression_formatter.h"
#include "platform/widgets/alert.h"

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using tool_driver::control;
using tool_driver::sameValue;

namespace {

// Drives whole tool forms and checks which values their fields refuse, and that a refusal stops
// the calculation. A test creates a shown tool, picks a scale, types, then commits the field or
// presses the panel's button, and reads the outcome from the refusal state and reason, the status
// line, the beep count or the result field. Text and scale decide together, so picking another
// scale after typing can change the verdict. The static initialiser registers the bundle
// environment before the tests start, and googletest then owns it.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

struct MinimumCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* typed;
    const char* scale;
    // Compared word for word with the field's reason, so a change of wording, minus sign or unit
    // symbol in the message breaks the row.
    const char* refusal;  // nullptr: accepted
};

class FieldMinimum : public ::testing::TestWithParam<MinimumCase> {};

TEST_P(FieldMinimum, AcceptsDownToTheQuantitysMinimumAndNamesItWhenRefusing)
{
    const MinimumCase& c = GetParam();
    const auto tool = tool_driver::createShownTool(c.toolClass, c.nibName);
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* fromMenu = control<QXScalePopUpButton>(*tool, "fromMenu");
    ASSERT_TRUE(fromField && fromMenu);
    // The scale is picked before the text is typed, so the text is judged in this scale alone.
    ASSERT_TRUE(tool_driver::pick(*fromMenu, c.scale));
    tool_driver::type(*fromField, c.typed);
    EXPECT_EQ(fromField->commitEditing(), c.refusal == nullptr);
    // An accepted field must also have an empty reason, so nothing is left over for the status
    // line.
    EXPECT_EQ(fromField->refusalReason(), c.refusal ? QString::fromUtf8(c.refusal) : QString());
}

// The rows pin both sides of each limit: −273.15 °C passes and −273.16 °C fails, so the limit
// itself belongs to the range. In Fahrenheit the same limit is −273.15 · 1.8 + 32 = −459.67. The
// −1e-9 K row leaves no tolerance below zero. "2-5" shows that the computed value, −3, is judged
// and not the text, and "2x" that text which cannot be read gets the reader's own reason instead
// of the minimum's.
INSTANTIATE_TEST_SUITE_P(
    Quantities, FieldMinimum,
    ::testing::Values(
        MinimumCase{"AbsoluteZeroCelsius", "QXTemperatureTool", "TemperatureTool", "-273.15", "degrees Celsius",
                    nullptr},
        MinimumCase{"BelowAbsoluteZeroCelsius", "QXTemperatureTool", "TemperatureTool", "-273.16",
                    "degrees Celsius", "The value is below absolute zero, −273.15 °C."},
        MinimumCase{"AbsoluteZeroFahrenheit", "QXTemperatureTool", "TemperatureTool", "-459.67",
                    "degrees Fahrenheit", nullptr},
        MinimumCase{"BelowAbsoluteZeroFahrenheit", "QXTemperatureTool", "TemperatureTool", "-460",
                    "degrees Fahrenheit", "The value is below absolute zero, −459.67 °F."},
        MinimumCase{"BelowAbsoluteZeroKelvin", "QXTemperatureTool", "TemperatureTool", "-1e-9", "kelvin",
                    "The value is below absolute zero, 0 K."},
        MinimumCase{"BelowAbsoluteZeroRankine", "QXTemperatureTool", "TemperatureTool", "-1", "degrees Rankine",
                    "The value is below absolute zero, 0 °R."},
        MinimumCase{"ReleasedHeat", "QXHeatTool", "HeatTool", "-200", "joules", nullptr},
        MinimumCase{"NegativePressure", "QXPressureTool", "PressureTool", "-1", "kilopascals",
                    "The value is below the minimum 0."},
        MinimumCase{"NegativeMass", "QXMassTool", "MassTool", "2-5", "grams", "The value is below the minimum 0."},
        MinimumCase{"UnreadableText", "QXMassTool", "MassTool", "2x", "grams", "unknown name 'x'"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FieldMinimum, TheRefusalWritesAbsoluteZeroWithTheDisplaysMark)
{
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    formatter.setNumberFormat(QXNumberFormat::comma());
    // The formatter is shared by the whole process, so the point format is put back even when an
    // ASSERT leaves the test early; otherwise later tests would read and write commas.
    const auto restore = qScopeGuard([&] { formatter.setNumberFormat(QXNumberFormat::point()); });
    const auto tool = tool_driver::createShownTool("QXTemperatureTool", "TemperatureTool");
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    ASSERT_TRUE(fromField && tool_driver::pick(*control<QXScalePopUpButton>(*tool, "fromMenu"), "degrees Celsius"));
    // The typed text has no decimal mark, so the comma can come only from the way the limit itself
    // is written.
    tool_driver::type(*fromField, "-300");
    EXPECT_FALSE(fromField->commitEditing());
    EXPECT_EQ(fromField->refusalReason(), QStringLiteral("The value is below absolute zero, −273,15 °C."));
}

// −40 · 9/5 + 32 = −40, the one reading where both scales agree. A conversion that forgot the
// offset would give −72.
TEST(FieldMinimum, MinusFortyCelsiusIsMinusFortyFahrenheit)
{
    const auto tool = tool_driver::createShownTool("QXTemperatureTool", "TemperatureTool");
    ASSERT_TRUE(tool);
    // The empty "to" entry serves to pick the scale of the result.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"from", "-40", "degrees Celsius"}, {"to", "", "degrees Fahrenheit"}}));
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    EXPECT_TRUE(sameValue(-40.0, control<QXExpressionTextField>(*tool, "toField")->doubleValue()));
}

// A value that was fine in one scale is refused once another scale puts it below absolute zero,
// so that no calculation runs on it, and accepted again in a scale where it is not.
TEST(FieldMinimum, FollowsTheScaleOfItsPopUp)
{
    const auto tool = tool_driver::createShownTool("QXTemperatureTool", "TemperatureTool");
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* fromMenu = control<QXScalePopUpButton>(*tool, "fromMenu");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    ASSERT_TRUE(fromField && fromMenu && toField);
    ASSERT_TRUE(tool_driver::pick(*fromMenu, "degrees Celsius"));
    tool_driver::type(*fromField, "-100");
    ASSERT_TRUE(fromField->commitEditing());

    // The number is not converted: −100 °C would be 173.15 K, but the text now means −100 K.
    // Nothing is committed in between, so the pick alone must trigger the new check.
    ASSERT_TRUE(tool_driver::pick(*fromMenu, "kelvin"));
    EXPECT_TRUE(fromField->isRefused());
    EXPECT_EQ(fromField->refusalReason(), QStringLiteral("The value is below absolute zero, 0 K."));
    // The count runs on across presses, so only its growth after this point tells that the button
    // was refused.
    const int beepsBefore = platform::beepCount();
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    EXPECT_GT(platform::beepCount(), beepsBefore);
    EXPECT_FALSE(toField->hasValue());

    // −100 °F lies above the limit of −459.67 °F, so the refusal must go without the text being
    // typed again.
    ASSERT_TRUE(tool_driver::pick(*fromMenu, "degrees Fahrenheit"));
    EXPECT_FALSE(fromField->isRefused());
    EXPECT_TRUE(fromField->commitEditing());
}

// A refusal lasts only as long as its cause: the text is read again whenever its unit changes,
// in both directions, and the status line follows.
struct UnitChangeCase {
    const char* name;
    const char* typed;
    const char* typedScale;
    const char* pickedScale;
    // Describes the state after the second scale is picked; whether the text was refused in the
    // first one is told only by the row's name.
    const char* refusalAfter;  // nullptr: accepted in the picked scale
};

class RecheckedOnUnitChange : public ::testing::TestWithParam<UnitChangeCase> {};

TEST_P(RecheckedOnUnitChange, InCharlesLaw)
{
    const UnitChangeCase& c = GetParam();
    const auto tool = tool_driver::createShownTool("QXCharlesLawTool", "CharlesLawTool");
    ASSERT_TRUE(tool);
    auto* t1 = control<QXExpressionTextField>(*tool, "volumeT1Field");
    auto* t1Menu = control<QXScalePopUpButton>(*tool, "volumeT1Menu");
    ASSERT_TRUE(t1 && t1Menu);
    // V1 and T2 are valid in each row, so T1 alone decides whether the panel can give a V2.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"volumeV1", "2", "litres"}, {"volumeT2", "300", "kelvin"},
                                            {"volumeT1", c.typed, c.typedScale}}));
    // The result is ignored on purpose, since some rows start out refused and others accepted.
    t1->commitEditing();
    ASSERT_TRUE(tool_driver::pick(*t1Menu, c.pickedScale));
    EXPECT_EQ(t1->isRefused(), c.refusalAfter != nullptr);
    EXPECT_EQ(t1->refusalReason(), c.refusalAfter ? QString::fromUtf8(c.refusalAfter) : QString());
    EXPECT_EQ(tool->statusText().isEmpty(), c.refusalAfter == nullptr) << tool->statusText().toStdString();
    ASSERT_TRUE(tool_driver::press(*tool, "volumeButton"));
    // The button must agree with the field: −20 °C is 253.15 K and gives V2 = 2 · 300 / 253.15,
    // about 2.37 litres, while −20 K gives no volume.
    EXPECT_EQ(control<QXExpressionTextField>(*tool, "volumeV2Field")->hasValue(), c.refusalAfter == nullptr);
}

// The rows cover refused to accepted, accepted to refused, and refused to refused. In the last one
// the reason must change as well, from the Celsius limit to 0 K.
INSTANTIATE_TEST_SUITE_P(
    BothWays, RecheckedOnUnitChange,
    ::testing::Values(UnitChangeCase{"RefusedInKelvinAcceptedInCelsius", "-20", "kelvin", "degrees Celsius", nullptr},
                      UnitChangeCase{"AcceptedInCelsiusRefusedInKelvin", "-20", "degrees Celsius", "kelvin",
                                     "The value is below absolute zero, 0 K."},
                      UnitChangeCase{"RefusedInCelsiusAcceptedInFahrenheit", "-300", "degrees Celsius",
                                     "degrees Fahrenheit", nullptr},
                      UnitChangeCase{"RefusedInCelsiusRefusedInKelvin", "-300", "degrees Celsius", "kelvin",
                                     "The value is below absolute zero, 0 K."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A coefficient of limiting reagents is a positive number: emptied, 0 or negative, it is refused
// as soon as it is committed, with the red frame and the reason.
TEST(FieldMinimum, ACoefficientIsRefusedUnlessPositive)
{
    const auto tool = tool_driver::createShownTool("QXLimitingReagentsTool", "LimitingReagentsTool");
    ASSERT_TRUE(tool);
    auto* coefficient = control<QXExpressionTextField>(*tool, "reactant1CoefficientTextField");
    ASSERT_TRUE(coefficient);
    const struct {
        const char* typed;
        // The accepted values come last, so they also show that a field recovers from an earlier
        // refusal.
        bool accepted;
    } cases[] = {{"", false}, {"0", false}, {"-1", false}, {"1/2", true}, {"2", true}};
    for (const auto& c : cases) {
        tool_driver::type(*coefficient, c.typed);
        // Return goes through the widget's own key handling, so this covers the commit a user
        // makes and not just a direct call of commitEditing.
        QTest::keyClick(coefficient, Qt::Key_Return);
        EXPECT_EQ(coefficient->isRefused(), !c.accepted) << c.typed;
        EXPECT_EQ(coefficient->refusalReason(),
                  c.accepted ? QString() : QStringLiteral("The value must be a positive number."))
            << c.typed;
        // Only the end is compared because the status line may put the name of the field before
        // the reason.
        EXPECT_EQ(tool->statusText().endsWith(QStringLiteral("The value must be a positive number.")), !c.accepted)
            << c.typed;
    }
}

// The heat tool's own example: a released heat of 200 J cooling a sample from 30 to 20 °C with
// 2 J/(g·K) is 10 g.
TEST(FieldMinimum, ReleasedHeatAndCoolingGiveAMass)
{
    // The mass is −200 / (2 · (20 − 30)) = −200 / −20 = 10. Both signs are needed: a heat field
    // with a minimum of 0 would refuse the input, and a lost sign would give −10 g.
    const auto tool = tool_driver::createShownTool("QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool");
    ASSERT_TRUE(tool);
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"mH", "-200", "joules"},
                                            {"mC", "2", "joules per gram kelvin"},
                                            {"mT1", "30", "degrees Celsius"},
                                            {"mT2", "20", "degrees Celsius"},
                                            {"mM", "", "grams"}}));
    ASSERT_TRUE(tool_driver::press(*tool, "mButton"));
    EXPECT_TRUE(sameValue(10.0, control<QXExpressionTextField>(*tool, "mMField")->doubleValue()));
}

}  // namespace
