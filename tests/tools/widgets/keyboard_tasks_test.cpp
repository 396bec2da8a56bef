// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole task per tool family done with the keyboard alone: every key goes to the widget that
// has the focus, as it would for a user without a mouse; the task ends with the result shown.
#include "table_driver.h"
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "numbers/scale_lookup.h"
#include "support/test_support.h"
#include "tools/widgets/table_tools.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <variant>

using tool_driver::control;
using tool_driver::sameValue;

namespace {

const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// A key, or text typed character by character.
using Stroke = std::variant<Qt::Key, const char*>;

// Sends each stroke to the widget that has the focus at that moment, letting the event loop
// run between strokes as it does between a user's key presses.
::testing::AssertionResult press(std::initializer_list<Stroke> strokes)
{
    int step = 0;
    for (const Stroke& stroke : strokes) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return ::testing::AssertionFailure() << "nothing has the focus before stroke " << step;
        if (const auto* key = std::get_if<Qt::Key>(&stroke)) {
            // Shift+Tab arrives as Backtab, as the platform delivers it.
            QTest::keyClick(focus, *key, *key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            QTest::keyClicks(focus, QString::fromUtf8(std::get<const char*>(stroke)));
        }
        QApplication::processEvents();
        ++step;
    }
    return ::testing::AssertionSuccess();
}

// Shows the tool's view as the active window with the focus on its first control.
template <class Tool>
std::unique_ptr<Tool> activeTool(const char* className, const char* nibName)
{
    auto tool = table_driver::createTool<Tool>(className, nibName);
    if (!tool)
        return tool;
    QWidget* view = tool->toolView();
    QApplication::setActiveWindow(view);
    view->activateWindow();
    view->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    test_support::processEventsUntil([view] { return view->isAncestorOf(QApplication::focusWidget()); });
    return tool;
}

// The widget that has the focus, named for failure messages.
std::string focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() + " (" + focus->metaObject()->className() + ")" : "none";
}

double fieldValue(QXChemTool& tool, const char* name)
{
    auto* field = control<QXExpressionTextField>(tool, QString::fromLatin1(name));
    return field ? field->doubleValue() : -1.0;
}

// ---- Forms of fields and pop-ups

struct FormTask {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* firstField;
    std::vector<Stroke> strokes;
    const char* resultField;
    double expected;
};

class KeyboardFormTask : public ::testing::TestWithParam<FormTask> {};

// Fields and pop-ups follow each other on Tab, typing in a pop-up picks a unit by its symbol,
// Return in a field runs its panel.
TEST_P(KeyboardFormTask, EndsWithTheResultShown)
{
    const FormTask& task = GetParam();
    auto tool = activeTool<QXChemTool>(task.toolClass, task.nibName);
    ASSERT_TRUE(tool);
    auto* first = control<QXExpressionTextField>(*tool, QString::fromLatin1(task.firstField));
    ASSERT_TRUE(first);
    first->setFocus(Qt::TabFocusReason);
    for (const Stroke& stroke : task.strokes)
        ASSERT_TRUE(press({stroke})) << focusName();
    EXPECT_TRUE(sameValue(task.expected, fieldValue(*tool, task.resultField))) << focusName();
}

INSTANTIATE_TEST_SUITE_P(
    Families, KeyboardFormTask,
    ::testing::Values(
        FormTask{"PressureConversion", "QXPressureTool", "PressureTool", "fromField",
                 {"2", Qt::Key_Tab, "atm", Qt::Key_Tab, "kPa", Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Return},
                 "toField", 202.65},
        FormTask{"BoylesLawPressure", "QXBoylesLawTool", "BoylesLawTool", "pressureP1Field",
                 {"100", Qt::Key_Tab, "kPa", Qt::Key_Tab, "2", Qt::Key_Tab, "L", Qt::Key_Tab, "4000", Qt::Key_Tab,
                  "mL", Qt::Key_Backtab, Qt::Key_Return},
                 "pressureP2Field", 50.0},
        FormTask{"HeatEnergyTransferred", "QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool", "hMField",
                 {"10", Qt::Key_Tab, "g", Qt::Key_Tab, "4.184", Qt::Key_Tab, Qt::Key_Tab, "20", Qt::Key_Tab, "°C",
                  Qt::Key_Tab, "30", Qt::Key_Return},
                 "hHField", 418.4},
        FormTask{"MolarityFromMass", "QXMolarityTool", "MolarityTool", "molarityQuantityField",
                 {"29.22", Qt::Key_Tab, "g", Qt::Key_Tab, "58.44", Qt::Key_Tab, "250", Qt::Key_Tab, "mL",
                  Qt::Key_Backtab, Qt::Key_Return},
                 "molarityMolarityField", 2.0},
        FormTask{"LimitingReagentWater", "QXLimitingReagentsTool", "LimitingReagentsTool",
                 "reactant1CoefficientTextField",
                 {"2", Qt::Key_Tab, "1", Qt::Key_Tab, "2", Qt::Key_Tab, "2", Qt::Key_Tab, "32", Qt::Key_Tab, "18",
                  Qt::Key_Tab, Qt::Key_Tab, "4", Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, "3", Qt::Key_Return},
                 "productMolesTextField", 4.0}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Finding a unit by typing

struct FindCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* menu;
    bool open;  // typed into the opened list, then Return
    const char* typed;
    const char* scale;
};

class TypingInAPopUp : public ::testing::TestWithParam<FindCase> {};

TEST_P(TypingInAPopUp, FindsAUnitByNameOrSymbol)
{
    const FindCase& c = GetParam();
    auto tool = activeTool<QXChemTool>(c.toolClass, c.nibName);
    ASSERT_TRUE(tool);
    auto* menu = control<QXScalePopUpButton>(*tool, QString::fromLatin1(c.menu));
    ASSERT_TRUE(menu);
    menu->setFocus(Qt::TabFocusReason);
    QSignalSpy chosen(menu, &QComboBox::activated);
    if (c.open) {
        menu->showPopup();
        ASSERT_TRUE(test_support::processEventsUntil([menu] { return menu->view()->isVisible(); }));
        QTest::keyClicks(menu->view(), QString::fromUtf8(c.typed));
        QTest::keyClick(menu->view(), Qt::Key_Return);
        QApplication::processEvents();
    } else {
        ASSERT_TRUE(press({c.typed}));
    }
    EXPECT_EQ(menu->scale(), QString::fromUtf8(c.scale));
    EXPECT_GE(chosen.size(), 1) << "the pop-up's action runs";
}

INSTANTIATE_TEST_SUITE_P(
    Units, TypingInAPopUp,
    ::testing::Values(
        FindCase{"ClosedBySymbol", "QXPressureTool", "PressureTool", "toMenu", false, "psi", "pounds per square inch"},
        FindCase{"ClosedBySymbolAmongPrefixes", "QXPressureTool", "PressureTool", "toMenu", false, "atm", "atmospheres"},
        FindCase{"ClosedByAWordOfTheName", "QXPressureTool", "PressureTool", "toMenu", false, "mercury", "millimetres of mercury"},
        FindCase{"OpenByName", "QXTemperatureTool", "TemperatureTool", "toMenu", true, "fahr", "degrees Fahrenheit"},
        FindCase{"OpenBySymbol", "QXVolumeTool", "VolumeTool", "toMenu", true, "mL", "millilitres"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every unit of every pop-up of these forms shows its whole title as the form lays it out, or,
// where the pop-up is narrower than the title, its symbol first.
TEST(UnitPopUps, ShowTheirWholeTitleOrTheSymbolFirst)
{
    const struct {
        const char* toolClass;
        const char* nibName;
    } forms[] = {{"QXHeatEnergyTransferredTool", "HeatEnergyTransferredTool"}, {"QXMolalityTool", "MolalityTool"},
                 {"QXPressureTool", "PressureTool"}, {"QXTemperatureTool", "TemperatureTool"},
                 {"QXCombinedGasLawTool", "CombinedGasLawTool"}, {"QXHeatTool", "HeatTool"}};
    for (const auto& form : forms) {
        auto tool = tool_driver::createShownTool(QString::fromLatin1(form.toolClass), QString::fromLatin1(form.nibName));
        ASSERT_TRUE(tool) << form.toolClass;
        for (QXScalePopUpButton* menu : tool->toolView()->findChildren<QXScalePopUpButton*>()) {
            for (int index = 0; index < menu->count(); ++index) {
                const QString title = menu->itemText(index);
                if (title.isEmpty())
                    continue;
                menu->setCurrentIndex(index);
                const QString shown = menu->shownTitle();
                SCOPED_TRACE(std::string(form.toolClass) + " " + menu->objectName().toStdString());
                if (shown != title) {
                    const QString symbol = scaleSymbolOfTitle(title);
                    EXPECT_TRUE(!symbol.isEmpty() && shown.startsWith(symbol + QStringLiteral("  ")))
                        << shown.toStdString() << " for " << title.toStdString();
                }
            }
        }
    }
}

// ---- Tables

TEST(KeyboardTask, TabAndShiftTabLeaveAnEntryTable)
{
    auto tool = activeTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    ASSERT_TRUE(tool);
    VKTableView* table = tool->pressuresTableView();
    table->setFocus();
    ASSERT_TRUE(press({Qt::Key_Space, "N2", Qt::Key_Return, Qt::Key_Space, "O2", Qt::Key_Return}));
    ASSERT_EQ(QApplication::focusWidget(), table) << focusName();
    ASSERT_TRUE(press({Qt::Key_Tab}));
    EXPECT_NE(QApplication::focusWidget(), table) << "Tab stays in the table";
    ASSERT_TRUE(press({Qt::Key_Backtab}));
    EXPECT_EQ(QApplication::focusWidget(), table) << focusName();
    ASSERT_TRUE(press({Qt::Key_Backtab}));
    EXPECT_NE(QApplication::focusWidget(), table) << "Shift+Tab stays in the table";
    EXPECT_EQ(table->model()->rowCount(), 2);
}

TEST(KeyboardTask, DaltonsLawTotalFromTwoGases)
{
    auto tool = activeTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    ASSERT_TRUE(tool);
    tool->pressuresTableView()->setFocus();
    // Space adds a row and opens its name; Tab goes on to the pressure and the unit; Return
    // ends the edit, a second Return calculates.
    ASSERT_TRUE(press({Qt::Key_Space, "N2", Qt::Key_Tab, "60", Qt::Key_Tab, "kPa", Qt::Key_Return}));
    ASSERT_EQ(QApplication::focusWidget(), tool->pressuresTableView()) << focusName();
    ASSERT_TRUE(press({Qt::Key_Space, "O2", Qt::Key_Tab, "30+10", Qt::Key_Return, Qt::Key_Return}));
    EXPECT_EQ(table_driver::names(*tool->pressuresTableView()), (QStringList{"N2", "O2"}));
    EXPECT_TRUE(sameValue(100.0, fieldValue(*tool, "resultField")));
}

TEST(KeyboardTask, EquilibriumFromBothTables)
{
    auto tool = activeTool<QXEquilibriumTool>("QXEquilibriumTool", "EquilibriumTool");
    ASSERT_TRUE(tool);
    tool->reactantsTableView()->setFocus();
    ASSERT_TRUE(press({Qt::Key_Space, "A", Qt::Key_Tab, "0.5", Qt::Key_Tab, "2", Qt::Key_Return}));
    // Tab leaves the reactants for their buttons and reaches the products.
    for (int tabs = 0; tabs < 8 && QApplication::focusWidget() != tool->productsTableView(); ++tabs)
        ASSERT_TRUE(press({Qt::Key_Tab}));
    ASSERT_EQ(QApplication::focusWidget(), tool->productsTableView()) << focusName();
    ASSERT_TRUE(press({Qt::Key_Space, "B", Qt::Key_Tab, "0.5", Qt::Key_Tab, "1", Qt::Key_Return, Qt::Key_Return}));
    EXPECT_TRUE(sameValue(2.0, fieldValue(*tool, "equilibriumTextField")));
}

TEST(KeyboardTask, MoleFractionsEditorsFollowEachOtherOnTab)
{
    auto tool = activeTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
    ASSERT_TRUE(tool);
    VKTableView* table = tool->entriesTableView();
    table->setFocus();
    // Name, quantity, unit, molar mass; Shift+Tab back to the unit and Tab again keep what was
    // typed in each editor.
    ASSERT_TRUE(press({Qt::Key_Space, "water", Qt::Key_Tab, "36", Qt::Key_Tab, "grams", Qt::Key_Tab, "18",
                       Qt::Key_Backtab, Qt::Key_Tab}));
    ASSERT_TRUE(press({Qt::Key_Return}));
    ASSERT_EQ(QApplication::focusWidget(), table) << focusName();
    ASSERT_TRUE(press({Qt::Key_Space, "salt", Qt::Key_Tab, "2", Qt::Key_Tab, "moles", Qt::Key_Return}));
    // Return in the table calculates, over the rows in their order by name.
    ASSERT_TRUE(press({Qt::Key_Return}));
    const QXSortingArrayController& entries = *tool->entriesArrayController();
    ASSERT_EQ(entries.rowCount(), 2);
    EXPECT_EQ(entries.index(1, 0).data().toString(), QStringLiteral("water"));
    EXPECT_EQ(entries.index(1, 1).data().toDouble(), 36.0);
    EXPECT_EQ(entries.index(1, 2).data().toInt(), table_driver::scaleIndex(QStringLiteral("Mass-Moles"), QStringLiteral("grams")));
    EXPECT_EQ(entries.index(1, 3).data().toDouble(), 18.0);
    const QXArrayController& results = *tool->resultsArrayController();
    ASSERT_EQ(results.rowCount(), 2);
    EXPECT_TRUE(sameValue(50.0, results.index(0, 1).data().toDouble()));
    EXPECT_TRUE(sameValue(50.0, results.index(1, 1).data().toDouble()));
}

}  // namespace
