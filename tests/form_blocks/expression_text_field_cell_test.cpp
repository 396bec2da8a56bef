// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/expression_text_field_cell.h"

#include "form_blocks/expression_text_field.h"
#include "numbers/expression_formatter.h"
#include "platform/widgets/alert.h"
#include "support/test_support.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <atomic>

namespace {

// Checks the table cell delegate that shows numbers through the shared formatter and edits them in
// an expression field. The fixture puts one item holding 1/3 in a model, attaches a view that uses
// the delegate, and opens an editor by asking the view to edit that index. The tests type into the
// editor, press Return and compare what the model then holds. The formatter is a single shared
// instance, so a precision or decimal mark set in one test has to be put back before the next.
QXExpressionFormatter& formatter()
{
    return QXExpressionFormatter::sharedInstance();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    std::atomic<int> paints{0};

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Passing the event on, rather than returning true, lets the watched widget still paint
        // itself.
        return QObject::eventFilter(object, event);
    }
};

class ExpressionTextFieldCellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With three decimals 1/3 shows as 0.333, so the shown text and the value held differ.
        formatter().updateFormat(3);
        // The model takes ownership of the item.
        model.appendRow(new QStandardItem);
        model.setData(model.index(0, 0), 1.0 / 3.0);
        view.setModel(&model);
        view.setItemDelegate(&cell);
    }
    void TearDown() override { formatter().updateFormat(1); }

    // Gives null when the view opened no editor, so callers assert before using it. The search
    // goes by type through the view's descendants, which is also how the tests find out that an
    // editor has closed.
    QXExpressionTextField* openEditor()
    {
        view.edit(model.index(0, 0));
        return view.findChild<QXExpressionTextField*>();
    }
    double modelValue() const { return model.data(model.index(0, 0)).toDouble(); }

    // The view owns neither its model nor its delegate, so the fixture holds all three for the
    // length of a test.
    QStandardItemModel model;
    QTableView view;
    QXExpressionTextFieldCell cell;
};

TEST_F(ExpressionTextFieldCellTest, DisplaysNumbersThroughTheFormatter)
{
    const QLocale locale = QLocale::c();
    EXPECT_EQ(cell.displayText(1.0 / 3.0, locale), QStringLiteral("0.333"));
    // An integer is formatted like any other number, with the current decimals, while a string
    // passes through unchanged.
    EXPECT_EQ(cell.displayText(qint64(-2), locale), QStringLiteral("-2.000"));
    EXPECT_EQ(cell.displayText(QStringLiteral("label"), locale), QStringLiteral("label"));
    formatter().updateFormat(5);
    EXPECT_EQ(cell.displayText(1.0 / 3.0, locale), QStringLiteral("0.33333"));
}

TEST_F(ExpressionTextFieldCellTest, EditsWithAnExpressionField)
{
    QXExpressionTextField* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // The edit starts from the value held, not from the rounded "0.333" the cell shows.
    EXPECT_EQ(editor->text(), QStringLiteral("0.3333333333333333"));
    EXPECT_DOUBLE_EQ(editor->doubleValue(), 1.0 / 3.0);

    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2*3"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor through its event loop.
    EXPECT_TRUE(test_support::processEventsUntil([&] { return !view.findChild<QXExpressionTextField*>(); }));
    EXPECT_EQ(modelValue(), 6.0);
}

// At one decimal 0.95 shows "1.0"; Return in its editor keeps 0.95, and a value the display
// does not round stays as displayed.
TEST_F(ExpressionTextFieldCellTest, AnEditorOpensWithTheValueHeldAndReturnKeepsIt)
{
    formatter().updateFormat(1);
    // Each row gives the value in the model, the cell's text at one decimal, and the text the
    // editor opens with. The last row does the same in scientific notation: 1.2e-07 in the cell,
    // 1.23e-07 in the editor.
    const struct {
        double held;
        const char* shown;
        const char* edited;
    } cases[] = {{0.95, "1.0", "0.95"}, {2.5, "2.5", "2.5"}, {1.23e-7, "1.2e-07", "1.23e-07"}};
    for (const auto& c : cases) {
        model.setData(model.index(0, 0), c.held);
        EXPECT_EQ(cell.displayText(c.held, QLocale::c()), QString::fromLatin1(c.shown));
        QXExpressionTextField* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.edited));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(test_support::processEventsUntil([&] { return !view.findChild<QXExpressionTextField*>(); }));
        // Compared exactly, since committing the rounded text of the first row would store 1.0
        // instead of 0.95.
        EXPECT_EQ(modelValue(), c.held) << c.shown;
    }
}

// Under a German locale a cell shows the comma, its editor starts from the full value with it
// and reads it, and refuses a "." that may group thousands.
TEST_F(ExpressionTextFieldCellTest, AGermanLocalesCellShowsAndReadsTheDecimalComma)
{
    formatter().setNumberFormat(QXNumberFormat::forLocale(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(cell.displayText(1.0 / 3.0, QLocale::c()), QStringLiteral("0,333"));
    EXPECT_EQ(cell.displayText(12345.5, QLocale::c()), QStringLiteral("12345,500"));
    QXExpressionTextField* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("0,3333333333333333"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12.345"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(editor->isRefused());
    // The refusal leaves the same editor open, so the pointer can be used again for the next
    // entry.
    EXPECT_EQ(modelValue(), 1.0 / 3.0);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2,25*2"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(test_support::processEventsUntil([&] { return !view.findChild<QXExpressionTextField*>(); }));
    EXPECT_EQ(modelValue(), 4.5);
    // TearDown resets only the precision; the comma would otherwise carry over into later tests.
    formatter().setNumberFormat(QXNumberFormat::point());
}

TEST_F(ExpressionTextFieldCellTest, ReturnOnARefusedEntryKeepsTheEditorOpen)
{
    QXExpressionTextField* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    // The counter runs on across tests, so only the difference from here tells how often this
    // entry beeped.
    const int beeps = platform::beepCount();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-1"));
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(platform::beepCount(), beeps + 1);
    // Gives the view time to close the editor if it were going to; a check made at once could not
    // tell.
    QTest::qWait(20);
    EXPECT_DOUBLE_EQ(modelValue(), 1.0 / 3.0);
    ASSERT_EQ(view.findChild<QXExpressionTextField*>(), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("-1"));

    // Once corrected, Return commits.
    QTest::keyClicks(editor, QStringLiteral("+3"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The typed +3 joins the refused -1, and -1+3 evaluates to 2.
    EXPECT_TRUE(test_support::processEventsUntil([&] { return modelValue() == 2.0; }));
}

TEST_F(ExpressionTextFieldCellTest, RefusedEntryLeftByFocusLeavesTheModelValue)
{
    QXExpressionTextField* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    // Calls the delegate directly, as a view does when it commits an editor; abc has no value, so
    // nothing may be written.
    cell.setModelData(editor, &model, model.index(0, 0));
    EXPECT_DOUBLE_EQ(modelValue(), 1.0 / 3.0);
}

TEST_F(ExpressionTextFieldCellTest, PrecisionChangeRedrawsTheViewsShowingTheCell)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(test_support::processEventsUntil([&] { return view.viewport()->isVisible(); }));
    PaintCounter counter;
    // A table view paints its cells on the viewport, so the filter belongs there and not on the
    // view.
    view.viewport()->installEventFilter(&counter);
    QTest::qWait(50);  // let the first paints settle
    const int before = counter.paints;

    formatter().updateFormat(2);
    EXPECT_TRUE(test_support::processEventsUntil([&] { return counter.paints > before; }));
    // The counter is local to this test while the view belongs to the fixture, so the filter comes
    // off before the counter is destroyed.
    view.viewport()->removeEventFilter(&counter);
}

}  // namespace
