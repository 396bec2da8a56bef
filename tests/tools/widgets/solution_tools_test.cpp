// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The seven solution tools driven through their real forms: every form loads whole with its
// initial scales, textbook exercises typed in the units they are set in come out with the worked
// answer, and the amount tools enable their molar-mass fields as the quantity's scale changes.
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using tool_driver::control;
using tool_driver::Entry;
using tool_driver::pick;

namespace {

const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// ---- Every form loads completely, with its pop-up categories and initial scales.

struct FormCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* category;  // of every pop-up listed
    const char* scale;     // the scale each of them shows first
    std::vector<const char*> menus;
};

void PrintTo(const FormCase& form, std::ostream* out)
{
    *out << form.name;
}

class SolutionForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(SolutionForm, LoadsEveryOutletWithItsInitialScale)
{
    const FormCase& form = GetParam();
    std::vector<tool_driver::MenuOutlet> menus;
    for (const char* outlet : form.menus)
        menus.push_back({outlet, form.category, form.scale});
    std::unique_ptr<QXChemTool> tool;
    EXPECT_TRUE(tool_driver::loadsEveryOutlet(form.toolClass, form.nibName, menus, &tool));
    ASSERT_TRUE(tool);
    QWidget* view = tool->toolView();
    ASSERT_TRUE(view);

    // Tab walks through the panels row by row and left to right, and through each panel in
    // the same way.
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QList<QWidget*> chain;
    for (QWidget* widget = view->nextInFocusChain(); widget != view; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(view) && !chain.contains(widget))
            chain << widget;
    ASSERT_GT(chain.size(), 3);
    const auto panelOf = [view](QWidget* widget) -> QWidget* {
        for (QWidget* ancestor = widget->parentWidget(); ancestor && ancestor != view; ancestor = ancestor->parentWidget())
            if (qobject_cast<QGroupBox*>(ancestor))
                return ancestor;
        return widget;
    };
    const auto follows = [view](QWidget* first, QWidget* second) {
        const QPoint before = first->mapTo(view, QPoint(0, first->height() / 2));
        const QPoint after = second->mapTo(view, QPoint(0, second->height() / 2));
        const bool sameRow = std::abs(before.y() - after.y()) < std::min(first->height(), second->height()) / 2;
        return sameRow ? after.x() > before.x() : after.y() > before.y();
    };
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget* panelBefore = panelOf(chain[i - 1]);
        QWidget* panelAfter = panelOf(chain[i]);
        EXPECT_TRUE(panelBefore == panelAfter ? follows(chain[i - 1], chain[i]) : follows(panelBefore, panelAfter))
            << chain[i - 1]->objectName().toStdString() << " then " << chain[i]->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    SolutionTools, SolutionForm,
    ::testing::Values(
        FormCase{"ConcentrationHasNoPopUps", "QXConcentrationTool", "ConcentrationTool", "", "", {}},
        FormCase{"DilutionVolumesInMillilitres", "QXDilutionTool", "DilutionTool", "Volume", "millilitres",
                 {"molarityV1Menu", "molarityV2Menu", "volumeV1Menu", "volumeV2Menu", "stockVolumeV1Menu",
                  "stockVolumeV2Menu", "stockMolarityV1Menu", "stockMolarityV2Menu"}},
        FormCase{"TitrationVolumesInMillilitres", "QXTitrationTool", "TitrationTool", "Volume", "millilitres",
                 {"molarityV1Menu", "molarityV2Menu", "volumeV1Menu", "volumeV2Menu"}},
        FormCase{"NormalityVolumesInMillilitres", "QXNormalityTool", "NormalityTool", "Volume", "millilitres",
                 {"normalityV1Menu", "normalityV2Menu", "volumeV1Menu", "volumeV2Menu"}},
        FormCase{"SolubilityPressuresInAtmospheres", "QXSolubilityTool", "SolubilityTool", "Pressure", "atmospheres",
                 {"solubilityP1Menu", "solubilityP2Menu", "pressureP1Menu", "pressureP2Menu"}},
        FormCase{"MolalityQuantitiesInGrams", "QXMolalityTool", "MolalityTool", "Mass-Moles", "grams",
                 {"molalityQuantityMenu", "massQuantityMenu", "quantityQuantityMenu"}},
        FormCase{"MolalitySolventInGrams", "QXMolalityTool", "MolalityTool", "Mass", "grams",
                 {"molalityMassMenu", "massMassMenu", "quantityMassMenu"}},
        FormCase{"MolarityQuantitiesInGrams", "QXMolarityTool", "MolarityTool", "Mass-Moles", "grams",
                 {"molarityQuantityMenu", "volumeQuantityMenu", "quantityQuantityMenu"}},
        FormCase{"MolarityVolumesInMillilitres", "QXMolarityTool", "MolarityTool", "Volume", "millilitres",
                 {"molarityVolumeMenu", "volumeVolumeMenu", "quantityVolumeMenu"}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Textbook exercises typed into the forms in the units they are set in. Each answer is the
// one a worked solution states, checked to half a unit in its last stated digit.

struct TextbookProblem {
    const char* name;
    const char* toolClass;
    const char* nibName;
    std::vector<Entry> given;
    const char* button;
    Entry result;  // typed is unused
    double answer;
    double halfLastDigit;
};

void PrintTo(const TextbookProblem& problem, std::ostream* out)
{
    *out << problem.name;
}

class TextbookProblemTable : public ::testing::TestWithParam<TextbookProblem> {};

TEST_P(TextbookProblemTable, FormGivesTheWorkedAnswer)
{
    const TextbookProblem& p = GetParam();
    const auto tool = tool_driver::createShownTool(p.toolClass, p.nibName);
    ASSERT_TRUE(tool);
    const auto field = [&](const Entry& entry) {
        return control<QXExpressionTextField>(*tool, QString(entry.stem) + "Field");
    };
    const auto menu = [&](const Entry& entry) {
        return control<QXScalePopUpButton>(*tool, QString(entry.stem) + "Menu");
    };
    ASSERT_TRUE(tool_driver::fillIn(*tool, p.given));
    QXExpressionTextField* result = field(p.result);
    ASSERT_TRUE(result) << p.result.stem;
    if (p.result.scale) {
        ASSERT_TRUE(menu(p.result)) << p.result.stem;
        ASSERT_TRUE(pick(*menu(p.result), p.result.scale)) << p.result.scale;
    }
    ASSERT_TRUE(tool_driver::press(*tool, p.button));
    EXPECT_NEAR(result->doubleValue(), p.answer, p.halfLastDigit);
}

INSTANTIATE_TEST_SUITE_P(
    SolutionTools, TextbookProblemTable,
    ::testing::Values(
        // KNO3 dissolves to 64 g per 100 g of water: water to dissolve 450 g of it.
        TextbookProblem{"ConcentrationWaterForPotassiumNitrate", "QXConcentrationTool", "ConcentrationTool",
                        {{"soluteMass1", "450", nullptr}, {"soluteSolubility1", "64", nullptr}},
                        "calculateSolventMassButton", {"solventMass1", nullptr, nullptr}, 703, 0.5},
        // Common salt dissolves to 36.0 g per 100 g of water: salt held by 250. g of water.
        TextbookProblem{"ConcentrationSaltInWater", "QXConcentrationTool", "ConcentrationTool",
                        {{"soluteSolubility2", "36.0", nullptr}, {"solventMass2", "250", nullptr}},
                        "calculateSoluteMassButton", {"soluteMass2", nullptr, nullptr}, 90.0, 0.05},
        // Stock 12.0 M HCl needed for 500. mL of 0.150 M.
        TextbookProblem{"DilutionStockVolume", "QXDilutionTool", "DilutionTool",
                        {{"volumeM1", "0.150", nullptr}, {"volumeV1", "500", "millilitres"}, {"volumeM2", "12.0", nullptr}},
                        "calculateVolumeButton", {"volumeV2", nullptr, "millilitres"}, 6.25, 0.005},
        // The same read from the diluted solution: the stock to take, and the stock's molarity.
        TextbookProblem{"DilutionVolumeOfStockToTake", "QXDilutionTool", "DilutionTool",
                        {{"stockVolumeM2", "0.150", nullptr}, {"stockVolumeV2", "0.500", "litres"},
                         {"stockVolumeM1", "12.0", nullptr}},
                        "calculateStockVolumeButton", {"stockVolumeV1", nullptr, "millilitres"}, 6.25, 0.005},
        TextbookProblem{"DilutionMolarityOfTheStock", "QXDilutionTool", "DilutionTool",
                        {{"stockMolarityM2", "0.150", nullptr}, {"stockMolarityV2", "500", "millilitres"},
                         {"stockMolarityV1", "6.25", "millilitres"}},
                        "calculateStockMolarityButton", {"stockMolarityM1", nullptr, nullptr}, 12.0, 0.05},
        // H2SO4 + 2 NaOH: 32.45 mL of 0.1000 M NaOH (ν1 = 2) neutralise 25.00 mL of the acid (ν2 = 1).
        TextbookProblem{"TitrationSulfuricAcidMolarity", "QXTitrationTool", "TitrationTool",
                        {{"molarityM1", "0.1000", nullptr},
                         {"molarityV1", "32.45", "millilitres"},
                         {"molarityV2", "25.00", "millilitres"},
                         {"molarityCoefficient1", "2", nullptr},
                         {"molarityCoefficient2", "1", nullptr}},
                        "calculateMolarityButton", {"molarityM2", nullptr, nullptr}, 0.0649, 0.00005},
        // 0.0649 M H2SO4 (ν1 = 1) of 25.00 mL takes this much 0.1000 M NaOH (ν2 = 2).
        TextbookProblem{"TitrationVolumeOfSodiumHydroxide", "QXTitrationTool", "TitrationTool",
                        {{"volumeM1", "0.0649", nullptr},
                         {"volumeV1", "25.00", "millilitres"},
                         {"volumeM2", "0.1000", nullptr},
                         {"volumeCoefficient1", "1", nullptr},
                         {"volumeCoefficient2", "2", nullptr}},
                        "calculateVolumeButton", {"volumeV2", nullptr, "millilitres"}, 32.45, 0.005},
        // 32.45 mL of 0.1000 M NaOH neutralise 25.00 mL of HCl: the acid's molarity.
        TextbookProblem{"TitrationAcidMolarity", "QXTitrationTool", "TitrationTool",
                        {{"molarityM1", "0.1000", nullptr},
                         {"molarityV1", "32.45", "millilitres"},
                         {"molarityV2", "25.00", "millilitres"}},
                        "calculateMolarityButton", {"molarityM2", nullptr, nullptr}, 0.1298, 0.00005},
        // 0.100 N NaOH needed for 25.0 mL of 0.250 N H2SO4, in litres.
        TextbookProblem{"NormalityBaseVolume", "QXNormalityTool", "NormalityTool",
                        {{"volumeN1", "0.250", nullptr}, {"volumeV1", "25.0", "millilitres"}, {"volumeN2", "0.100", nullptr}},
                        "calculateVolumeButton", {"volumeV2", nullptr, "litres"}, 0.0625, 0.00005},
        // CO2 dissolves to 1.45 g/L under 760 torr: its solubility under 3.00 atm.
        TextbookProblem{"SolubilityOfCarbonDioxideUnderPressure", "QXSolubilityTool", "SolubilityTool",
                        {{"solubilityS1", "1.45", nullptr},
                         {"solubilityP1", "760", "torr"},
                         {"solubilityP2", "3.00", "atmospheres"}},
                        "calculateSolubilityButton", {"solubilityS2", nullptr, nullptr}, 4.35, 0.005},
        // A gas dissolves to 0.77 g/L under 3.5 atm: the pressure that dissolves 1.0 g/L, in kPa.
        TextbookProblem{"SolubilityPressureNeeded", "QXSolubilityTool", "SolubilityTool",
                        {{"pressureS1", "0.77", nullptr}, {"pressureP1", "3.5", "atmospheres"}, {"pressureS2", "1.0", nullptr}},
                        "calculatePressureButton", {"pressureP2", nullptr, "kilopascals"}, 461, 0.5},
        // 5.85 g of NaCl (58.44 g/mol) in 250. mL of solution.
        TextbookProblem{"MolarityOfSaltSolution", "QXMolarityTool", "MolarityTool",
                        {{"molarityQuantity", "5.85", "grams"},
                         {"molarityMolarMass", "58.44", nullptr},
                         {"molarityVolume", "250", "millilitres"}},
                        "calculateMolarityButton", {"molarityMolarity", nullptr, nullptr}, 0.400, 0.0005},
        // The volume of 0.250 M solution that holds 10.0 mmol.
        TextbookProblem{"MolarityVolumeForMillimoles", "QXMolarityTool", "MolarityTool",
                        {{"volumeQuantity", "10.0", "millimoles"}, {"volumeMolarity", "0.250", nullptr}},
                        "calculateVolumeButton", {"volumeVolume", nullptr, "millilitres"}, 40.0, 0.05},
        // NaOH (40.00 g/mol) needed for 250. mL of a 0.500 M solution.
        TextbookProblem{"MolarityMassOfSodiumHydroxide", "QXMolarityTool", "MolarityTool",
                        {{"quantityMolarity", "0.500", nullptr},
                         {"quantityVolume", "250", "millilitres"},
                         {"quantityMolarMass", "40.00", nullptr}},
                        "calculateQuantityButton", {"quantityQuantity", nullptr, "grams"}, 5.00, 0.005},
        // The same with the molar mass given by the formula: NaOH is 39.997 g/mol.
        TextbookProblem{"MolarityMassFromTheFormula", "QXMolarityTool", "MolarityTool",
                        {{"quantityMolarity", "0.500", nullptr},
                         {"quantityVolume", "250", "millilitres"},
                         {"quantityMolarMass", "NaOH", nullptr}},
                        "calculateQuantityButton", {"quantityQuantity", nullptr, "grams"}, 5.00, 0.005},
        // Glucose as its formula, C6H12O6 (180.156 g/mol), in 0.500 kg of water.
        TextbookProblem{"MolalityFromTheFormula", "QXMolalityTool", "MolalityTool",
                        {{"molalityQuantity", "36.0", "grams"},
                         {"molalityMolarMass", "C6H12O6", nullptr},
                         {"molalityMass", "0.500", "kilograms"}},
                        "calculateMolalityButton", {"molalityMolality", nullptr, nullptr}, 0.400, 0.0005},
        // 36.0 g of glucose (180.16 g/mol) in 0.500 kg of water.
        TextbookProblem{"MolalityOfGlucose", "QXMolalityTool", "MolalityTool",
                        {{"molalityQuantity", "36.0", "grams"},
                         {"molalityMolarMass", "180.16", nullptr},
                         {"molalityMass", "0.500", "kilograms"}},
                        "calculateMolalityButton", {"molalityMolality", nullptr, nullptr}, 0.400, 0.0005},
        // Water for a 0.250 mol/kg solution of 10.0 g NaCl (58.44 g/mol).
        TextbookProblem{"MolalityWaterForSodiumChloride", "QXMolalityTool", "MolalityTool",
                        {{"massQuantity", "10.0", "grams"},
                         {"massMolarMass", "58.44", nullptr},
                         {"massMolality", "0.250", nullptr}},
                        "calculateMassButton", {"massMass", nullptr, "kilograms"}, 0.684, 0.0005},
        // Milligrams of KCl (74.55 g/mol) to dissolve in 50.0 g of water for 0.0300 mol/kg.
        TextbookProblem{"MolalitySoluteInMilligrams", "QXMolalityTool", "MolalityTool",
                        {{"quantityMolality", "0.0300", nullptr},
                         {"quantityMass", "50.0", "grams"},
                         {"quantityMolarMass", "74.55", nullptr}},
                        "calculateQuantityButton", {"quantityQuantity", nullptr, "milligrams"}, 112, 0.5}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- The amount tools' molar-mass fields follow their section's quantity scale.

struct AmountTool {
    const char* toolClass;
    const char* nibName;
    std::vector<const char*> sections;
};

void PrintTo(const AmountTool& tool, std::ostream* out)
{
    *out << tool.toolClass;
}

class MolarMassField : public ::testing::TestWithParam<AmountTool> {};

TEST_P(MolarMassField, IsEnabledExactlyForAMassScale)
{
    const AmountTool& t = GetParam();
    const auto tool = tool_driver::createShownTool(t.toolClass, t.nibName);
    ASSERT_TRUE(tool);
    const auto molarMass = [&](const char* section) {
        return control<QXExpressionTextField>(*tool, QString(section) + "MolarMassField");
    };
    const auto quantityMenu = [&](const char* section) {
        return control<QXScalePopUpButton>(*tool, QString(section) + "QuantityMenu");
    };
    for (const char* section : t.sections) {
        ASSERT_TRUE(molarMass(section) && quantityMenu(section)) << section;
        EXPECT_TRUE(molarMass(section)->isEnabled()) << section << " starts on grams";
    }
    // Picking a mole scale section by section disables that section's field only.
    for (std::size_t picked = 0; picked < t.sections.size(); ++picked) {
        ASSERT_TRUE(pick(*quantityMenu(t.sections[picked]), "millimoles"));
        for (std::size_t other = 0; other < t.sections.size(); ++other) {
            EXPECT_EQ(molarMass(t.sections[other])->isEnabled(), other > picked)
                << t.sections[other] << " after picking millimoles in " << t.sections[picked];
            for (const char* caption : {"MolarMassLabel", "MolarMassUnit"}) {
                auto* label = control<QLabel>(*tool, QString(t.sections[other]) + caption);
                ASSERT_TRUE(label) << t.sections[other] << caption;
                EXPECT_EQ(label->isEnabled(), other > picked) << t.sections[other] << caption << " greys with its field";
            }
        }
    }
    ASSERT_TRUE(pick(*quantityMenu(t.sections.front()), "kilograms"));
    EXPECT_TRUE(molarMass(t.sections.front())->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(SolutionTools, MolarMassField,
                         ::testing::Values(AmountTool{"QXMolalityTool", "MolalityTool", {"molality", "mass", "quantity"}},
                                           AmountTool{"QXMolarityTool", "MolarityTool", {"molarity", "volume", "quantity"}}),
                         [](const auto& row) { return std::string(row.param.toolClass); });

// A disabled molar-mass field may still hold a number; an amount on a mole scale ignores it.
TEST(MolarMassField, MoleScaleIgnoresTheMolarMass)
{
    const auto tool = tool_driver::createShownTool("QXMolarityTool", "MolarityTool");
    ASSERT_TRUE(tool);
    auto* quantity = control<QXExpressionTextField>(*tool, "molarityQuantityField");
    auto* molarMass = control<QXExpressionTextField>(*tool, "molarityMolarMassField");
    auto* volume = control<QXExpressionTextField>(*tool, "molarityVolumeField");
    auto* molarity = control<QXExpressionTextField>(*tool, "molarityMolarityField");
    auto* quantityMenu = control<QXScalePopUpButton>(*tool, "molarityQuantityMenu");
    ASSERT_TRUE(quantity && molarMass && volume && molarity && quantityMenu);
    tool_driver::type(*quantity, "0.5");
    tool_driver::type(*molarMass, "58.44");
    tool_driver::type(*volume, "250");
    ASSERT_TRUE(pick(*quantityMenu, "moles"));
    ASSERT_FALSE(molarMass->isEnabled());
    ASSERT_TRUE(tool_driver::press(*tool, "calculateMolarityButton"));
    EXPECT_DOUBLE_EQ(molarity->doubleValue(), 2.0);
}

// Return in any input field of a section solves that section, as its button does.
TEST(SolutionSection, ReturnInAnInputFieldSolvesIt)
{
    const auto tool = tool_driver::createShownTool("QXSolubilityTool", "SolubilityTool");
    ASSERT_TRUE(tool);
    auto* s1 = control<QXExpressionTextField>(*tool, "solubilityS1Field");
    auto* p1 = control<QXExpressionTextField>(*tool, "solubilityP1Field");
    auto* p2 = control<QXExpressionTextField>(*tool, "solubilityP2Field");
    auto* s2 = control<QXExpressionTextField>(*tool, "solubilityS2Field");
    auto* otherResult = control<QXExpressionTextField>(*tool, "pressureP2Field");
    ASSERT_TRUE(s1 && p1 && p2 && s2 && otherResult);
    tool_driver::type(*s1, "2");
    tool_driver::type(*p1, "1");
    tool_driver::type(*p2, "2*3");
    QTest::keyClick(p2, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(s2->doubleValue(), 12.0);
    EXPECT_TRUE(s2->isReadOnly()) << "the result takes no typing";
    EXPECT_FALSE(otherResult->hasValue()) << "the other section is left alone";
}

}  // namespace
