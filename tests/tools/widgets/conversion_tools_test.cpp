// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "platform/bundle.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>

using tool_driver::control;
using tool_driver::sameValue;

namespace {

// Registered during static initialisation, before main runs the tests, and owned by GoogleTest
// from then on.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// ---- Every form loads completely, with the pop-up classes and initial scales of its tool.

struct FormCase {
    const char* toolClass;
    const char* nibName;
    // Each entry holds the menu's outlet name, the category of scales it offers and the key of the
    // scale selected at first.
    std::vector<tool_driver::MenuOutlet> menus;
};

class ToolForm : public ::testing::TestWithParam<FormCase> {};

// The other tests lean on these initial scales wherever they convert without picking from a menu
// first.
TEST_P(ToolForm, LoadsEveryOutletWithItsInitialScale)
{
    const FormCase& form = GetParam();
    EXPECT_TRUE(tool_driver::loadsEveryOutlet(form.toolClass, form.nibName, form.menus));
}

// The tool class doubles as the name of the test, so each class may appear in just one row.
INSTANTIATE_TEST_SUITE_P(
    ConversionTools, ToolForm,
    ::testing::Values(
        FormCase{"QXHeatTool", "HeatTool", {{"fromMenu", "Heat", "calories"}, {"toMenu", "Heat", "joules"}}},
        FormCase{"QXMassTool", "MassTool", {{"fromMenu", "Mass", "pounds"}, {"toMenu", "Mass", "kilograms"}}},
        FormCase{"QXPressureTool", "PressureTool",
                 {{"fromMenu", "Pressure", "atmospheres"}, {"toMenu", "Pressure", "kilopascals"}}},
        FormCase{"QXTemperatureTool", "TemperatureTool",
                 {{"fromMenu", "Temperature", "degrees Celsius"}, {"toMenu", "Temperature", "kelvin"}}},
        FormCase{"QXVolumeTool", "VolumeTool",
                 {{"fromMenu", "Volume", "millilitres"}, {"toMenu", "Volume", "litres"}}},
        FormCase{"QXMolesTool", "MolesTool",
                 {{"molesSampleMenu", "Mass", "grams"},
                  {"molesQuantityMenu", "Moles", "moles"},
                  {"massSampleMenu", "Mass", "grams"},
                  {"massQuantityMenu", "Moles", "moles"}}}),
    [](const auto& testCase) { return std::string(testCase.param.toolClass); });

// ---- Single-scale conversion: type, pick both scales, press the button.

struct ConversionCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    const char* toolClass;
    const char* nibName;
    // Entered as text, so it can be a number, an expression such as 101.325*2, or nothing at all.
    const char* typed;
    // Both scales are given by key, which stays the same in either language.
    const char* fromScale;
    const char* toScale;
    double expected;
    const char* shown;  // the result field's text at one decimal place; nullptr: not checked
};

// Each conversion runs in English and with the German tables, whose pop-ups show German unit
// titles: a conversion finds its scales by key, never by the title shown.
class SingleScaleConversion : public ::testing::TestWithParam<std::tuple<ConversionCase, const char*>> {};

// Drives one conversion through the visible controls, then checks the number, its formatting where
// the row gives one, and the title beside it. The title is compared with the translated key, with
// the pop-up's own text and with the English title.
TEST_P(SingleScaleConversion, ShowsTheResultAndTheTitleOfItsScale)
{
    const ConversionCase& c = std::get<0>(GetParam());
    const QString language = QString::fromLatin1(std::get<1>(GetParam()));
    // Stays empty for English. For German it is filled before the tool is created and lives until
    // the test ends, so the form is both built and read under the translation.
    std::optional<test_support::ShippedTranslation> translation;
    if (language != QLatin1String("en"))
        translation.emplace(language);
    const auto tool = tool_driver::createShownTool(c.toolClass, c.nibName);
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    auto* fromMenu = control<QXScalePopUpButton>(*tool, "fromMenu");
    auto* toMenu = control<QXScalePopUpButton>(*tool, "toMenu");
    auto* scaleField = control<QLabel>(*tool, "scaleField");
    ASSERT_TRUE(fromField && toField && fromMenu && toMenu && scaleField);

    tool_driver::type(*fromField, c.typed);
    ASSERT_TRUE(tool_driver::pick(*fromMenu, c.fromScale));
    ASSERT_TRUE(tool_driver::pick(*toMenu, c.toScale));
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));

    EXPECT_TRUE(sameValue(c.expected, toField->doubleValue()));
    // Rows without a text compare the number alone; kelvin results such as 373.15 have more digits
    // than one decimal place can show.
    if (c.shown) {
        EXPECT_EQ(toField->text(), c.shown);
    }
    EXPECT_EQ(scaleField->text(), tool_driver::scaleTitle(c.toScale));
    EXPECT_EQ(toMenu->currentText(), scaleField->text());
    EXPECT_FALSE(scaleField->text().isEmpty());
    // This bundle is opened with English as its sole language, which gives a reference title
    // whatever language the test itself runs in.
    const QString english = platform::Bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")})
                                .localizedStringForKeyValueTable(QString::fromUtf8(c.toScale), QString(), QString());
    // Compares two truth values: the title must equal the English one in the English run and must
    // differ from it in the German run. A new row therefore needs a target scale whose German
    // title is not spelled like the English one.
    EXPECT_EQ(scaleField->text() == english, language == QLatin1String("en")) << scaleField->text().toStdString();
}

// Combine pairs the 9 rows with 2 languages, giving 18 tests with names such as
// CelsiusToKelvin_de. Some expected values by hand: 101.325*2 is 202.65 kilopascals, or 2
// atmospheres; 233.15 kelvin is -40 degrees Celsius, which is also -40 degrees Fahrenheit; 2.5*2
// pounds times 0.45359237 is 2.26796185 kilograms.
INSTANTIATE_TEST_SUITE_P(
    ConversionTools, SingleScaleConversion,
    ::testing::Combine(::testing::Values(
        ConversionCase{"AtmospheresToKilopascals", "QXPressureTool", "PressureTool", "1", "atmospheres",
                       "kilopascals", 101.325, "101.3"},
        ConversionCase{"ExpressionIsEvaluated", "QXPressureTool", "PressureTool", "101.325*2", "kilopascals",
                       "atmospheres", 2.0, "2.0"},
        ConversionCase{"CelsiusToKelvin", "QXTemperatureTool", "TemperatureTool", "100", "degrees Celsius",
                       "kelvin", 373.15, nullptr},
        ConversionCase{"NegativeResultKeepsItsSign", "QXTemperatureTool", "TemperatureTool", "233.15", "kelvin",
                       "degrees Fahrenheit", -40.0, "-40.0"},
        ConversionCase{"EmptyFieldCountsAsZero", "QXTemperatureTool", "TemperatureTool", "", "degrees Celsius",
                       "kelvin", 273.15, nullptr},
        ConversionCase{"SameScaleGivesTheValueBack", "QXVolumeTool", "VolumeTool", "12.5", "US gallons",
                       "US gallons", 12.5, "12.5"},
        ConversionCase{"GallonsToLitres", "QXVolumeTool", "VolumeTool", "1", "US gallons", "litres", 3.785411784,
                       nullptr},
        ConversionCase{"KilocaloriesToKilojoules", "QXHeatTool", "HeatTool", "1", "kilocalories", "kilojoules",
                       4.184, nullptr},
        ConversionCase{"PoundsToKilograms", "QXMassTool", "MassTool", "2.5*2", "pounds", "kilograms", 2.26796185,
                       nullptr}),
    ::testing::Values("en", "de")),
    [](const auto& row) { return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param); });

// A plain test that runs once, outside the table of rows and languages. It picks no scales, so it
// depends on the form starting with atmospheres and kilopascals: 3 becomes 303.975.
TEST(SingleScaleConversion, ReturnInTheValueFieldConverts)
{
    const auto tool = tool_driver::createShownTool("QXPressureTool", "PressureTool");
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    ASSERT_TRUE(fromField && toField);
    tool_driver::type(*fromField, "3");
    // The key goes to the field itself and no button is pressed, so the answer can come only from
    // the field's own handling of Return.
    QTest::keyClick(fromField, Qt::Key_Return);
    EXPECT_TRUE(sameValue(3 * 101.325, toField->doubleValue()));
    EXPECT_TRUE(tool->statusText().isEmpty());
}

// ---- The moles tool: amount from mass, and mass from amount, through the molar mass.

struct MolesCase {
    const char* name;
    bool massPanel;       // false: amount from mass; true: mass from amount
    const char* given;    // the sample mass (amount panel) or the amount (mass panel)
    // Typed as text too, so a chemical formula can stand in for the number.
    const char* molarMass;
    const char* givenScale;
    const char* resultScale;
    // Counted in resultScale. NaN marks the rows where no amount can be given.
    double expected;
};

class MolesConversion : public ::testing::TestWithParam<MolesCase> {};

// One body serves both panels. They have the same set of controls, but what is given in one is the
// result in the other, so massPanel decides which outlets are read and which button is pressed.
TEST_P(MolesConversion, DividesOrMultipliesByTheMolarMass)
{
    const MolesCase& c = GetParam();
    const auto tool = tool_driver::createShownTool("QXMolesTool", "MolesTool");
    ASSERT_TRUE(tool);
    // The outlet names start with the panel's name. With massPanel false the given field is
    // molesSampleField and the result molesQuantityField; with it true they are massQuantityField
    // and massSampleField.
    const QString panel = c.massPanel ? "mass" : "moles";
    auto* givenField = control<QXExpressionTextField>(*tool, panel + (c.massPanel ? "QuantityField" : "SampleField"));
    auto* molarField = control<QXExpressionTextField>(*tool, panel + "MolarField");
    auto* resultField = control<QXExpressionTextField>(*tool, panel + (c.massPanel ? "SampleField" : "QuantityField"));
    auto* givenMenu = control<QXScalePopUpButton>(*tool, panel + (c.massPanel ? "QuantityMenu" : "SampleMenu"));
    auto* resultMenu = control<QXScalePopUpButton>(*tool, panel + (c.massPanel ? "SampleMenu" : "QuantityMenu"));
    ASSERT_TRUE(givenField && molarField && resultField && givenMenu && resultMenu);

    tool_driver::type(*givenField, c.given);
    tool_driver::type(*molarField, c.molarMass);
    ASSERT_TRUE(tool_driver::pick(*givenMenu, c.givenScale));
    ASSERT_TRUE(tool_driver::pick(*resultMenu, c.resultScale));
    ASSERT_TRUE(tool_driver::press(*tool, c.massPanel ? "calculateMassButton" : "calculateAmountButton"));

    // NaN is unequal even to itself, so EXPECT_DOUBLE_EQ could not pass for the rows that expect
    // it; sameValue is used for every row instead.
    EXPECT_TRUE(sameValue(c.expected, resultField->doubleValue()));
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The rows mix scales so that both conversions around the division or multiplication count. 1
// kilogram is 1000 grams, and 1000 / 18.015 moles is 1e6 / 18.015 millimoles. 500 millimoles is
// 0.5 moles, times 58.44 is 29.22 grams, or 0.02922 kilograms. A zero molar mass gives no amount
// even for 5 grams, where bare floating-point division would give infinity, whereas the mass panel
// multiplies and gets a plain 0.
INSTANTIATE_TEST_SUITE_P(
    MolesTool, MolesConversion,
    ::testing::Values(
        MolesCase{"WaterSampleIsOneMole", false, "18.015", "18.015", "grams", "moles", 1.0},
        MolesCase{"KilogramsIntoMillimoles", false, "1", "18.015", "kilograms", "millimoles", 1e6 / 18.015},
        MolesCase{"ZeroMolarMassGivesNoAmount", false, "5", "0", "grams", "millimoles", notANumber},
        MolesCase{"ZeroOverZeroGivesNoAmount", false, "0", "0", "grams", "moles", notANumber},
        MolesCase{"TwoMolesOfWater", true, "2", "18.015", "moles", "grams", 36.03},
        // The molar mass as a formula: H2O is 18.015 g/mol.
        MolesCase{"TwoMolesOfWaterByItsFormula", true, "2", "H2O", "moles", "grams", 36.03},
        MolesCase{"MillimolesIntoKilograms", true, "500", "58.44", "millimoles", "kilograms", 0.02922},
        MolesCase{"ZeroMolarMassGivesNoMass", true, "3", "0", "moles", "grams", 0.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MolesConversion, EachPanelWritesOnlyItsOwnResult)
{
    const auto tool = tool_driver::createShownTool("QXMolesTool", "MolesTool");
    ASSERT_TRUE(tool);
    auto* molesSample = control<QXExpressionTextField>(*tool, "molesSampleField");
    auto* molesMolar = control<QXExpressionTextField>(*tool, "molesMolarField");
    auto* molesQuantity = control<QXExpressionTextField>(*tool, "molesQuantityField");
    auto* massSample = control<QXExpressionTextField>(*tool, "massSampleField");
    ASSERT_TRUE(molesSample && molesMolar && molesQuantity && massSample);

    // Only the amount panel is filled in: 36.03 grams over 18.015 is 2 moles.
    tool_driver::type(*molesSample, "36.03");
    tool_driver::type(*molesMolar, "18.015");
    ASSERT_TRUE(tool_driver::press(*tool, "calculateAmountButton"));
    EXPECT_TRUE(sameValue(2.0, molesQuantity->doubleValue()));
    // The mass result has the same kind of outlet in the other panel, so a press that wrote to the
    // wrong panel would show up here.
    EXPECT_EQ(massSample->doubleValue(), 0.0);
    ASSERT_TRUE(tool_driver::press(*tool, "calculateMassButton"));
    EXPECT_EQ(massSample->doubleValue(), 0.0) << "the mass panel's own empty inputs give 0";
    // Checked again after the second press, since the mass action must not overwrite the amount
    // computed before.
    EXPECT_TRUE(sameValue(2.0, molesQuantity->doubleValue()));
}

// ---- What every panel shares: refused entries stop the action, results look like answers.

TEST(PanelAction, RefusedEntryBeepsClearsTheResultAndSaysWhy)
{
    const auto tool = tool_driver::createShownTool("QXPressureTool", "PressureTool");
    ASSERT_TRUE(tool);
    auto* fromField = control<QXExpressionTextField>(*tool, "fromField");
    auto* toField = control<QXExpressionTextField>(*tool, "toField");
    auto* toMenu = control<QXScalePopUpButton>(*tool, "toMenu");
    ASSERT_TRUE(fromField && toField && toMenu);
    ASSERT_TRUE(tool_driver::pick(*toMenu, "kilopascals"));
    tool_driver::type(*fromField, "2");
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    // A real answer has to be on show first; otherwise the empty result further down could simply
    // mean that nothing had been computed yet.
    ASSERT_TRUE(sameValue(2 * 101.325, toField->doubleValue()));

    // The bad text is refused when the field loses focus to the button, and again when pressed.
    tool_driver::type(*fromField, "3*(");
    // The test asks for more beeps than this, not for an exact number, because the same text can
    // be refused on leaving the field and again on the press.
    const int beepsBefore = platform::beepCount();
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    EXPECT_TRUE(fromField->isRefused());
    EXPECT_GT(platform::beepCount(), beepsBefore);
    EXPECT_FALSE(toField->hasValue()) << "no answer from the hidden previous value";
    EXPECT_EQ(toField->text(), "\u2014");
    EXPECT_EQ(fromField->text(), "3*(") << "the refused text stays for correction";
    // The status line puts the label of the field before the reason, so the user can tell which
    // entry was refused.
    EXPECT_EQ(tool->statusText(), "Value: " + fromField->refusalReason());
    // Without this, an empty reason would let the comparison above pass with a bare label.
    EXPECT_FALSE(fromField->refusalReason().isEmpty());

    // Corrected, the same button computes again.
    tool_driver::type(*fromField, "3");
    ASSERT_TRUE(tool_driver::press(*tool, "convertButton"));
    // The refusal must leave nothing behind that blocks the next press: 3 atmospheres give 303.975
    // kilopascals.
    EXPECT_TRUE(sameValue(3 * 101.325, toField->doubleValue()));
}

// Every family's answers look like answers: no typing, passed by the tab key, the window's
// background; an input field of the same form takes typing.
TEST(ResultFields, LookLikeAnswersInEveryToolFamily)
{
    // One row per form to check. The input is nullptr where no input field is compared, and the
    // check for it is then skipped.
    struct Form {
        const char* className;
        const char* nibName;
        std::vector<const char*> results;
        const char* input;
    };
    const Form forms[] = {
        {"QXMolesTool", "MolesTool", {"molesQuantityField", "massSampleField"}, "molesSampleField"},
        {"QXDaltonsLawTool", "DaltonsLawTool", {"resultField"}, nullptr},
        {"QXEquilibriumTool", "EquilibriumTool", {"equilibriumTextField"}, nullptr},
    };
    for (const Form& form : forms) {
        const auto tool = tool_driver::createShownTool(QString::fromLatin1(form.className), QString::fromLatin1(form.nibName));
        // The tool's class is added to the message because the loop runs over several forms; a
        // failure here also ends the test before the remaining ones.
        ASSERT_TRUE(tool) << form.className;
        for (const char* name : form.results) {
            auto* result = control<QXExpressionTextField>(*tool, name);
            ASSERT_TRUE(result) << name;
            EXPECT_TRUE(result->isReadOnly()) << name;
            // The focus policy is a set of flags, so only the tab bit is tested. A result may
            // still accept focus by a click.
            EXPECT_FALSE(result->focusPolicy() & Qt::TabFocus) << name;
            // Base is the colour behind the text of a field and Window that of the surrounding
            // form, so equal colours make the field blend in.
            EXPECT_EQ(result->palette().color(QPalette::Base), result->palette().color(QPalette::Window)) << name;
        }
        if (form.input) {
            auto* input = control<QXExpressionTextField>(*tool, form.input);
            ASSERT_TRUE(input) << form.input;
            EXPECT_FALSE(input->isReadOnly());
            // Also guards the colour check on the results: if the style painted inputs and windows
            // alike, equal colours would say nothing about a result field.
            EXPECT_NE(input->palette().color(QPalette::Base), input->palette().color(QPalette::Window));
        }
    }
}

}  // namespace
