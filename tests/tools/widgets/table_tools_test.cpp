// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_driver.h"
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "form_blocks/tool_registry.h"
#include "numbers/expression_formatter.h"
#include "numbers/scale_keys.h"
#include "periodic/color_science.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"
#include "tables/tool_entries.h"
#include "tools/widgets/table_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using table_driver::addFilledRow;
using table_driver::addRow;
using table_driver::createTool;
using table_driver::editCell;
using table_driver::names;
using table_driver::scaleIndex;
using tool_driver::control;
using tool_driver::sameValue;

namespace {

// Checks the three table tools as a user meets them: the forms load, rows are typed into cells, a
// button or key calculates, and result fields, verdicts and messages are read from the form's
// controls. The rule behind many of the tests is that a result belongs to the entries it came
// from, so an edit clears it until the next calculation. Refusals are recognised by the alert
// count, which never restarts, so tests note it first and compare afterwards. Unit cells are set
// by index, so scaleIndex translates a unit's name before a row is filled.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

const QString pressure = QString::fromLatin1(QXScalePressureKey);
const QString massMoles = QString::fromLatin1(QXScaleMassMolesKey);

std::unique_ptr<QXDaltonsLawTool> daltonsLawTool()
{
    return createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
}
std::unique_ptr<QXEquilibriumTool> equilibriumTool()
{
    return createTool<QXEquilibriumTool>("QXEquilibriumTool", "EquilibriumTool");
}
std::unique_ptr<QXMoleFractionsTool> moleFractionsTool()
{
    return createTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
}

// Returns the field's number and not its formatted text. Whether the field shows a number at all
// is a separate question, which the tests put to hasValue.
double shownValue(QXChemTool& tool, const char* field)
{
    return control<QXExpressionTextField>(tool, QString::fromLatin1(field))->doubleValue();
}

// ---- Forms

TEST(TableToolForms, LoadWithEveryOutletAndStartSortedByName)
{
    // Must exist before the tools are made, because the messages sought below come up while the
    // forms load.
    test_support::LogCapture log;
    const auto dalton = daltonsLawTool();
    const auto equilibrium = equilibriumTool();
    const auto fractions = moleFractionsTool();
    ASSERT_TRUE(dalton && equilibrium && fractions);
    EXPECT_EQ(log.messages().filter(QStringLiteral("Outlet")), QStringList()) << "the forms and their owners agree";
    EXPECT_EQ(log.messages().filter(QStringLiteral("action")), QStringList());
    EXPECT_EQ(dalton->entrySortDescriptors(), (QXSortDescriptors{{QXDaltonsLawToolGasNameKey, true}}));
    EXPECT_EQ(equilibrium->productEntrySortDescriptors(), (QXSortDescriptors{{QXEquilibriumToolSubstanceNameKey, true}}));
    // No sort descriptor means that the results keep the order in which they were listed.
    EXPECT_EQ(fractions->resultSortDescriptors(), QXSortDescriptors{}) << "the shares follow the rows";
    // The exact text matters: it is the type under which rows are offered to drops and pastes, and
    // any other text would not match rows copied under this one.
    EXPECT_EQ(dalton->pressuresTableView()->model()->mimeTypes(), QStringList{"Dalton's Law Pasteboard Type"});
    EXPECT_EQ(dalton->orderHintSortDescriptors(), (QXSortDescriptors{{QStringLiteral("orderHint"), true}}));
}

TEST(TableToolForms, AToolMadeOnTheLoadingThreadKeepsItsListsWorking)
{
    // Declared outside the thread's function, so the tool outlives the thread that made it. The
    // test reads it only after the thread has finished.
    std::unique_ptr<QXChemTool> made;
    std::unique_ptr<QThread> loader(QThread::create([&made] {
        made = QXToolRegistry::createTool(QStringLiteral("QXDaltonsLawTool"), QStringLiteral("DaltonsLawTool"), platform::Bundle::mainBundle());
    }));
    loader->start();
    // The main thread keeps handling events while it waits, so work handed to it by the loading
    // thread can complete.
    ASSERT_TRUE(test_support::processEventsUntil([&] { return loader->isFinished(); }));
    auto* tool = dynamic_cast<QXDaltonsLawTool*>(made.get());
    ASSERT_TRUE(tool && tool->toolView());
    QXSortingArrayController& gases = *tool->pressuresArrayController();
    // A QObject belongs to the thread that made it until it is moved. Left on the loader, these
    // objects would get no queued signals or deferred events once that thread has ended.
    EXPECT_EQ(gases.thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(gases.selectionModel()->thread(), QCoreApplication::instance()->thread());
    tool->toolView()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tool->toolView()));
    // The thread checks above are backed by use: two rows are added, the newer one is selected at
    // index 1, and Delete removes just that one.
    addRow(*tool->pressuresTableView(), QStringLiteral("Argon"));
    addRow(*tool->pressuresTableView(), QStringLiteral("Neon"));
    EXPECT_EQ(gases.selectionIndexes(), QList<int>{1});
    QTest::keyClick(tool->pressuresTableView(), Qt::Key_Delete);
    EXPECT_EQ(names(*tool->pressuresTableView()), QStringList{"Argon"});
}

// Each table's add and remove buttons, pressed by name, add a row to their own table and take the
// selected one away again: a button that lost its action would leave the table as it was.
TEST(TableToolForms, EachAddAndRemoveButtonChangesItsOwnTable)
{
    const auto dalton = daltonsLawTool();
    const auto equilibrium = equilibriumTool();
    const auto fractions = moleFractionsTool();
    ASSERT_TRUE(dalton && equilibrium && fractions);
    const struct {
        QXChemTool* tool;
        const char* buttons;  // <buttons>AddButton and <buttons>RemoveButton
        const char* table;
    } tables[] = {
        {dalton.get(), "gases", "pressuresTableView"},
        {equilibrium.get(), "reactants", "reactantsTableView"},
        {equilibrium.get(), "products", "productsTableView"},
        {fractions.get(), "entries", "entriesTableView"},
    };
    for (const auto& each : tables) {
        SCOPED_TRACE(each.buttons);
        auto* view = control<VKTableView>(*each.tool, QString::fromLatin1(each.table));
        ASSERT_TRUE(view && view->model());
        // The count is taken per table, so the new row's index equals rows whatever the table held
        // before.
        const int rows = view->model()->rowCount();
        ASSERT_TRUE(tool_driver::press(*each.tool, QString::fromLatin1(each.buttons) + QStringLiteral("AddButton")));
        ASSERT_EQ(view->model()->rowCount(), rows + 1);
        // Remove works on the selection, so the added row is selected explicitly instead of
        // relying on what the add button leaves selected.
        view->selectRow(rows);
        ASSERT_TRUE(tool_driver::press(*each.tool, QString::fromLatin1(each.buttons) + QStringLiteral("RemoveButton")));
        EXPECT_EQ(view->model()->rowCount(), rows);
    }
}

// ---- Entering rows

TEST(TableEntry, ANewRowsNameIsReadyForTyping)
{
    const auto tool = equilibriumTool();
    tool->reactantsTableView()->setFocus();
    QTest::keyClick(tool->reactantsTableView(), Qt::Key_Space);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    // The default name comes up selected, so typing replaces it and the row is not called
    // "UntitledN2O4".
    EXPECT_EQ(editor->selectedText(), "Untitled");
    QTest::keyClicks(editor, QStringLiteral("N2O4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(names(*tool->reactantsTableView()), QStringList{"N2O4"});
    EXPECT_EQ(tool->productsArrayController()->rowCount(), 0) << "only the asking table's list grows";
}

// Return in a cell's editor ends the edit and nothing more: the table's own Return, which
// calculates, is for the table itself, and would work on the entries before the edit.
TEST(TableEntry, ReturnInACellsEditorOnlyEndsTheEdit)
{
    const auto tool = equilibriumTool();
    VKTableView& reactants = *tool->reactantsTableView();
    const int beeps = platform::beepCount();
    addRow(reactants, QStringLiteral("A"));  // a concentration of 0 gives no quotient: a calculation would sound the alert
    EXPECT_EQ(names(reactants), QStringList{"A"});
    EXPECT_EQ(platform::beepCount(), beeps) << "no calculation ran";
    EXPECT_EQ(tool->statusText(), QString());
    // The same key, now sent to the table itself, proves that a calculation on this row would have
    // been heard above.
    QTest::keyClick(&reactants, Qt::Key_Return);
    EXPECT_GT(platform::beepCount(), beeps) << "Return in the table calculates";
}

TEST(TableEntry, NumberCellsTakeExpressionsAndRefuseNegatives)
{
    const auto tool = equilibriumTool();
    VKTableView& reactants = *tool->reactantsTableView();
    // Both cells are typed as expressions: 0.25*2 and 1/2 are each worked out to 0.5 before they
    // are stored.
    addFilledRow(reactants, QStringLiteral("A"), {QStringLiteral("0.25*2"), QStringLiteral("1/2")});
    ASSERT_EQ(tool->reactantsArrayController()->rowCount(), 1);
    const QXEntry& entry = *tool->reactantsArrayController()->arrangedObjects().first();
    EXPECT_EQ(entry.doubleForKey(QXEquilibriumToolConcentrationValueKey), 0.5);
    EXPECT_EQ(entry.doubleForKey(QXEquilibriumToolCoefficientValueKey), 0.5) << "a coefficient counts as typed";
    const QModelIndex coefficient = reactants.model()->index(0, 2);
    // The shown text is made by the cell's delegate, so it is asked directly; the model holds only
    // the number.
    auto* cell = qobject_cast<QStyledItemDelegate*>(reactants.itemDelegateForIndex(coefficient));
    ASSERT_TRUE(cell);
    EXPECT_NE(cell->displayText(coefficient.data(), QLocale::c()), "0") << "a fraction is not shown whole";
    editCell(reactants, 0, 2, QStringLiteral("2"));
    EXPECT_EQ(cell->displayText(coefficient.data(), QLocale::c()), "2") << "a whole coefficient shows no decimals";

    const int beeps = platform::beepCount();
    editCell(reactants, 0, 1, QStringLiteral("-3"));
    // A refused entry keeps its editor open after Return. Taking the focus away ends the edit,
    // after which the stored 0.5 from above must still be there.
    QApplication::focusWidget()->clearFocus();
    QApplication::processEvents();
    EXPECT_GT(platform::beepCount(), beeps);
    EXPECT_EQ(entry.doubleForKey(QXEquilibriumToolConcentrationValueKey), 0.5) << "the refused entry changed nothing";
}

// Renaming a row so that it sorts elsewhere keeps the row where the user works in it: the next
// cell, reached with Tab or by double-clicking the cell beside the name, belongs to the renamed
// row, and what is typed there changes that row only. The list sorts once the table is left.
TEST(TableEntry, TheRenamedRowStaysWhereTheUserGoesOnInIt)
{
    struct MoveOn {
        const char* how;
        // The callback gets the table, the open editor and the name cell's index, because Tab goes
        // to the editor while the mouse clicks go to the viewport.
        std::function<void(VKTableView&, QLineEdit&, const QModelIndex&)> toCellBeside;
    };
    const MoveOn moves[] = {
        {"Tab", [](VKTableView&, QLineEdit& editor, const QModelIndex&) { QTest::keyClick(&editor, Qt::Key_Tab); }},
        {"double click",
         [](VKTableView& table, QLineEdit&, const QModelIndex& name) {
             // The place is worked out at the moment of clicking, from the column beside the name
             // in the same row.
             const QPoint beside = table.visualRect(name.siblingAtColumn(1)).center();
             // A real double click reaches the widget as a click followed by a double click. The
             // first click already takes the focus from the name's editor, so both are played.
             QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, beside);
             QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, beside);
         }},
    };
    for (const MoveOn& move : moves) {
        SCOPED_TRACE(move.how);
        const auto tool = equilibriumTool();
        VKTableView& reactants = *tool->reactantsTableView();
        // The letter sets the concentration: 'B' - 'A' is 1, C gets 2 and D gets 3. A value that
        // lands in the wrong row can so be traced to it.
        for (const char* name : {"B", "C", "D"})
            addFilledRow(reactants, QString::fromLatin1(name), {QString::number(name[0] - 'A'), QStringLiteral("1")});
        ASSERT_EQ(names(reactants), (QStringList{"B", "C", "D"}));

        // B becomes Z, which sorts last.
        const QModelIndex name = reactants.model()->index(0, 0);
        reactants.setFocus();
        reactants.setCurrentIndex(name);
        reactants.edit(name);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Z"));
        // Return is not pressed: moving on to the next cell is itself what commits the name.
        move.toCellBeside(reactants, *editor, name);
        QApplication::processEvents();
        // The focus widget is fetched again, since the editor of the name cell is finished and
        // another one is open.
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor) << "the cell beside is being edited";
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("9"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();

        // Keyed by name, so the comparison does not depend on the order of the rows.
        std::map<QString, double> concentrations;
        for (const QXEntryPointer& entry : tool->reactantsArrayController()->arrangedObjects())
            concentrations[entry->valueForKey(QXEquilibriumToolSubstanceNameKey).toString()]
                = entry->doubleForKey(QXEquilibriumToolConcentrationValueKey);
        // Had the list sorted as soon as the name was committed, C would have moved up to row 0
        // and could have received the 9 meant for Z.
        EXPECT_EQ(concentrations, (std::map<QString, double>{{"Z", 9}, {"C", 2}, {"D", 3}}));

        table_driver::leaveTable(reactants);
        EXPECT_EQ(names(reactants), (QStringList{"C", "D", "Z"})) << "the list sorts once the table is left";
    }
}

// A refused cell says why in the status line while its editor is open, as a refused field does.
TEST(TableEntry, ARefusedCellSaysWhyInTheStatusText)
{
    const auto tool = daltonsLawTool();
    VKTableView& pressures = *tool->pressuresTableView();
    addRow(pressures, QStringLiteral("N2"));
    // The open bracket makes the expression unreadable, so the cell must refuse it on Return.
    editCell(pressures, 0, 1, QStringLiteral("2*(3"));
    auto* editor = qobject_cast<QXExpressionTextField*>(QApplication::focusWidget());
    ASSERT_TRUE(editor) << "Return on a refused entry keeps the editor open";
    ASSERT_TRUE(editor->isRefused());
    // The column's title comes before the reason, so the user can tell which cell is meant.
    EXPECT_EQ(tool->statusText(), "Partial Pressure: " + editor->refusalReason());

    QTest::keyClick(editor, Qt::Key_Escape);
    // Item views dispose of editors with deleteLater. Sending the deferred deletions here makes
    // the editor go now, before the status text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tool->statusText(), QString()) << "the reason goes with the editor";
}

TEST(TableEntry, DeletingWithNothingSelectedSoundsTheAlert)
{
    const auto tool = daltonsLawTool();
    VKTableView& gases = *tool->pressuresTableView();
    addRow(gases, QStringLiteral("Argon"));
    // A new row comes selected, so the selection has to be emptied to reach the case under test.
    tool->pressuresArrayController()->setSelectionIndexes({});
    const int beeps = platform::beepCount();
    QTest::keyClick(&gases, Qt::Key_Delete);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    tool->pressuresArrayController()->setSelectionIndexes({0});
    // Backspace removes the selected row just as Delete does.
    QTest::keyClick(&gases, Qt::Key_Backspace);
    EXPECT_EQ(tool->pressuresArrayController()->rowCount(), 0);
}

// ---- Dalton's law

struct Gas {
    const char* name;
    double value;
    const char* scale;
};

// The gases to enter, the unit picked for the result and the total expected in that unit.
struct DaltonCase {
    const char* name;
    std::vector<Gas> gases;
    const char* resultScale;
    double total;
};

class DaltonsLaw : public ::testing::TestWithParam<DaltonCase> {};

// Rows go in through the cell editors and the result comes back from its field, so the unit
// indexes, the conversion and the sum are covered together. The unit is picked before the button
// is pressed, so the total is worked out in it from the start.
TEST_P(DaltonsLaw, AddsEachGasInItsOwnScale)
{
    const auto tool = daltonsLawTool();
    for (const Gas& gas : GetParam().gases) {
        addFilledRow(*tool->pressuresTableView(), QString::fromLatin1(gas.name),
                     {gas.value, scaleIndex(pressure, QString::fromLatin1(gas.scale))});
    }
    auto* menu = control<QXScalePopUpButton>(*tool, QStringLiteral("pressureMenu"));
    ASSERT_TRUE(tool_driver::pick(*menu, QString::fromLatin1(GetParam().resultScale)));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
    EXPECT_TRUE(sameValue(GetParam().total, shownValue(*tool, "resultField")));
}

// An empty table gives a total of 0 and no refusal. In MixedScales 760 torr is 1 atmosphere and
// 101.325 kilopascals is another, which makes 2; adding the figures as typed would give 861.325.
INSTANTIATE_TEST_SUITE_P(
    Mixtures, DaltonsLaw,
    ::testing::Values(DaltonCase{"NoGases", {}, "atmospheres", 0.0},
                      DaltonCase{"SameScale", {{"Nitrogen", 70, "kilopascals"}, {"Oxygen", 30, "kilopascals"}}, "kilopascals", 100.0},
                      DaltonCase{"OtherScale", {{"Air", 1, "atmospheres"}}, "kilopascals", 101.325},
                      DaltonCase{"MixedScales", {{"Argon", 760, "torr"}, {"Neon", 101.325, "kilopascals"}}, "atmospheres", 2.0}),
    [](const auto& row) { return std::string(row.param.name); });

// The total follows its unit pop-up and clears when the rows change: it never shows a number the
// rows on screen did not produce, nor one in a unit it was not worked out for.
TEST(DaltonsLaw, TheTotalFollowsItsUnitAndItsRows)
{
    const auto tool = daltonsLawTool();
    auto* result = control<QXExpressionTextField>(*tool, QStringLiteral("resultField"));
    EXPECT_FALSE(result->hasValue()) << "nothing worked out yet";
    addFilledRow(*tool->pressuresTableView(), QStringLiteral("Air"), {1.0, scaleIndex(pressure, "atmospheres")});
    auto* menu = control<QXScalePopUpButton>(*tool, QStringLiteral("pressureMenu"));
    ASSERT_TRUE(tool_driver::pick(*menu, QStringLiteral("atmospheres")));
    EXPECT_FALSE(result->hasValue()) << "a unit alone works nothing out";
    tool->calculate(nullptr);
    EXPECT_EQ(shownValue(*tool, "resultField"), 1.0);
    // Nothing is calculated again here: the shown total of 1 atmosphere is converted to 101325
    // pascals by the pop-up alone.
    ASSERT_TRUE(tool_driver::pick(*menu, QStringLiteral("pascals")));
    EXPECT_NEAR(shownValue(*tool, "resultField"), 101325.0, 1e-6);

    // The edited row invalidates the total, even though its unit in the pop-up is unchanged.
    editCell(*tool->pressuresTableView(), 0, 1, 2.0);
    EXPECT_FALSE(result->hasValue());
    // A field without a value shows a dash, so it cannot be mistaken for a total of 0.
    EXPECT_EQ(result->text(), "\u2014");
    tool->calculate(nullptr);
    // The edited row counts 2 atmospheres, and the result stays in the pascals picked earlier.
    EXPECT_NEAR(shownValue(*tool, "resultField"), 2 * 101325.0, 1e-6);
}

// ---- Equilibrium

TEST(Equilibrium, ShowsTheQuotientAndTheVerdictInTheUsersLanguage)
{
    const auto tool = equilibriumTool();
    auto* verdict = control<QLabel>(*tool, QStringLiteral("favorTextField"));
    // Nothing listed: no reaction, no verdict.
    tool->calculate(nullptr);
    EXPECT_FALSE(control<QXExpressionTextField>(*tool, QStringLiteral("equilibriumTextField"))->hasValue());
    EXPECT_TRUE(verdict->text().isEmpty());
    EXPECT_FALSE(tool->statusText().isEmpty());

    // Each row is a concentration and a coefficient, so the quotient is 2¹ / 2¹ = 1, the one value
    // that favours neither side.
    addFilledRow(*tool->reactantsTableView(), QStringLiteral("A"), {2, 1});
    addFilledRow(*tool->productsTableView(), QStringLiteral("B"), {2, 1});
    tool->calculate(nullptr);
    EXPECT_EQ(shownValue(*tool, "equilibriumTextField"), 1.0);
    EXPECT_EQ(verdict->text(), "Neither side is favoured (K = 1).");
    EXPECT_TRUE(tool->statusText().isEmpty());

    editCell(*tool->reactantsTableView(), 0, 1, 0.5);
    EXPECT_TRUE(verdict->text().isEmpty()) << "no verdict beside changed entries";
    editCell(*tool->productsTableView(), 0, 1, 3);
    editCell(*tool->productsTableView(), 0, 2, 2);
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
    // Products over reactants, each raised to its coefficient: 3² / 0.5¹ = 18.
    EXPECT_EQ(shownValue(*tool, "equilibriumTextField"), 18.0);
    EXPECT_EQ(verdict->text(), "Products are favoured.");

    // With 0 on both sides the quotient is 0 / 0, so neither the 18 from before nor its verdict
    // may remain.
    editCell(*tool->productsTableView(), 0, 1, 0);
    editCell(*tool->reactantsTableView(), 0, 1, 0);
    tool->calculate(nullptr);
    EXPECT_FALSE(control<QXExpressionTextField>(*tool, QStringLiteral("equilibriumTextField"))->hasValue());
    EXPECT_TRUE(verdict->text().isEmpty());
}

// The quotient is worked out in decimals from the concentrations as typed, and shown rounded half
// away from zero; one without a value is not shown, and the status text names the 0 behind it.
struct QuotientShownCase {
    const char* name;
    // The values are variants so that a coefficient can be given as text, such as "1/2", and go
    // through the cell's own reading of expressions.
    std::vector<std::pair<const char*, QVariantList>> reactants, products;
    // The field's text, not its number, because the rounding on screen is what is tested.
    const char* shown;
    const char* verdict;
    const char* status;
};

class QuotientShown : public ::testing::TestWithParam<QuotientShownCase> {
protected:
    // The format must be finer than usual: with 4, the value 0.78125 appears as 0.7813, so its
    // last digit decides the rounding.
    void SetUp() override { QXExpressionFormatter::sharedInstance().updateFormat(4); }
    // The formatter is shared with the other tests. GoogleTest runs TearDown even after a failed
    // assertion, so the setting does not leak.
    void TearDown() override { QXExpressionFormatter::sharedInstance().updateFormat(1); }
};

TEST_P(QuotientShown, InItsFieldWithItsVerdict)
{
    const QuotientShownCase& c = GetParam();
    const auto tool = equilibriumTool();
    for (const auto& [name, values] : c.reactants)
        addFilledRow(*tool->reactantsTableView(), QString::fromUtf8(name), values);
    for (const auto& [name, values] : c.products)
        addFilledRow(*tool->productsTableView(), QString::fromUtf8(name), values);
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
    // Field, verdict and status are checked together, as a quotient that cannot be shown must come
    // with an empty verdict and a reason.
    EXPECT_EQ(control<QXExpressionTextField>(*tool, QStringLiteral("equilibriumTextField"))->text(),
              QString::fromUtf8(c.shown));
    EXPECT_EQ(control<QLabel>(*tool, QStringLiteral("favorTextField"))->text(), QString::fromUtf8(c.verdict));
    EXPECT_EQ(tool->statusText(), QString::fromUtf8(c.status));
}

// In the first case 0.2² = 0.04 stands over 1 · 0.512 · 0.1 = 0.0512, which gives 0.78125; a value
// just below it would be shown as 0.7812. A 0 among the reactants alone makes the quotient
// infinite, and the status names that substance. A 0 on both sides leaves it undefined, and both
// are named.
INSTANTIATE_TEST_SUITE_P(
    Equilibrium, QuotientShown,
    ::testing::Values(
        // 0.2² / (1.0 · 0.8³ · 0.01^½) is 0.78125 exactly; in doubles 0.78124999999999989.
        QuotientShownCase{"ExactHalfRoundsUp",
                          {{"A", {1.0, 1}}, {"B", {0.8, 3}}, {"C", {0.01, QStringLiteral("1/2")}}},
                          {{"D", {0.2, 2}}},
                          "0.7813",
                          "Reactants are favoured.",
                          ""},
        QuotientShownCase{"NoReactantLeft",
                          {{"N2", {0.0, 1}}, {"H2", {0.5, 3}}},
                          {{"NH3", {0.1, 2}}},
                          "\u2014",
                          "",
                          "Equilibrium expression Q is infinite: [N2] is 0."},
        QuotientShownCase{"NothingOnEitherSide",
                          {{"A", {0.0, 1}}},
                          {{"B", {0.0, 1}}},
                          "\u2014",
                          "",
                          "Equilibrium expression Q is undefined: [A] and [B] are 0."}),
    [](const auto& row) { return std::string(row.param.name); });

// SO2 + ½ O2 ⇌ SO3 at 0.1, 0.04 and 0.5 mol/L: K = 0.5 / (0.1 · 0.04^½) = 25.
void fillSulfurTrioxide(QXEquilibriumTool& tool, const QString& oxygenCoefficient)
{
    addFilledRow(*tool.reactantsTableView(), QStringLiteral("SO2"), {0.1, 1});
    addFilledRow(*tool.reactantsTableView(), QStringLiteral("O2"), {0.04, oxygenCoefficient});
    addFilledRow(*tool.productsTableView(), QStringLiteral("SO3"), {0.5, 1});
}

TEST(Equilibrium, AHalfCoefficientCountsAsHalf)
{
    const auto tool = equilibriumTool();
    fillSulfurTrioxide(*tool, QStringLiteral("1/2"));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
    // Had the ½ been cut to 0 or rounded to 1, the quotient would be 0.5 / 0.1 = 5 or 0.5 / (0.1 ·
    // 0.04) = 125.
    EXPECT_TRUE(sameValue(25.0, shownValue(*tool, "equilibriumTextField")));
    EXPECT_EQ(control<QLabel>(*tool, QStringLiteral("favorTextField"))->text(), "Products are favoured.");
}

TEST(Equilibrium, AKnownConstantIsComparedWithTheQuotient)
{
    const auto tool = equilibriumTool();
    fillSulfurTrioxide(*tool, QStringLiteral("0.5"));
    auto* constant = control<QXExpressionTextField>(*tool, QStringLiteral("equilibriumConstantField"));
    auto* verdict = control<QLabel>(*tool, QStringLiteral("favorTextField"));
    // The quotient stays at 25 throughout and only the constant changes. A constant of 100 is
    // above it, 5 below and 25 equal. An empty field or a 0 counts as no known constant, so the
    // verdict falls back on comparing the quotient with 1.
    const struct {
        const char* constant;
        const char* verdict;
    } cases[] = {
        {"100", "Q < K: the reaction proceeds toward the products"},
        {"5", "Q > K: toward the reactants"},
        {"25", "Q = K: at equilibrium"},
        {"", "Products are favoured."},
        {"0", "Products are favoured."},
    };
    for (const auto& c : cases) {
        // The cases share one tool, so each also shows that the verdict of the case before it is
        // replaced.
        tool_driver::type(*constant, QString::fromLatin1(c.constant));
        ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
        EXPECT_EQ(verdict->text(), QString::fromUtf8(c.verdict)) << c.constant;
    }
}

TEST(Equilibrium, ACoefficientOfZeroIsRefused)
{
    const auto tool = equilibriumTool();
    // With an exponent of 0 the factor of O2 would be 1 and the substance would drop out of the
    // quotient unnoticed, so the calculation has to sound the alert.
    fillSulfurTrioxide(*tool, QStringLiteral("0"));
    auto* verdict = control<QLabel>(*tool, QStringLiteral("favorTextField"));
    const int beeps = platform::beepCount();
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
    EXPECT_GT(platform::beepCount(), beeps);
    EXPECT_NE(verdict->text(), "Neither side is favoured (K = 1).") << "a 0 coefficient does not count as 1";
}

// ---- Mole fractions

struct Solute {
    const char* name;
    double quantity;
    const char* scale;
    double molarMass;
};

// Collects name and share in the order of the result list, so order and values can be checked in
// one pass. The shares are percentages, 100 for a single solute. An empty vector means that no
// shares are listed.
std::vector<std::pair<QString, double>> shares(const QXMoleFractionsTool& tool)
{
    std::vector<std::pair<QString, double>> result;
    for (const QXEntryPointer& entry : tool.resultsArrayController()->arrangedObjects())
        result.emplace_back(entry->stringForKey(QXMoleFractionsToolSoluteNameKey),
                            entry->doubleForKey(QXMoleFractionsToolFractionalPartKey));
    return result;
}

// The three values fill the columns after the name: quantity, unit index and molar mass. Names
// must differ within the table, because addFilledRow finds its row by name.
void addSolutes(QXMoleFractionsTool& tool, const std::vector<Solute>& solutes)
{
    for (const Solute& solute : solutes) {
        addFilledRow(*tool.entriesTableView(), QString::fromLatin1(solute.name),
                     {solute.quantity, scaleIndex(massMoles, QString::fromLatin1(solute.scale)), solute.molarMass});
    }
}

TEST(MoleFractions, SharesAreListedInTheOrderOfTheRows)
{
    const auto tool = moleFractionsTool();
    // 18 g of a substance of 18 g/mol is 1 mol, against 2 mol of the other.
    addSolutes(*tool, {{"water", 18, "grams", 18}, {"ethanol", 2000, "millimoles", 0}, {"Ethanol", 0, "moles", 0}});
    // Sorted by name, then as the user arranged them: water dragged to the top.
    VKTableView& entries = *tool->entriesTableView();
    // The first pass reads the rows sorted by name, the second after the drag. Water is row 2
    // until then, and the line above row 0 makes it the first.
    for (const QStringList& names : {QStringList{"Ethanol", "ethanol", "water"}, QStringList{"water", "Ethanol", "ethanol"}}) {
        if (names.front() == "water") {
            ASSERT_TRUE(table_driver::dragRows(entries, {2}, entries, table_driver::lineAbove(entries, 0)));
        }
        ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
        QStringList listedNames;
        for (const auto& [name, share] : shares(*tool)) {
            listedNames << name;
            // The amounts are 1, 2 and 0 mol, 3 in all, so the shares are a third, two thirds and
            // nothing, whichever order the rows are in.
            EXPECT_DOUBLE_EQ(share, name == "water" ? 100.0 / 3.0 : name == "ethanol" ? 200.0 / 3.0 : 0.0) << name.toStdString();
        }
        EXPECT_EQ(listedNames, names);
        EXPECT_EQ(table_driver::names(entries), names) << "beside the rows they answer";
    }

    // A row edited: its name, quantity or unit. The shares go at once.
    const int millimoles = scaleIndex(massMoles, QStringLiteral("millimoles"));
    // The button is pressed again before each edit, because the previous edit has removed the
    // shares and an empty list could not show a clearing. Columns 0, 1 and 2 are name, quantity
    // and unit.
    for (const auto& [column, value] : {std::pair{0, QVariant(QStringLiteral("steam"))}, std::pair{1, QVariant(36.0)},
                                        std::pair{2, QVariant(millimoles)}}) {
        ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
        ASSERT_FALSE(shares(*tool).empty());
        editCell(entries, 0, column, value);
        EXPECT_TRUE(shares(*tool).empty()) << "column " << column;
    }

    // Entries change: the shares of the old entries go at once.
    tool->entriesArrayController()->setSelectionIndexes({0, 1, 2});
    QTest::keyClick(tool->entriesTableView(), Qt::Key_Delete);
    EXPECT_TRUE(shares(*tool).empty());
    tool->calculate(nullptr);
    EXPECT_TRUE(shares(*tool).empty());
}

// Shares of nothing are no numbers: none is listed, and the rows of 0 are named.
TEST(MoleFractions, AmountsOfZeroGiveNoShares)
{
    const auto tool = moleFractionsTool();
    // Neon has a molar mass, so its 0 grams can be converted, but they still come to 0 mol. The
    // total is 0, and dividing by it gives no share for either row.
    addSolutes(*tool, {{"argon", 0, "moles", 0}, {"neon", 0, "grams", 20.18}});
    const int beeps = platform::beepCount();
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateButton")));
    EXPECT_GT(platform::beepCount(), beeps);
    EXPECT_TRUE(shares(*tool).empty());
    const QString reason =
        QStringLiteral("Each mole fraction is undefined: the amount of \u201cargon\u201d and the amount of \u201cneon\u201d are 0.");
    EXPECT_EQ(tool->statusText(), reason);
    // The reason stands in two places, the status text and the label in the form, and both must
    // carry the same sentence.
    EXPECT_EQ(control<QLabel>(*tool, QStringLiteral("messageField"))->text(), reason);
}

TEST(MoleFractions, AMassWithoutMolarMassIsNamedAndCalculatesNothing)
{
    const auto tool = moleFractionsTool();
    // A single solute is the whole mixture, so its share is 100 whatever the amount. Its missing
    // molar mass does not matter, since 5 moles need no conversion.
    addSolutes(*tool, {{"salt", 5, "moles", 0}});
    tool->calculate(nullptr);
    ASSERT_EQ(shares(*tool).size(), 1u);
    EXPECT_EQ(shares(*tool)[0].second, 100.0);

    // Grams cannot be turned into moles without a molar mass, so this one row must stop the whole
    // calculation, salt included.
    addSolutes(*tool, {{"sugar", 10, "grams", 0}});
    const int beeps = platform::beepCount();
    tool->calculate(nullptr);
    // Exactly one alert is expected, not one for each row.
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_TRUE(shares(*tool).empty()) << "no shares from the earlier rows";
    EXPECT_TRUE(tool->statusText().contains(QStringLiteral("\u201csugar\u201d")));
    auto* message = control<QLabel>(*tool, QStringLiteral("messageField"));
    EXPECT_TRUE(message->text().contains(QStringLiteral("\u201csugar\u201d"))) << message->text().toStdString();

    // Sugar sorts after salt and is therefore row 1; column 3 is the molar mass. With it the 10
    // grams become an amount and the calculation can go through.
    editCell(*tool->entriesTableView(), 1, 3, 342.3);
    tool->calculate(nullptr);
    EXPECT_EQ(shares(*tool).size(), 2u);
    // A successful calculation has to take the old complaint away, or it would stand beside valid
    // shares.
    EXPECT_TRUE(message->text().isEmpty());
}

// The message reads on a light window and on a dark one, switched while the tool is open: some
// of its text's pixels reach a contrast of 4.5 against the window.
TEST(MoleFractions, TheMessageReadsOnLightAndDarkWindows)
{
    const auto tool = moleFractionsTool();
    // Grams without a molar mass are the simplest way to bring the message up.
    addSolutes(*tool, {{"sugar", 10, "grams", 0}});
    tool->calculate(nullptr);
    auto* message = control<QLabel>(*tool, QStringLiteral("messageField"));
    ASSERT_TRUE(message && !message->text().isEmpty());
    const auto rgb = [](const QColor& c) { return QXRgbColor{c.redF(), c.greenF(), c.blueF(), 1.0}; };
    // Each pair is a window colour with its text colour, first dark on light, then light on dark.
    // The tool stays open between them, so a colour chosen once at the start for the light window
    // would fail on the second pass.
    for (const auto& [window, text] : {std::pair{QColor(0xef, 0xef, 0xef), QColor(Qt::black)},
                                       std::pair{QColor(0x2a, 0x2e, 0x32), QColor(0xee, 0xee, 0xee)}}) {
        // The palette is set on the tool's view and reaches the message label by inheritance, as a
        // change of theme would.
        QPalette palette = tool->toolView()->palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        tool->toolView()->setPalette(palette);
        QImage shown(message->size(), QImage::Format_RGB32);
        // Rendering with DrawChildren alone leaves out the window background, so the image has to
        // be filled with the window colour first; otherwise the pixels around the letters would be
        // undefined.
        shown.fill(window);
        message->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // 1 is the lowest contrast there is, that of two equal colours. If no text were drawn,
        // best would stay there and the test would fail.
        double best = 1.0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                best = std::max(best, contrastRatio(rgb(shown.pixelColor(x, y)), rgb(window)));
        // The edges of the letters are blended with the background, so the best pixel is judged
        // and not the average.
        EXPECT_GE(best, QXMinimumTextContrast) << window.name().toStdString();
    }
}

}  // namespace
