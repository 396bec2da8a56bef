// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/vk_table_view.h"
#include "form_blocks/vk_table_view_data_source.h"
#include "tables/array_controller.h"
#include "tables/tool_entries.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Counts the requests it gets; implements adding and deleting only when told to.
class CountingDataSource : public VKTableViewDataSource {
public:
    // One flag answers for both operations. The requests are counted whatever the flag says, so a
    // view that sends one without asking first is noticed.
    explicit CountingDataSource(bool implements) : m_implements(implements) {}
    bool implementsAddRowToTableView() const override { return m_implements; }
    void addRowToTableView(VKTableView& table) override
    {
        ++adds;
        asked = &table;
    }
    bool implementsDeleteRowsFromTableView() const override { return m_implements; }
    void deleteRowsFromTableView(VKTableView& table) override
    {
        ++deletes;
        asked = &table;
    }
    int adds = 0;
    int deletes = 0;
    VKTableView* asked = nullptr;

private:
    bool m_implements;
};

// A window with shortcuts of its own: one on a key the table takes (Copy), one on a key it does
// not (F5), and a default button.
class EnclosingWindow : public QWidget {
public:
    EnclosingWindow()
    {
        for (const auto& shortcut : {std::pair{QKeySequence(QKeySequence::Copy), &copies},
                                     std::pair{QKeySequence(Qt::Key_F5), &refreshes}}) {
            auto* action = new QAction(this);
            action->setShortcut(shortcut.first);
            // The lambda keeps a copy of this pointer. The pair it comes from is gone once the
            // loop ends, while the counter lives as long as the window.
            int* count = shortcut.second;
            QObject::connect(action, &QAction::triggered, this, [count] { ++*count; });
            // Being the action's parent is not enough: its shortcut works once the action has been
            // added to a widget.
            addAction(action);
        }
        // A plain QWidget, unlike a QDialog, does not press its default button when Return reaches
        // it.
        calculate->setDefault(true);
        QObject::connect(calculate, &QPushButton::clicked, this, [this] { ++presses; });
    }
    QPushButton* calculate = new QPushButton(QStringLiteral("Calculate"), this);
    int copies = 0;
    int refreshes = 0;
    int presses = 0;
};

// The members are initialised in the order they are written, so the window and the list must stay
// ahead of the view and the tester that take them. The window is the view's parent and deletes it.
struct Table {
    EnclosingWindow window;
    QXSortingArrayController list{QXEquilibriumToolEntry::objectClass()};
    // In this mode a breach of the item model's rules ends the run at once, so the tests that use
    // a Table also check the list's signals and indexes.
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
    VKTableView* view = new VKTableView(&window);

    explicit Table(int rows)
    {
        list.setColumns({{QXEquilibriumToolSubstanceNameKey, QStringLiteral("Substance")}});
        for (int i = 0; i < rows; ++i)
            list.add();
        // Tests start with no row selected, which cases such as "DownWithoutSelectionSelectsFirst"
        // depend on.
        list.setSelectionIndexes({});
        view->setController(&list);
        // The view is kept low so that 40 rows do not fit and scrolling can be seen. The button
        // sits at 125, just below the view's 120 pixels.
        view->resize(300, 120);
        window.calculate->move(0, 125);
        window.resize(320, 160);
        window.show();
        view->setFocus();
    }
    QList<int> selection() const { return list.selectionIndexes(); }
    bool isEditing() const
    {
        // A cell's editor is a child of the viewport. Qt hides a closed editor and deletes it
        // later, so only visible ones count as editing.
        const auto editors = view->viewport()->findChildren<QLineEdit*>();
        return std::any_of(editors.cbegin(), editors.cend(), [](const QLineEdit* editor) { return editor->isVisible(); });
    }
    bool rowIsVisible(int row) const
    {
        // Both rectangles are in viewport coordinates. A row that is partly in view counts as
        // visible.
        return view->viewport()->rect().intersects(view->visualRect(list.index(row, 0)));
    }
};

// ---- Moving the selection

struct NavigationCase {
    const char* name;
    int rows;
    QList<int> selected;  // the last one is selected last
    Qt::Key key;
    QList<int> expected;
};

class Navigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, MovesASingleSelectionOrShowsAnEnd)
{
    const NavigationCase& step = GetParam();
    Table table(step.rows);
    // Select without Clear adds the row to those already selected and also makes it the current
    // one. For {1, 3} both rows are selected and 3 is current.
    for (int row : step.selected) {
        table.view->selectionModel()->setCurrentIndex(table.list.index(row, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QTest::keyClick(table.view, step.key);
    // The selection is read from the controller, so this also checks that the view passes its
    // change on.
    EXPECT_EQ(table.selection(), step.expected);
}

// An arrow key replaces the whole selection with one row, counted from the row selected last: from
// {1, 3}, Down gives {4} and Up gives {2}. At either end the row stays and does not wrap round.
// Home and End leave the selection alone, even when several rows are selected.
INSTANTIATE_TEST_SUITE_P(
    Keys, Navigation,
    ::testing::Values(NavigationCase{"EmptyUp", 0, {}, Qt::Key_Up, {}},
                      NavigationCase{"EmptyDown", 0, {}, Qt::Key_Down, {}},
                      NavigationCase{"EmptyHome", 0, {}, Qt::Key_Home, {}},
                      NavigationCase{"EmptyEnd", 0, {}, Qt::Key_End, {}},
                      NavigationCase{"DownWithoutSelectionSelectsFirst", 5, {}, Qt::Key_Down, {0}},
                      NavigationCase{"UpWithoutSelectionSelectsLast", 5, {}, Qt::Key_Up, {4}},
                      NavigationCase{"UpOnFirstStays", 5, {0}, Qt::Key_Up, {0}},
                      NavigationCase{"DownOnLastStays", 5, {4}, Qt::Key_Down, {4}},
                      NavigationCase{"DownFromLastSelectedOfMany", 6, {1, 3}, Qt::Key_Down, {4}},
                      NavigationCase{"UpFromLastSelectedOfMany", 6, {1, 3}, Qt::Key_Up, {2}},
                      NavigationCase{"HomeKeepsSelection", 6, {2, 4}, Qt::Key_Home, {2, 4}},
                      NavigationCase{"EndKeepsSelection", 6, {2}, Qt::Key_End, {2}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Navigation, HomeAndEndScrollToTheFirstAndLastRow)
{
    Table table(40);
    table.view->selectionModel()->setCurrentIndex(table.list.index(3, 0),
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(table.view, Qt::Key_End);
    EXPECT_TRUE(table.rowIsVisible(39));
    // With row 39 in view the first row must be out of it, which shows that End really scrolled.
    EXPECT_FALSE(table.rowIsVisible(0));
    QTest::keyClick(table.view, Qt::Key_Home);
    EXPECT_TRUE(table.rowIsVisible(0));
    EXPECT_EQ(table.selection(), QList<int>{3});
}

// ---- Requests to the data source

TEST(Requests, TheSpaceBarAsksForOneRowAndTypesNothing)
{
    Table table(2);
    CountingDataSource source(true);
    table.view->setDataSource(&source);
    QTest::keyClick(table.view, Qt::Key_Space);
    EXPECT_EQ(source.adds, 1);
    EXPECT_EQ(source.asked, table.view);
    EXPECT_FALSE(table.isEditing());

    // Neither a letter nor Shift with the space bar may add a row or open an editor, so the count
    // stays at the 1 from before.
    QTest::keyClick(table.view, Qt::Key_A);
    QTest::keyClick(table.view, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(source.adds, 1) << "only the space bar alone adds";
    EXPECT_FALSE(table.isEditing());
}

TEST(Requests, WithoutTheOperationsKeysAreDroppedSilently)
{
    Table table(2);
    CountingDataSource source(false);
    table.view->setDataSource(&source);
    QTest::keyClick(table.view, Qt::Key_Space);
    QTest::keyClick(table.view, Qt::Key_Delete);
    EXPECT_EQ(source.adds + source.deletes, 0);
    EXPECT_FALSE(table.isEditing()) << "no text went into a cell";

    // This table has no data source at all, a different case from one that declines. The keys must
    // do nothing here too, and the row stays.
    Table orphan(1);
    QTest::keyClick(orphan.view, Qt::Key_Space);
    QTest::keyClick(orphan.view, Qt::Key_Backspace);
    EXPECT_EQ(orphan.list.rowCount(), 1);
}

TEST(Requests, EveryDeleteKeyAsksOnce)
{
    Table table(3);
    CountingDataSource source(true);
    table.view->setDataSource(&source);
    // No row is selected in this table, yet the request is sent: what to delete is left to the
    // data source.
    QTest::keyClick(table.view, Qt::Key_Backspace);
    EXPECT_EQ(source.deletes, 1);
    QTest::keyClick(table.view, Qt::Key_Delete);
    EXPECT_EQ(source.deletes, 2);
    // The numeric keypad's Delete arrives with a modifier set and must still count as a plain
    // Delete.
    QTest::keyClick(table.view, Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_EQ(source.deletes, 3);
    EXPECT_EQ(source.asked, table.view);
}

// ---- Keys and the window's shortcuts

// The focused table takes its own keys before the window's shortcuts for them; Return presses
// the form's default button; a key the table has no command for reaches the window.
TEST(Commands, TheTablesKeysComeFirstAndTheRestReachTheWindow)
{
    Table table(3);
    table.window.activateWindow();
    // Shortcuts work in the active window, so without this wait the checks on the counters would
    // mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table.window));
    table.view->setFocus();
    // A focused widget can claim a key ahead of a shortcut. The window's counter staying at 0 and
    // the names on the clipboard together show that the table did the copying.
    QTest::keySequence(table.view, QKeySequence::Copy);
    EXPECT_EQ(table.window.copies, 0);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Untitled")));
    QTest::keyClick(table.view, Qt::Key_Return);
    EXPECT_EQ(table.window.presses, 1);
    QTest::keyClick(table.view, Qt::Key_F5);
    EXPECT_EQ(table.window.refreshes, 1);
}

}  // namespace

