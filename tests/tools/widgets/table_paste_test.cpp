// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows pasted into the entry tables from other programs: tab-separated text, as the tables copy
// it and as spreadsheets hand it over (name, value, unit by symbol or name). Text with a row that
// cannot be read pastes nothing and a sheet says which row and why.
#include "table_driver.h"
#include "tool_driver.h"

#include "numbers/expression_formatter.h"
#include "numbers/scale_keys.h"
#include "support/test_support.h"
#include "tables/tool_entries.h"
#include "tools/widgets/table_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using table_driver::createTool;
using table_driver::names;
using table_driver::scaleIndex;

namespace {

// Puts text or raw rows on the clipboard, pastes them with the keyboard, and compares the values
// in the model with those expected. Every refusal is checked from two sides: the row count stays
// as it was, and a message box found by its object name under the table's window gives the reason.
// Further tests take the table's own copy as the input of a paste, under the point format and a
// German one, and work the context menu from inside its own event loop. The number format is
// shared by the whole process, so the test that changes it also sets it back.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

const QString pressure = QString::fromLatin1(QXScalePressureKey);
const QString massMoles = QString::fromLatin1(QXScaleMassMolesKey);

// Replaces the whole clipboard content, so rows in the tables' own format from an earlier copy are
// gone and a paste has just the text to go by. The clipboard takes ownership of data.
void putTextOnTheClipboard(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

// Pastes with the keyboard into the focused table.
void pasteInto(VKTableView& table)
{
    // The key sequence is handled by the table, which has to be the focused widget as it is for a
    // user.
    table.setFocus();
    QTest::keySequence(&table, QKeySequence::Paste);
    QApplication::processEvents();
}

// Gives nullptr when no sheet exists, which the tests use as the sign of a paste without
// complaints. The search covers the table's whole window, as the sheet is not a child of the table
// itself.
QMessageBox* problemsSheet(const QWidget& view)
{
    return view.window()->findChild<QMessageBox*>(QStringLiteral("pasteProblemsSheet"));
}

// The values of a row, column by column, as the model holds them.
QVariantList row(const VKTableView& table, int number)
{
    QVariantList values;
    // EditRole yields the stored value, for instance the index of a unit, where the display text
    // would depend on the number format.
    for (int column = 0; column < table.model()->columnCount(); ++column)
        values.append(table.model()->index(number, column).data(Qt::EditRole));
    return values;
}

TEST(PasteText, SpreadsheetRowsWithUnitsBySymbolOrNameAndAHeadingLine)
{
    auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    ASSERT_TRUE(tool);
    VKTableView& table = *tool->pressuresTableView();
    // Each line adds one difficulty: a heading, a unit by symbol, a quoted name with empty cells
    // after the unit, a blank line, a unit written as the table shows it with name and symbol, and
    // an expression without a unit. Heading and blank line give no row, so six lines make four
    // rows.
    putTextOnTheClipboard(QStringLiteral("Gas\tPartial Pressure\tUnit\r\n"
                                         "N2\t78.1\tkPa\r\n"
                                         "\"O2\"\t20.9\tkilopascals\t\t\r\n"
                                         "\r\n"
                                         "Ar\t9.3e-3\tatmospheres (atm)\r\n"
                                         "CO2\t0.04*1\r\n"));
    pasteInto(table);
    EXPECT_FALSE(problemsSheet(table));
    // Name order would be Ar, CO2, N2, O2, so this also shows that a paste does not sort at once.
    EXPECT_EQ(names(table), (QStringList{"N2", "O2", "Ar", "CO2"})) << "in the order pasted";
    const int kilopascals = scaleIndex(pressure, QStringLiteral("kilopascals"));
    EXPECT_EQ(row(table, 0), (QVariantList{"N2", 78.1, quint64(kilopascals)}));
    EXPECT_EQ(row(table, 1), (QVariantList{"O2", 20.9, quint64(kilopascals)}));
    EXPECT_EQ(row(table, 2), (QVariantList{"Ar", 9.3e-3, quint64(scaleIndex(pressure, QStringLiteral("atmospheres")))}));
    // Only the value is compared: 0.04*1 is worked out on the way in.
    EXPECT_EQ(row(table, 3).at(1).toDouble(), 0.04) << "a missing unit is the row's default";
}

// A spreadsheet's column of figures fills the value column; each row keeps the default name.
TEST(PasteText, AColumnOfNumbersFillsTheValueColumn)
{
    auto dalton = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    // The base class is enough here, since tableView(0) reaches the first table without naming it.
    auto equilibrium = createTool<QXEntryTableTool>("QXEquilibriumTool", "EquilibriumTool");
    ASSERT_TRUE(dalton && equilibrium);
    // The blank third line gives no row, so the last figure, 9.3e-1, is found in row 2 as 0.93.
    putTextOnTheClipboard(QStringLiteral("78.1\r\n20.9\r\n\r\n9.3e-1\r\n"));
    VKTableView& pressures = *dalton->pressuresTableView();
    pasteInto(pressures);
    EXPECT_FALSE(problemsSheet(pressures));
    EXPECT_EQ(names(pressures), (QStringList{"Untitled", "Untitled", "Untitled"}));
    EXPECT_EQ(row(pressures, 0).at(1).toDouble(), 78.1);
    EXPECT_EQ(row(pressures, 2).at(1).toDouble(), 0.93);

    VKTableView& concentrations = *equilibrium->tableView(0);
    // The same clipboard goes into a table with other columns. The figure still lands in column 1,
    // although a coefficient and not a unit follows it here.
    pasteInto(concentrations);
    EXPECT_EQ(row(concentrations, 1), (QVariantList{"Untitled", 20.9, 1.0})) << "the coefficient keeps its default";
}

TEST(PasteText, TheTablesOwnCopyPastesBackAsTheSameRows)
{
    auto from = createTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
    // A second tool receives the rows, so the comparison at the end sets pasted rows against the
    // untouched originals.
    auto into = createTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
    ASSERT_TRUE(from && into);
    VKTableView& source = *from->entriesTableView();
    table_driver::addFilledRow(source, QStringLiteral("water"), {36.0, scaleIndex(massMoles, "grams"), 18.015});
    // This is the double that 0.1 + 0.2 gives. It needs 17 significant digits, so a copy that
    // wrote the rounded figure 0.3 would come back as another number.
    table_driver::addFilledRow(source, QStringLiteral("salt"), {0.30000000000000004, scaleIndex(massMoles, "moles"), 0.0});
    // No selection means that copy takes both rows, not just the one added last.
    source.clearSelection();
    source.copy();
    // Only the text reaches another program.
    putTextOnTheClipboard(QApplication::clipboard()->mimeData()->text());
    pasteInto(*into->entriesTableView());
    ASSERT_EQ(into->entriesTableView()->model()->rowCount(), 2);
    for (int number = 0; number < 2; ++number)
        EXPECT_EQ(row(*into->entriesTableView(), number), row(source, number));
}

// Under a German locale a copied number carries the decimal comma the cells show, and a pasted
// one may be written with either mark, but not with a "." that may group thousands.
TEST(PasteText, AGermanLocalesCopyHasTheCommaAndAPasteTakesEitherMark)
{
    // The formatter must be switched before the tool is made and filled, so that cells, copy and
    // paste all work with the decimal comma.
    QXExpressionFormatter::sharedInstance().setNumberFormat(QXNumberFormat::forLocale(QLocale(QLocale::German, QLocale::Germany)));
    auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    ASSERT_TRUE(tool);
    VKTableView& table = *tool->pressuresTableView();
    // The value goes in through the cell editor as 21.25, with a point, although the locale writes
    // a comma. The copy below must turn it into 21,25.
    table_driver::addFilledRow(table, QStringLiteral("O2"), {21.25, scaleIndex(pressure, "kilopascals")});
    table.clearSelection();
    table.copy();
    const QString copied = QApplication::clipboard()->mimeData()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("O2\t21,25\t"))) << copied.toStdString();

    // The copied text ends with a newline, so the two added rows start on lines of their own.
    // Three pasted rows and the original make the four expected below.
    putTextOnTheClipboard(copied + QStringLiteral("N2\t78.1\tkPa\nAr\t9,3e-3\tkPa\n"));
    pasteInto(table);
    EXPECT_FALSE(problemsSheet(table));
    ASSERT_EQ(table.model()->rowCount(), 4);
    // Row 1 is the table's own copy come back, and must equal the original in value and unit.
    EXPECT_EQ(row(table, 1), row(table, 0));
    EXPECT_EQ(row(table, 2).at(1).toDouble(), 78.1);
    EXPECT_EQ(row(table, 3).at(1).toDouble(), 9.3e-3);

    // With three digits after it, the point could group thousands or mark decimals: 1000 or 1. The
    // figure 78.1 above had a single digit there and so could be read in one way only.
    putTextOnTheClipboard(QStringLiteral("Ne\t1.000\tkPa"));
    pasteInto(table);
    QMessageBox* sheet = problemsSheet(table);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->informativeText().contains(QStringLiteral("1.000 is ambiguous (write 1000 or 1,000)")))
        << sheet->informativeText().toStdString();
    sheet->close();
    // The count of four from before shows that the ambiguous row was not added.
    EXPECT_EQ(table.model()->rowCount(), 4);
    // The formatter outlives this test, and the tests after it expect the point.
    QXExpressionFormatter::sharedInstance().setNumberFormat(QXNumberFormat::point());
}

// One text that must be refused. problem is a part of the sheet's message in UTF-8, so a case can
// fix the line number, the reason or both.
struct UnreadableCase {
    const char* name;
    const char* toolClass;
    const char* nibName;
    const char* text;
    const char* problem;
};

// Adds nothing to the base class; it gives the parameterized test its suite name.
class UnreadableText : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableText, PastesNothingAndNamesTheRow)
{
    const UnreadableCase& c = GetParam();
    // Working through the base class lets one test body serve the tools of all cases, with the
    // first table of each as the target.
    auto tool = createTool<QXEntryTableTool>(c.toolClass, c.nibName);
    ASSERT_TRUE(tool);
    VKTableView& table = *tool->tableView(0);
    putTextOnTheClipboard(QString::fromUtf8(c.text));
    pasteInto(table);
    EXPECT_EQ(table.model()->rowCount(), 0) << "nothing half-pasted";
    QMessageBox* sheet = problemsSheet(table);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->informativeText().contains(QString::fromUtf8(c.problem)))
        << sheet->informativeText().toStdString();
    sheet->close();
}

// Lines are counted from 1. The bad line often follows a good one, as in
// "N2\t78\tkPa\nO2\tabc\tkPa", where the good row must not be pasted either. NamesWithoutValues
// expects both lines in the message, so the check goes on after the first problem. 1/0 has the
// form of an expression but no value, and kPa is a unit but not one of mass or moles. In the last
// case an empty cell between name and unit counts as a missing quantity.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnreadableText,
    ::testing::Values(
        UnreadableCase{"NotANumber", "QXDaltonsLawTool", "DaltonsLawTool", "N2\t78\tkPa\nO2\tabc\tkPa",
                       "Line 2: \u201cabc\u201d is not a number"},
        UnreadableCase{"NegativeNumber", "QXDaltonsLawTool", "DaltonsLawTool", "N2\t-1\tkPa", "Line 1:"},
        UnreadableCase{"UnknownUnit", "QXDaltonsLawTool", "DaltonsLawTool", "N2\t1\tfurlongs",
                       "\u201cfurlongs\u201d is not a unit"},
        UnreadableCase{"TooManyCells", "QXDaltonsLawTool", "DaltonsLawTool", "N2\t1\tkPa\textra",
                       "Line 1 has 4 cells; the table has 3 columns."},
        UnreadableCase{"DivisionByZero", "QXEquilibriumTool", "EquilibriumTool", "A\t0.5\t2\nB\t1/0\t1",
                       "Line 2: \u201c1/0\u201d is not a number for concentration"},
        UnreadableCase{"UnitOfAnotherCategory", "QXMoleFractionsTool", "MoleFractionsTool", "water\t1\tkPa\t18",
                       "\u201ckPa\u201d is not a unit"},
        UnreadableCase{"NamesWithoutValues", "QXDaltonsLawTool", "DaltonsLawTool", "N2\nO2",
                       "Line 1 gives no partial pressure.\nLine 2 gives no partial pressure."},
        UnreadableCase{"ARowWithoutItsValue", "QXMoleFractionsTool", "MoleFractionsTool", "water\t1\tmoles\nsalt\t\tmoles",
                       "Line 2 gives no quantity."}),
    [](const auto& row) { return std::string(row.param.name); });

// A right click offers what the Edit menu does on a focused table, Copy with Headings too.
TEST(PasteText, TheContextMenuCopiesPastesAndSelectsAll)
{
    auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    ASSERT_TRUE(tool);
    VKTableView& table = *tool->pressuresTableView();
    putTextOnTheClipboard(QStringLiteral("N2\t1\nO2\t2\n"));
    // Filled by the timer callback in choose and read after it returns.
    QStringList offered;
    // The menu runs its own loop: the test chooses Paste once it shows.
    const auto choose = [&](const QString& title) {
        // The timer is set before the menu opens and fires inside the menu's loop; code placed
        // after sendEvent would run only once the menu had closed. title is held by value, the
        // rest by reference.
        QTimer::singleShot(0, [&, title] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            offered.clear();
            for (QAction* action : menu->actions())
                offered.append(action->text() + (action->isEnabled() ? "" : " (disabled)"));
            for (QAction* action : menu->actions()) {
                if (action->text() == title && action->isEnabled()) {
                    // Return triggers the active action, so the choice goes through the menu's own
                    // handling and closes it.
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // If the title is missing or disabled the menu is closed here, since otherwise its
            // loop would go on and the test would hang.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), table.viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(table.viewport(), &event);
        QApplication::processEvents();
    };
    choose(QStringLiteral("Paste"));
    // An empty table has nothing to copy or select, so Paste alone is enabled, thanks to the text
    // on the clipboard.
    EXPECT_EQ(offered, (QStringList{"Copy (disabled)", "Copy with Headings (disabled)", "Paste", "Select All (disabled)"}));
    EXPECT_EQ(names(table), (QStringList{"N2", "O2"}));

    choose(QStringLiteral("Select All"));
    EXPECT_EQ(tool->pressuresArrayController()->selectionIndexes(), (QList<int>{0, 1}));
    // The pasted text is removed first, so that what is read below can only have come from Copy.
    putTextOnTheClipboard(QString());
    choose(QStringLiteral("Copy"));
    // Both rows were pasted without a unit, so the copy shows the default, kilopascals, with its
    // symbol.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("N2\t1\tkilopascals (kPa)\nO2\t2\tkilopascals (kPa)\n"));
    choose(QStringLiteral("Copy with Headings"));
    const QString withHeadings = QApplication::clipboard()->text();
    EXPECT_EQ(withHeadings, QStringLiteral("Gas\tPartial Pressure\tUnit\nN2\t1\tkilopascals (kPa)\nO2\t2\tkilopascals (kPa)\n"));

    // Pasted back, the headings are passed over.
    table.clearSelection();
    // The clipboard holds three lines, the heading and two rows, and just two rows are added after
    // the existing ones.
    pasteInto(table);
    EXPECT_EQ(names(table), (QStringList{"N2", "O2", "N2", "O2"}));
}

}  // namespace

// Rows of the table's own type that are no property list the program can read, dropped or
// pasted from elsewhere, change nothing, and the sheet says what is wrong with them.
TEST(UnreadableRows, ADropOrAPasteOfRowsNestedTooDeeplyIsToldInTheSheet)
{
    // Both ways in run through the same checks, with a new tool for each so that no sheet or row
    // carries over.
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "drop" : "paste");
        auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
        ASSERT_TRUE(tool);
        VKTableView& table = *tool->pressuresTableView();
        auto* rows = new QMimeData;
        // The 200000 arrays are opened and never closed, twenty times the depth named in the
        // message. The reader has to stop at its limit of 10000 levels before it meets the missing
        // end tags.
        rows->setData(QXDaltonsLawToolEntryPboardType, "<plist>" + QByteArray("<array>").repeated(200000) + "</plist>");
        // Capturing starts just before the rows are handed over, so messages from building the
        // tool do not count.
        test_support::LogCapture log;
        if (dropped) {
            table.window()->show();
            const QPoint point = table.viewport()->rect().center();
            const Qt::DropActions actions = Qt::CopyAction;
            // The drop is sent straight to the viewport without a source table, as a drag from
            // another program would arrive.
            QDragEnterEvent enter(point, actions, rows, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table.viewport(), &enter);
            QDragMoveEvent move(point, actions, rows, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table.viewport(), &move);
            QDropEvent drop(QPointF(point), actions, rows, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table.viewport(), &drop);
            EXPECT_FALSE(drop.isAccepted());
            // In a drop the mime data stays with the test, which deletes it; in the other branch
            // the clipboard takes it over.
            delete rows;
        } else {
            QApplication::clipboard()->setMimeData(rows);
            pasteInto(table);
        }
        EXPECT_EQ(table.model()->rowCount(), 0);
        QMessageBox* sheet = problemsSheet(table);
        ASSERT_TRUE(sheet);
        // The title names the user's action, while the message below is the same for both.
        EXPECT_EQ(sheet->windowTitle(), dropped ? QStringLiteral("Drop") : QStringLiteral("Paste"));
        EXPECT_EQ(sheet->informativeText(), QStringLiteral("The rows cannot be read: values nest deeper than 10000 levels."));
        // The failure is logged exactly once, even though a drag shows the same data to the table
        // on enter, move and drop.
        EXPECT_EQ(log.messages().filter(QStringLiteral("cannot be read")).size(), 1) << log.messages().join(u'\n').toStdString();
        // The sheet belongs to the tool's window, so it is deleted while the tool still exists.
        delete sheet;
    }
}
