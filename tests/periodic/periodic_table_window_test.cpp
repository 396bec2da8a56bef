// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic_window_fixture.h"

#include <QApplication>
#include <QClipboard>

#include "periodic/value_transformers.h"
#include "periodic/widgets/periodic_table_legend_cell.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

namespace {

// Reads the names through the view's model, so the tests compare what the user sees and not the
// controller's list of terms. An empty legend gives an empty list.
QStringList legendNames(QXPeriodicTableWindowController& controller)
{
    QStringList names;
    QAbstractItemModel* model = controller.legendTableView->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, QXLegendTableModel::NameColumn).data().toString());
    return names;
}

TEST_F(PeriodicWindowTest, OpensOnTheDefaultTableWithItsColoursAndLegend)
{
    EXPECT_EQ(controller->currentPeriodicTableKey(), QStringLiteral("ORVBasicPeriodicTable"));
    EXPECT_EQ(controller->tableMenu->currentText(), QStringLiteral("Element Categories"));
    EXPECT_EQ(controller->tableMenu->count(), 13);  // five term tables, eight property maps
    EXPECT_EQ(legendNames(*controller).first(), QStringLiteral("alkali metals"));
    // A tint has to be present before it is compared. Grey is excluded because cells have it
    // before their first colouring, so it would mean that the scheme was never applied.
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
        EXPECT_TRUE(cell->backgroundColor() && *cell->backgroundColor() != QColor(Qt::gray)) << cell->tag();
    EXPECT_FALSE(controller->legendDescriptionTextView->toPlainText().isEmpty());
}

TEST_F(PeriodicWindowTest, ChoosingATableRecoloursTheCellsAndReplacesTheLegend)
{
    QSignalSpy legendChanges(controller.get(), &QXPeriodicTableWindowController::currentLegendTermsChanged);
    const int states = controller->tableMenu->findData(QStringLiteral("ORVStatesOfMatterPeriodicTable"));
    // findData() gives -1 for an unknown key, and index -1 would clear the selection, which is a
    // case of its own further down.
    ASSERT_GE(states, 0);
    controller->tableMenu->setCurrentIndex(states);
    // Setting the index from code does not emit activated(), which a combo box sends only for a
    // user's choice, so the test sends it itself.
    Q_EMIT controller->tableMenu->activated(states);
    // One choice of table replaces the legend once; a second signal would mean that the switch ran
    // twice.
    EXPECT_EQ(legendChanges.count(), 1);
    EXPECT_EQ(legendNames(*controller), (QStringList{"solid", "liquid", "gas", "unknown"}));
    // Dereferences the tint, so it may be used only for elements that have one in the current
    // table. Comparing tints with each other keeps the test free of the scheme's actual colours.
    const auto tintOf = [this](int number) {
        int row = 0, column = 0;
        matrix->getRowColumnOfCellWithTag(number, &row, &column);
        return *matrix->cellAtRowColumn(row, column)->backgroundColor();
    };
    EXPECT_EQ(tintOf(1), tintOf(8));   // hydrogen and oxygen: gases
    EXPECT_NE(tintOf(1), tintOf(26));  // iron: solid
    EXPECT_NE(tintOf(80), tintOf(26)); // mercury: liquid

    // Nothing selected: no scheme, no tints, no legend.
    controller->tableMenu->setCurrentIndex(-1);
    // Clearing the index does not switch anything by itself, so the switch is called directly,
    // without a sender.
    controller->switchTable(nullptr);
    EXPECT_FALSE(matrix->currentColorScheme());
    EXPECT_FALSE(matrix->elementCells().first()->backgroundColor());
    EXPECT_EQ(controller->legendTableView->model()->rowCount(), 0);
}

// The legend model keeps Qt's model rules through every change of table, down to an empty legend.
TEST_F(PeriodicWindowTest, TheLegendModelKeepsTheModelRulesThroughTableChanges)
{
    // The tester has to be attached before the first change, because it checks the signals of the
    // model as they come. In Fatal mode a broken rule ends the process at once, at the change that
    // caused it.
    QAbstractItemModelTester tester(&controller->legendModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    int legends = 0;
    for (int index = 0; index < controller->tableMenu->count(); ++index) {
        controller->tableMenu->setCurrentIndex(index);
        controller->switchTable(nullptr);
        // Counts the tables with at least one legend row. Without this count, a run through
        // nothing but empty legends would satisfy the tester and prove little.
        legends += controller->legendModel().rowCount() > 0 ? 1 : 0;
    }
    EXPECT_GE(legends, 5) << "the term tables have legends";
    controller->tableMenu->setCurrentIndex(-1);
    controller->switchTable(nullptr);
    EXPECT_EQ(controller->legendModel().rowCount(), 0);
}

TEST_F(PeriodicWindowTest, TheLegendShowsEachTermsColourBesideItsName)
{
    QAbstractItemModel* model = controller->legendTableView->model();
    // With no rows the loop below would check nothing and still pass.
    ASSERT_GT(model->rowCount(), 0);
    EXPECT_EQ(model->headerData(QXLegendTableModel::ColorColumn, Qt::Horizontal, QXLegendTableModel::ColumnIdentifierRole),
              QStringLiteral("legendColors"));
    // The cast gives null both when the column has no delegate and when it has one of another
    // type.
    EXPECT_TRUE(qobject_cast<QXPeriodicTableLegendCell*>(
        controller->legendTableView->itemDelegateForColumn(QXLegendTableModel::ColorColumn)));
    const auto colors = QXValueTransformer::valueTransformerForName(QStringLiteral("ColorFromLegendTerm"));
    ASSERT_TRUE(colors);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Row and term are paired by index, so the model has to keep the order of
        // currentLegendTerms().
        const QString term = controller->currentLegendTerms()[row];
        // The colour behind a cell is read from the user role and must equal what the named
        // transformer gives for the same term, so legend and transformer cannot drift apart.
        EXPECT_EQ(model->index(row, QXLegendTableModel::ColorColumn).data(Qt::UserRole).value<QColor>(),
                  colorFromRgb(colors->transformedValue(term).value<QXRgbColor>()));
        EXPECT_FALSE(model->index(row, QXLegendTableModel::NameColumn).data().toString().isEmpty());
    }
}

TEST_F(PeriodicWindowTest, TheSearchFieldMarksItsHitsAsYouType)
{
    // The keys arrive one at a time, so the search runs for "i" and again for "ir". The second run
    // must also take back marks that only the first text earned.
    QTest::keyClicks(controller->searchField, QStringLiteral("ir"));
    QStringList hits;
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
        if (cell->shouldDrawFocus())
            hits.append(cell->symbolText());
    // Iron is a hit through its name although its symbol is Fe. The hits come in the order of the
    // cells, which puts iron first.
    EXPECT_EQ(hits, (QStringList{"Fe", "Ir"}));
    // Return describes the first hit.
    QTest::keyClick(controller->searchField, Qt::Key_Return);
    EXPECT_TRUE(controller->informationWindowController().elementDescription().startsWith("name: Iron\n"));
    // Return also moves the selection to the hit it describes, so table and panel agree on the
    // element.
    EXPECT_EQ(matrix->selectedCell()->tag(), 26);

    // The field is emptied from code, not by keys, and the marks still have to go: the search
    // follows the text, not the typing.
    controller->searchField->clear();
    for (const QXPeriodicTableButtonCell* cell : matrix->elementCells())
        EXPECT_TRUE(cell->isEnabled() && !cell->shouldDrawFocus());
}

TEST_F(PeriodicWindowTest, ClickingAnElementDescribesItInTheInformationPanel)
{
    QXPeriodicTableInformationWindowController& panel = controller->informationWindowController();
    QSignalSpy changes(&panel, &QXPeriodicTableInformationWindowController::elementDescriptionChanged);
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(6));
    // The panel's window is used right after this, so the test stops here if the click did not
    // load it.
    ASSERT_TRUE(panel.isWindowLoaded());
    EXPECT_TRUE(panel.window->isVisible());
    EXPECT_TRUE(panel.elementDescription().startsWith("name: Carbon\nsymbol: C\nnumber: 6\n\nmass: 12.011\n"));
    EXPECT_TRUE(panel.elementDescription().contains("electron block: p-block\nradioactivity: stable\n"
                                                    "state of matter (at STP): solid\n"));
    // The panel shows the sheet as a table of the same rows.
    const QString shown = panel.elementTextView->toPlainText();
    // Only fragments are looked for, because turning the table into plain text puts its own breaks
    // between label and value.
    for (const char* row : {"melting point", "3825 K", "electronegativity (Pauling)", "2.55", "Blue Obelisk"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(row))) << row;
    EXPECT_EQ(changes.count(), 1);
    // Copy puts the sheet's text on the clipboard.
    QApplication::clipboard()->clear();
    QTest::mouseClick(panel.copyButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), panel.elementDescription());

    // The same element again: the same text, no change, the panel shown again.
    panel.window->hide();
    // The window was hidden just before, so finding it visible proves that the click showed it
    // again, although the unchanged description sends no signal.
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(6));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(panel.window->isVisible());

    // A press dragged off its cell chooses nothing.
    QTest::mousePress(matrix, Qt::LeftButton, {}, centreOfElement(7));
    QTest::mouseMove(matrix, centreOfElement(15));
    // Neither the cell pressed (7) nor the one under the release (15) is chosen, so carbon stays
    // selected from the last full click.
    QTest::mouseRelease(matrix, Qt::LeftButton, {}, centreOfElement(15));
    EXPECT_EQ(matrix->selectedCell()->tag(), 6);
}

// The panel belongs to the table: closing the table's window closes it too.
TEST_F(PeriodicWindowTest, TheInformationPanelClosesWithTheTablesWindow)
{
    QXPeriodicTableInformationWindowController& panel = controller->informationWindowController();
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(6));
    ASSERT_TRUE(panel.isWindowLoaded() && panel.window->isVisible());
    // Closes only the table's window; the panel has to follow without a call of its own.
    controller->window->close();
    EXPECT_FALSE(panel.window->isVisible());
    // Shown again with the table, it opens when an element is chosen.
    controller->showWindow(nullptr);
    EXPECT_FALSE(panel.window->isVisible());
    QTest::mouseClick(matrix, Qt::LeftButton, {}, centreOfElement(8));
    EXPECT_TRUE(panel.window->isVisible());
}

TEST_F(PeriodicWindowTest, AnElementOutsideTheRecordsShowsThePanelUnchanged)
{
    QXPeriodicTableInformationWindowController& panel = controller->informationWindowController();
    // No element's sheet reads like this, so any rewriting of the description would show.
    panel.setElementDescription(QStringLiteral("before"));
    controller->showInformationWindowAndReloadData(nullptr);  // nothing selected: tag 0
    EXPECT_EQ(panel.elementDescription(), QStringLiteral("before"));
    EXPECT_TRUE(panel.window->isVisible());
}

TEST_F(PeriodicWindowTest, ConnectorsFollowTheCellsWhenResized)
{
    // Two sizes in a row make sure that the connectors are worked out again and not kept from the
    // first layout.
    for (const QSize size : {QSize(1200, 700), QSize(1000, 522)}) {
        controller->window->resize(size);
        // Resize and layout events have to be handled before the cell frames are read, or they
        // could still have the old geometry.
        QCoreApplication::processEvents();
        int row = 0, column = 0;
        ASSERT_TRUE(matrix->getRowColumnOfCellWithTag(56, &row, &column));
        const QRectF barium = matrix->cellFrameAtRowColumn(row, column);
        // Row and column are reused, so barium's frame has to be taken before this call overwrites
        // them.
        ASSERT_TRUE(matrix->getRowColumnOfCellWithTag(57, &row, &column));
        const QRectF lanthanum = matrix->cellFrameAtRowColumn(row, column);
        const QPainterPath& path = matrix->connector1();
        // The line starts at the middle of barium's right edge and ends at the middle of
        // lanthanum's left edge. Both points are compared with frames read at the current size.
        EXPECT_EQ(path.elementAt(0), QPointF(barium.right(), barium.center().y()));
        EXPECT_EQ(path.currentPosition(), QPointF(lanthanum.left(), lanthanum.center().y()));
        EXPECT_FALSE(matrix->connector2().isEmpty());
        // The whole grid fits the view.
        EXPECT_LE(matrix->cellFrameAtRowColumn(10, 18).right(), matrix->width());
        EXPECT_LE(matrix->cellFrameAtRowColumn(10, 18).bottom(), matrix->height());
    }
}

// The order is that of the toolbar and is compared exactly. Two tests use the list, one for the
// items themselves and one as the state before the user rearranges them.
const QStringList kDefaultToolbar{"PeriodicTableMenu", "VKToolbarFlexibleSpaceItem", "ElementSearch",
                                  "VKToolbarSeparatorItem", "LegendDrawer", "ElementInformation", "ExportTable", "PrintTable"};

TEST_F(PeriodicWindowTest, TheToolbarHoldsThePopUpTheSearchAndTheCommands)
{
    VKToolbar* toolbar = controller->toolbarFactory.toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->identifier(), QStringLiteral("PeriodicTableToolbar"));
    EXPECT_EQ(toolbar->itemIdentifiers(), kDefaultToolbar);
    EXPECT_TRUE(toolbar->isAncestorOf(controller->tableMenu));
    EXPECT_TRUE(toolbar->isAncestorOf(controller->searchField));
    EXPECT_TRUE(controller->tableMenu->isVisible());
    // The toolbar takes over the controller's own menu and search field, so the container named
    // here must not be left under the window.
    EXPECT_FALSE(controller->window->findChild<QWidget*>(QStringLiteral("toolbarViews")));

    QAction* legend = toolbar->actionForIdentifier(QStringLiteral("LegendDrawer"));
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->text(), QStringLiteral("Legend"));
    // The drawer is open at the start, so a single trigger hides it.
    legend->trigger();
    EXPECT_FALSE(controller->legendDrawer->isVisible());
    QAction* information = toolbar->actionForIdentifier(QStringLiteral("ElementInformation"));
    ASSERT_TRUE(information);
    // No element has been chosen in this test; the command has to open the panel all the same.
    information->trigger();
    EXPECT_TRUE(controller->informationWindowController().window->isVisible());

    // Every command shows its picture, whatever icon theme the desktop has.
    for (const char* command : {"LegendDrawer", "ElementInformation", "ExportTable", "PrintTable"}) {
        QAction* action = toolbar->actionForIdentifier(QString::fromLatin1(command));
        ASSERT_TRUE(action) << command;
        EXPECT_FALSE(action->icon().isNull()) << command;
    }
}

TEST_F(PeriodicWindowTest, TheUsersToolbarArrangementSurvivesARestart)
{
    // Settings of its own, so the other tests (and their processes) keep the default arrangement.
    const QString application = QCoreApplication::applicationName();
    // QSettings objects made without arguments take their place from the application's name, so
    // the name must change before the settings are cleared and before the new controller is built.
    QCoreApplication::setApplicationName(application + QStringLiteral("-toolbar-restart"));
    QSettings().clear();
    controller = std::make_unique<QXPeriodicTableWindowController>(platform::Bundle::mainBundle());
    controller->showWindow(nullptr);
    // Confirms the starting point: the arrangement found after the restart can then only come from
    // the change made below.
    ASSERT_EQ(controller->toolbarFactory.toolbar()->itemIdentifiers(), kDefaultToolbar);

    const QStringList arranged{"ElementSearch", "LegendDrawer"};
    controller->toolbarFactory.toolbar()->setItemIdentifiers(arranged);
    // An item left out of the arrangement also takes its widget out of the toolbar, while the
    // controller still has the menu.
    EXPECT_FALSE(controller->toolbarFactory.toolbar()->isAncestorOf(controller->tableMenu));
    controller.reset();  // the pop-up the arrangement left out goes with the controller

    // The first controller is already gone here, as after a real restart. Assigning without the
    // reset above would build the second one while the first was still alive.
    controller = std::make_unique<QXPeriodicTableWindowController>(platform::Bundle::mainBundle());
    controller->showWindow(nullptr);
    VKToolbar* toolbar = controller->toolbarFactory.toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->itemIdentifiers(), arranged);
    EXPECT_TRUE(toolbar->isAncestorOf(controller->searchField));
    // Clearing has to come before the name is put back; the other way round it would wipe the
    // settings that the other tests use.
    QSettings().clear();
    QCoreApplication::setApplicationName(application);
}

TEST_F(PeriodicWindowTest, TheLegendDrawerToggles)
{
    // Two toggles end where they began, so the test depends on this starting state and stops if
    // the drawer is closed.
    ASSERT_TRUE(controller->legendDrawer->isVisible());
    controller->toggleLegendDrawer(nullptr);
    EXPECT_FALSE(controller->legendDrawer->isVisible());
    controller->toggleLegendDrawer(nullptr);
    EXPECT_TRUE(controller->legendDrawer->isVisible());
}

}  // namespace
