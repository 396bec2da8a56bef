// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture_tool.h"
#include "form_blocks/tool_registry.h"
#include "platform/bundle.h"
#include "platform/main_thread.h"
#include "platform/property_list.h"
#include "platform/user_defaults.h"
#include "shell/widgets/app_delegate.h"
#include "shell/widgets/catalogue_row_delegate.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

QString fixtureBundle(const char* name)
{
    return test_support::fixturePath(QStringLiteral("shell/") + QString::fromLatin1(name));
}

// Stands in for an auxiliary window's controller: counts the times its window was asked for.
struct CountingWindowController : platform::AuxiliaryWindowController {
    void showWindow(QObject*) override { ++shown; }
    int shown = 0;
};

// The commands of the main form that open auxiliary windows.
const char* const WindowCommands[] = {"showPreferencesWindow:", "showMolarMassCalculator:", "showPeriodicTable:"};

// A main window over a fixture catalogue; the main form is the shipped one, and every window
// command has a stand-in controller.
class AppDelegateTest : public ::testing::Test {
protected:
    void start(const char* bundle) { startOver(fixtureBundle(bundle)); }
    void startOver(const QString& bundleDirectory)
    {
        // Titles sort by the user's collation; "argon" comes before "Zinc" in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform::Bundle::setMainBundle(platform::Bundle(bundleDirectory, {QStringLiteral("en")}));
        QXToolRegistry::registerToolClass<QXFixtureTool>(QStringLiteral("QXFixtureTool"));
        delegate = std::make_unique<Quellivar_AppDelegate>(platform::Bundle::mainBundle());
        delegate->setResizeAnimationMilliseconds(0);
        for (std::size_t index = 0; index < std::size(WindowCommands); ++index)
            delegate->addWindowController(QLatin1String(WindowCommands[index]), windows[index]);
        QObject::connect(delegate.get(), &Quellivar_AppDelegate::catalogueContentSet, delegate.get(),
                         [this] { handOffs << QStringLiteral("content"); });
        QObject::connect(delegate.get(), &Quellivar_AppDelegate::toolsMenuCategoryAdded, delegate.get(),
                         [this](const QString& title) { handOffs << title; });
        ASSERT_TRUE(delegate->loadMainInterface(platform::Bundle(test_support::shippedBundleDirectory())));
        // Most cases never show the window, whose first frame would start the loading.
        delegate->startLoadingCatalogue();
    }

    // Shows the window and waits for its first frame, after which an open drawer shows the
    // current description.
    void showWindow()
    {
        delegate->window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate->window));
        ASSERT_TRUE(test_support::processEventsUntil([&] {
            return !delegate->descriptionTextView->isVisible()
                   || delegate->descriptionTextView->document() == delegate->currentDescription().get();
        }));
    }
    void waitForCatalogue(int categories)
    {
        ASSERT_TRUE(test_support::processEventsUntil([&] { return handOffs.size() == categories + 1; }))
            << handOffs.join(QLatin1Char(',')).toStdString();
    }

    void TearDown() override
    {
        delegate.reset();
        QLocale::setDefault(QLocale::c());
    }

    QAction* command(const char* action) const
    {
        for (QAction* each : delegate->window->findChildren<QAction*>())
            if (each->property("action").toString() == QLatin1String(action))
                return each;
        return nullptr;
    }

    void select(const QModelIndex& index) const
    {
        delegate->toolsOutlineView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                                        QItemSelectionModel::Rows);
    }

    QModelIndex outlineIndex(int category, int tool = -1) const
    {
        QAbstractItemModel* model = delegate->toolsOutlineView->model();
        const QModelIndex categoryIndex = model->index(category, 0);
        return tool < 0 ? categoryIndex : model->index(tool, 0, categoryIndex);
    }

    QXChemTool* toolAt(int category, int tool) const
    {
        return qobject_cast<QXChemTool*>(
            delegate->toolsTreeController->nodeForIndex(outlineIndex(category, tool))->representedObject().get());
    }

    CountingWindowController windows[std::size(WindowCommands)];
    std::unique_ptr<Quellivar_AppDelegate> delegate;
    QStringList handOffs;
};

TEST_F(AppDelegateTest, StartsWithTheEmptyCatalogueAndTheWelcomeText)
{
    start("catalogue");
    // Before the catalogue thread's hand-offs have run.
    EXPECT_EQ(delegate->toolsOutlineView->model()->rowCount(), 0);
    EXPECT_FALSE(command("loadSelectedTool:")->isEnabled());
    EXPECT_FALSE(command("showMainView:")->isEnabled());
    EXPECT_TRUE(delegate->isMainInterfaceLoaded());
    EXPECT_EQ(delegate->window->windowTitle(), QStringLiteral("Quellivar"));
    EXPECT_EQ(delegate->window->centralWidget(), delegate->mainView);
    EXPECT_EQ(delegate->currentDescription()->toPlainText().trimmed(), QStringLiteral("Welcome to the fixture."));
    waitForCatalogue(2);
    // The drawer's text view lays the text out once it is shown at its size, after the window's
    // first frame: the first frame does not wait for a page of text.
    delegate->window->show();
    EXPECT_NE(delegate->descriptionTextView->document(), delegate->currentDescription().get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate->window));
    EXPECT_TRUE(test_support::processEventsUntil(
        [&] { return delegate->descriptionTextView->document() == delegate->currentDescription().get(); }));
}

TEST_F(AppDelegateTest, CatalogueRowsHaveRoomAboveAndBelowTheirTitles)
{
    start("catalogue");
    waitForCatalogue(2);
    QTreeView* const outline = delegate->toolsOutlineView;
    QStyleOptionViewItem option;
    option.initFrom(outline);
    const int plainHeight = QStyledItemDelegate().sizeHint(option, outlineIndex(0, 0)).height();
    EXPECT_EQ(outline->sizeHintForRow(0), plainHeight + 2 * QXCatalogueRowDelegate::verticalPadding);
}

TEST_F(AppDelegateTest, SortsBothLevelsByTranslatedTitleInOutlineAndMenu)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test_support::LogCapture log;
    start("catalogue");
    waitForCatalogue(2);

    // The outline's content arrives first, then the menu categories in sorted order.
    EXPECT_EQ(handOffs, (QStringList{QStringLiteral("content"), QStringLiteral("Alpha Tools"),
                                     QStringLiteral("Untranslated Category")}));
    QAbstractItemModel* model = delegate->toolsOutlineView->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(outlineIndex(0).data().toString(), QStringLiteral("Alpha Tools"));
    EXPECT_EQ(outlineIndex(0, 0).data().toString(), QStringLiteral("argon"));
    EXPECT_EQ(outlineIndex(0, 1).data().toString(), QStringLiteral("Zinc"));
    // Untranslated keys show as themselves; the unknown class is left out.
    EXPECT_EQ(outlineIndex(1).data().toString(), QStringLiteral("Untranslated Category"));
    ASSERT_EQ(model->rowCount(outlineIndex(1)), 2);
    EXPECT_EQ(outlineIndex(1, 0).data().toString(), QStringLiteral("Broken"));
    EXPECT_EQ(outlineIndex(1, 1).data().toString(), QStringLiteral("Untranslated Tool"));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "The catalogue names the tool class \"QXNoSuchTool\", which does not exist; the entry is left out.")));

    // The Tools menu keeps its own items and gains one submenu per category, in the same order.
    const QList<QAction*> items = delegate->toolsMenu->actions();
    ASSERT_GE(items.size(), 2);
    QAction* alpha = items[items.size() - 2];
    QAction* untranslated = items.last();
    EXPECT_EQ(alpha->text(), QStringLiteral("Alpha Tools"));
    EXPECT_EQ(untranslated->text(), QStringLiteral("Untranslated Category"));
    ASSERT_TRUE(alpha->menu());
    EXPECT_EQ(alpha->menu()->title(), QStringLiteral("Alpha Tools"));
    const QList<QAction*> tools = alpha->menu()->actions();
    ASSERT_EQ(tools.size(), 2);
    EXPECT_EQ(tools[0]->text(), QStringLiteral("argon"));
    EXPECT_EQ(tools[1]->text(), QStringLiteral("Zinc"));
    EXPECT_EQ(tools[0]->data().value<QObject*>(), toolAt(0, 0));
}

TEST_F(AppDelegateTest, CommandsFollowTheSelectionAndTheShownView)
{
    start("catalogue");
    waitForCatalogue(2);
    QAction* loadSelected = command("loadSelectedTool:");
    QAction* showMain = command("showMainView:");

    select(outlineIndex(0));
    EXPECT_FALSE(loadSelected->isEnabled());
    select(outlineIndex(0, 1));
    EXPECT_TRUE(loadSelected->isEnabled());
    EXPECT_FALSE(showMain->isEnabled());

    loadSelected->trigger();
    EXPECT_FALSE(delegate->isMainInterfaceLoaded());
    EXPECT_FALSE(loadSelected->isEnabled());
    EXPECT_TRUE(showMain->isEnabled());
    EXPECT_TRUE(command("toggleDescriptionDrawer:")->isEnabled());

    showMain->trigger();
    EXPECT_TRUE(delegate->isMainInterfaceLoaded());
    EXPECT_EQ(delegate->window->centralWidget(), delegate->mainView);
    EXPECT_EQ(delegate->window->windowTitle(), QStringLiteral("Quellivar"));
}

TEST_F(AppDelegateTest, DoubleClickExpandsCategoriesAndOpensTools)
{
    start("catalogue");
    waitForCatalogue(2);
    showWindow();
    QTreeView* outline = delegate->toolsOutlineView;

    delegate->doubleClickedTools(outline);  // no selection: nothing happens
    EXPECT_TRUE(delegate->isMainInterfaceLoaded());

    const QModelIndex category = outlineIndex(0);
    // A user's double-click: the row is selected by the first click, then clicked again;
    // gestures are kept apart by the double-click interval.
    const auto doubleClick = [outline](const QModelIndex& index) {
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        const QPoint point = outline->visualRect(index).center();
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, point);
    };
    // The catalogue arrives expanded.
    ASSERT_TRUE(outline->isExpanded(category));
    doubleClick(category);
    EXPECT_FALSE(outline->isExpanded(category));
    doubleClick(category);
    EXPECT_TRUE(outline->isExpanded(category));

    // A tool's form is built when the tool is first opened, not with the catalogue.
    auto* argon = static_cast<QXFixtureTool*>(toolAt(0, 0));
    EXPECT_FALSE(argon->valueLabel);
    doubleClick(outlineIndex(0, 0));
    EXPECT_TRUE(argon->valueLabel);
    EXPECT_FALSE(static_cast<QXFixtureTool*>(toolAt(0, 1))->valueLabel);
    EXPECT_FALSE(delegate->isMainInterfaceLoaded());
    EXPECT_EQ(delegate->window->centralWidget(), argon->toolView());
    EXPECT_EQ(delegate->window->windowTitle(), QStringLiteral("argon"));
    EXPECT_EQ(delegate->currentDescription(), argon->summary());
}

TEST_F(AppDelegateTest, MenuReplacesOneToolByAnotherAndKeepsTheContentCorner)
{
    start("catalogue");
    waitForCatalogue(2);
    showWindow();
    // With the drawer closed nothing but the content sets the window's height.
    delegate->toggleDescriptionDrawer(nullptr);
    ASSERT_FALSE(delegate->descriptionDrawer->isVisible());

    const QPoint corner = delegate->window->centralWidget()->mapToGlobal(QPoint(0, 0));
    QXChemTool* untranslated = toolAt(1, 1);  // the larger ToolView form
    QXChemTool* argon = toolAt(0, 0);
    QAction* category = delegate->toolsMenu->actions().last();
    category->menu()->actions()[1]->trigger();
    ASSERT_EQ(delegate->window->centralWidget(), untranslated->toolView());
    EXPECT_EQ(untranslated->toolView()->size(), QSize(520, 260));
    EXPECT_EQ(untranslated->toolView()->mapToGlobal(QPoint(0, 0)), corner);

    // With the animation on, the switch returns once the window has its final size.
    delegate->setResizeAnimationMilliseconds(60);
    delegate->toolsMenu->actions()[delegate->toolsMenu->actions().size() - 2]->menu()->actions()[0]->trigger();
    ASSERT_EQ(delegate->window->centralWidget(), argon->toolView());
    EXPECT_EQ(delegate->window->windowTitle(), QStringLiteral("argon"));
    EXPECT_EQ(argon->toolView()->mapToGlobal(QPoint(0, 0)), corner);
    EXPECT_EQ(argon->toolView()->size(), QSize(300, 120));

    // Opened again, the drawer shows the description of the tool chosen while it was closed.
    delegate->toggleDescriptionDrawer(nullptr);
    ASSERT_TRUE(delegate->descriptionDrawer->isVisible());
    EXPECT_EQ(delegate->descriptionTextView->document(), argon->summary().get());
}

TEST_F(AppDelegateTest, ToolWithoutFormShowsWhyInsteadOfAnEmptyWindow)
{
    start("catalogue");
    waitForCatalogue(2);
    QXChemTool* broken = toolAt(1, 0);
    ASSERT_EQ(broken->toolView(), nullptr);
    delegate->showTool(broken);
    auto* message = qobject_cast<QLabel*>(delegate->window->centralWidget());
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->text().contains(QStringLiteral("could not be loaded")));
    EXPECT_EQ(delegate->window->windowTitle(), QStringLiteral("Broken"));

    delegate->showTool(nullptr);  // nothing to show: nothing changes
    EXPECT_EQ(delegate->window->centralWidget(), message);
}

TEST_F(AppDelegateTest, DrawerTogglesBesideTheContent)
{
    start("catalogue");
    waitForCatalogue(2);
    showWindow();
    const QSize content = delegate->window->centralWidget()->size();
    const bool open = delegate->descriptionDrawer->isVisible();
    delegate->toggleDescriptionDrawer(nullptr);
    EXPECT_NE(delegate->descriptionDrawer->isVisible(), open);
    QCoreApplication::processEvents();
    EXPECT_EQ(delegate->window->centralWidget()->size(), content);
    delegate->toggleDescriptionDrawer(nullptr);
    EXPECT_EQ(delegate->descriptionDrawer->isVisible(), open);
}

TEST_F(AppDelegateTest, TheWindowsPlaceAndDrawerAreSavedSoonAfterTheyChangeNotOnlyAtQuit)
{
    start("catalogue");
    waitForCatalogue(2);
    delegate->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate->window));
    platform::UserDefaults& settings = platform::UserDefaults::standardUserDefaults();
    const bool open = delegate->descriptionDrawer->isVisible();
    delegate->toggleDescriptionDrawer(nullptr);
    delegate->window->move(delegate->window->pos() + QPoint(7, 5));
    const QStringList place{QString::number(delegate->window->x()), QString::number(delegate->window->y()),
                            QString::number(delegate->window->width()), QString::number(delegate->window->height())};
    EXPECT_TRUE(test_support::processEventsUntil([&] {
        return settings.valueForKey(QStringLiteral("mainWindow/drawerVisible")) == QVariant(!open)
               && settings.valueForKey(QStringLiteral("mainWindow/geometry")).toStringList() == place;
    })) << settings.valueForKey(QStringLiteral("mainWindow/geometry")).toStringList().join(u',').toStdString();
}

TEST(AppDelegateSettings, ASettingsFileThatCannotBeReadIsToldInASheetOnTheWindow)
{
    // Before the program's settings are first read.
    const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                   QCoreApplication::applicationName())
                             .fileName()
                             .replace(QStringLiteral(".ini"), QStringLiteral(".conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(test_support::writeFile(path, QByteArray(300, '#').replace(0, 1, "x") + "\n[General]\nx=1\n"));
    Quellivar_AppDelegate delegate(platform::Bundle(fixtureBundle("catalogue"), {QStringLiteral("en")}));
    ASSERT_TRUE(delegate.loadMainInterface(platform::Bundle(test_support::shippedBundleDirectory())));
    delegate.window->show();
    QMessageBox* sheet = nullptr;
    EXPECT_TRUE(test_support::processEventsUntil(
        [&] { return (sheet = delegate.window->findChild<QMessageBox*>(QStringLiteral("damagedSettingsSheet"))); }));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    const QString copy = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(sheet->text(), QStringLiteral("The settings file %1 could not be read. A copy was kept as %2; Quellivar "
                                            "starts with its defaults.")
                                 .arg(path, copy));
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// Closing the drawer with its own close button and reopening it gives the window back the
// size it had, however often it is done, exactly as the View menu does.
TEST_F(AppDelegateTest, DrawerCloseButtonAndMenuLeaveTheWindowItsSize)
{
    start("catalogue");
    waitForCatalogue(2);
    showWindow();
    ASSERT_TRUE(delegate->descriptionDrawer->isVisible());
    auto* closeButton = delegate->descriptionDrawer->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_TRUE(closeButton);
    QAction* toggle = command("toggleDescriptionDrawer:");
    const QSize open = delegate->window->size();

    toggle->trigger();
    const QSize closed = delegate->window->size();
    EXPECT_LT(closed.width(), open.width());
    toggle->trigger();
    EXPECT_EQ(delegate->window->size(), open);
    for (int round = 0; round < 3; ++round) {
        QTest::mouseClick(closeButton, Qt::LeftButton);
        EXPECT_FALSE(delegate->descriptionDrawer->isVisible());
        EXPECT_EQ(delegate->window->size(), closed) << "round " << round;
        toggle->trigger();
        EXPECT_TRUE(delegate->descriptionDrawer->isVisible());
        EXPECT_EQ(delegate->window->size(), open) << "round " << round;
    }
}

// Return on a selected row does what a double-click does: a tool opens, a category folds.
TEST_F(AppDelegateTest, ReturnOnASelectedRowActsAsADoubleClick)
{
    start("catalogue");
    waitForCatalogue(2);
    QTreeView* outline = delegate->toolsOutlineView;
    select(outlineIndex(0));
    ASSERT_TRUE(outline->isExpanded(outlineIndex(0)));
    QTest::keyClick(outline, Qt::Key_Return);
    EXPECT_FALSE(outline->isExpanded(outlineIndex(0)));
    EXPECT_TRUE(delegate->isMainInterfaceLoaded());

    QTest::keyClick(outline, Qt::Key_Return);
    select(outlineIndex(0, 1));
    QTest::keyClick(outline, Qt::Key_Enter);
    EXPECT_FALSE(delegate->isMainInterfaceLoaded());
    EXPECT_EQ(delegate->window->centralWidget(), toolAt(0, 1)->toolView());
}

// Back at the catalogue from a tool (Alt+Home), the keyboard is in the list: typing a tool's name
// finds it and Return opens it.
TEST_F(AppDelegateTest, TheCatalogueKeyPutsTheKeyboardInTheListToOpenAToolByName)
{
    start("catalogue");
    waitForCatalogue(2);
    QTreeView* outline = delegate->toolsOutlineView;
    delegate->showTool(toolAt(0, 0));
    delegate->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(delegate->window));
    ASSERT_NE(QApplication::focusWidget(), outline);

    QTest::keyClick(delegate->window, Qt::Key_Home, Qt::AltModifier);
    EXPECT_TRUE(delegate->isMainInterfaceLoaded());
    ASSERT_EQ(QApplication::focusWidget(), outline);
    QTest::keyClicks(outline, QStringLiteral("zin"));
    QTest::keyClick(outline, Qt::Key_Return);
    EXPECT_FALSE(delegate->isMainInterfaceLoaded());
    ASSERT_EQ(delegate->window->windowTitle(), QStringLiteral("Zinc"));
}

// The Edit menu enables what the focused field can do, and acts on it from the menu bar.
TEST_F(AppDelegateTest, EditMenuFollowsTheFocusedFieldAndUndoesFromTheMenuBar)
{
    start("catalogue");
    waitForCatalogue(2);
    QXChemTool* tool = toolAt(0, 0);
    delegate->showTool(tool);
    showWindow();
    QApplication::setActiveWindow(delegate->window);
    auto* field = tool->toolView()->findChild<QLineEdit*>(QStringLiteral("entryField"));
    ASSERT_TRUE(field);
    field->setFocus();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return field->hasFocus(); }));
    QApplication::clipboard()->clear();

    const auto enabled = [this] {
        QStringList names;
        for (const char* name : {"undo:", "redo:", "cut:", "copy:", "paste:", "selectAll:"})
            if (command(name)->isEnabled())
                names << QLatin1String(name);
        return names;
    };
    EXPECT_EQ(enabled(), QStringList());  // empty field, empty clipboard
    QTest::keyClicks(field, QStringLiteral("12"));
    EXPECT_EQ(enabled(), (QStringList{"undo:", "selectAll:"}));
    field->selectAll();
    EXPECT_EQ(enabled(), (QStringList{"undo:", "cut:", "copy:", "selectAll:"}));
    QApplication::clipboard()->setText(QStringLiteral("3"));
    EXPECT_TRUE(command("paste:")->isEnabled());

    // Edit > Undo chosen with the mouse from the menu bar.
    QMenuBar* menuBar = delegate->window->menuBar();
    QAction* undo = command("undo:");
    QMenu* editMenu = nullptr;
    for (QAction* item : menuBar->actions())
        if (item->menu() && item->menu()->actions().contains(undo))
            editMenu = item->menu();
    ASSERT_TRUE(editMenu);
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(editMenu->menuAction()).center());
    ASSERT_TRUE(test_support::processEventsUntil([&] { return editMenu->isVisible(); }));
    QTest::mouseClick(editMenu, Qt::LeftButton, {}, editMenu->actionGeometry(undo).center());
    ASSERT_TRUE(test_support::processEventsUntil([&] { return !editMenu->isVisible(); }));
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(command("redo:")->isEnabled());
    EXPECT_FALSE(command("undo:")->isEnabled());

    // A read-only text offers only copying and selecting.
    delegate->descriptionTextView->setFocus();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return delegate->descriptionTextView->hasFocus(); }));
    EXPECT_EQ(enabled(), QStringList{"selectAll:"});
    QApplication::clipboard()->clear();
}

// The shipped main toolbar: its commands with their images, enabled by the window's rules; a
// window's item sends its command to the controller handed over for it.
TEST_F(AppDelegateTest, MainToolbarOffersTheCommandsTheControllerHas)
{
    QSettings().remove(QStringLiteral("Toolbars"));
    test_support::LogCapture log;
    startOver(test_support::shippedBundleDirectory());
    showWindow();
    VKToolbar* toolbar = delegate->toolbarFactory->toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_EQ(toolbar->identifier(), QStringLiteral("MainToolbar"));
    EXPECT_TRUE(toolbar->allowsUserCustomization());
    EXPECT_TRUE(toolbar->autosavesConfiguration());
    EXPECT_TRUE(log.messages().filter(QStringLiteral("MainToolbar")).isEmpty())
        << log.messages().join(QLatin1Char('\n')).toStdString();

    for (const char* identifier : {"ShowCatalogue", "ToggleDescription", "PeriodicTable", "MolarMass", "Preferences"}) {
        QAction* item = toolbar->actionForIdentifier(QLatin1String(identifier));
        ASSERT_TRUE(item) << identifier;
        EXPECT_FALSE(item->icon().isNull()) << identifier;
        EXPECT_FALSE(item->text().isEmpty()) << identifier;
    }
    // The catalogue is shown: its item is disabled, like its menu command.
    EXPECT_FALSE(toolbar->actionForIdentifier(QStringLiteral("ShowCatalogue"))->isEnabled());
    EXPECT_TRUE(toolbar->actionForIdentifier(QStringLiteral("ToggleDescription"))->isEnabled());
    const bool drawerOpen = delegate->descriptionDrawer->isVisible();
    toolbar->actionForIdentifier(QStringLiteral("ToggleDescription"))->trigger();
    EXPECT_NE(delegate->descriptionDrawer->isVisible(), drawerOpen);

    const char* const windowItems[] = {"Preferences", "MolarMass", "PeriodicTable"};
    for (std::size_t index = 0; index < std::size(windowItems); ++index) {
        toolbar->actionForIdentifier(QLatin1String(windowItems[index]))->trigger();
        EXPECT_EQ(windows[index].shown, 1) << windowItems[index];
    }
    QSettings().remove(QStringLiteral("Toolbars"));
}

// Calls back on every paint of the object it watches.
class PaintWatcher final : public QObject {
public:
    PaintWatcher(QObject* watched, std::function<void()> painted) : m_painted(std::move(painted))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

// The window's first frame comes before the catalogue, whose loading that frame starts; once the
// catalogue is in, its tools open.
TEST(AppDelegateStart, TheCatalogueFollowsTheWindowsFirstFrameAndItsToolsOpen)
{
    QXToolRegistry::registerToolClass<QXFixtureTool>(QStringLiteral("QXFixtureTool"));
    Quellivar_AppDelegate delegate(platform::Bundle(fixtureBundle("catalogue"), {QStringLiteral("en")}));
    delegate.setResizeAnimationMilliseconds(0);
    ASSERT_TRUE(delegate.loadMainInterface(platform::Bundle(test_support::shippedBundleDirectory())));
    bool painted = false;
    bool paintedBeforeTheCatalogue = false;
    const PaintWatcher paints(delegate.window, [&] { painted = true; });
    QObject::connect(&delegate, &Quellivar_AppDelegate::catalogueContentSet, &delegate,
                     [&] { paintedBeforeTheCatalogue = painted; });
    QTest::qWait(100);
    EXPECT_EQ(delegate.toolsOutlineView->model()->rowCount(), 0) << "loaded before the window was shown";

    delegate.window->show();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return delegate.toolsOutlineView->model()->rowCount() == 2; }));
    EXPECT_TRUE(paintedBeforeTheCatalogue);
    QAbstractItemModel* catalogue = delegate.toolsOutlineView->model();
    const QModelIndex firstTool = catalogue->index(0, 0, catalogue->index(0, 0));
    delegate.toolsOutlineView->selectionModel()->select(
        firstTool, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    delegate.loadSelectedTool(nullptr);
    const auto* tool =
        qobject_cast<QXChemTool*>(delegate.toolsTreeController->nodeForIndex(firstTool)->representedObject().get());
    ASSERT_TRUE(tool);
    EXPECT_FALSE(delegate.isMainInterfaceLoaded());
    EXPECT_EQ(delegate.window->windowTitle(), tool->title());
}

// Without a controller for a window, its toolbar item is not offered.
TEST(AppDelegateWithoutWindows, MainToolbarLeavesOutTheWindowsItHasNot)
{
    QSettings().remove(QStringLiteral("Toolbars"));
    const platform::Bundle shipped(test_support::shippedBundleDirectory(), {QStringLiteral("en")});
    test_support::LogCapture log;  // the form's window commands have no owner here
    Quellivar_AppDelegate delegate(shipped);
    ASSERT_TRUE(delegate.loadMainInterface());
    VKToolbar* toolbar = delegate.toolbarFactory->toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_TRUE(toolbar->actionForIdentifier(QStringLiteral("ShowCatalogue")));
    for (const char* identifier : {"PeriodicTable", "MolarMass", "Preferences"})
        EXPECT_EQ(toolbar->actionForIdentifier(QLatin1String(identifier)), nullptr) << identifier;
    QSettings().remove(QStringLiteral("Toolbars"));
}

TEST_F(AppDelegateTest, EditCommandsActOnTheFocusedText)
{
    start("catalogue");
    waitForCatalogue(2);
    showWindow();
    QApplication::setActiveWindow(delegate->window);
    delegate->descriptionTextView->setFocus();
    ASSERT_TRUE(test_support::processEventsUntil([&] { return delegate->descriptionTextView->hasFocus(); }));
    ASSERT_FALSE(delegate->descriptionTextView->textCursor().hasSelection());
    command("selectAll:")->trigger();
    EXPECT_EQ(delegate->descriptionTextView->textCursor().selectedText().trimmed(),
              QStringLiteral("Welcome to the fixture."));
}

struct BrokenCatalogue {
    const char* bundle;
    const char* logged;  // the catalogue's fault as logged; empty: nothing logged
};

// A catalogue file that is missing, malformed or not an array gives an empty catalogue, which
// the window says in place of the outline; a damaged file is logged with its fault. A missing
// or malformed welcome text shows no (or partial) text, never a crash.
class BrokenCatalogueTest : public AppDelegateTest, public ::testing::WithParamInterface<BrokenCatalogue> {};

TEST_P(BrokenCatalogueTest, GivesAnEmptyCatalogueThatTheWindowExplains)
{
    test_support::LogCapture log;
    start(GetParam().bundle);
    const qsizetype ownItems = delegate->toolsMenu->actions().size();
    auto* message = delegate->toolsOutlineView->findChild<QLabel*>(QStringLiteral("emptyCatalogueMessage"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isVisibleTo(delegate->window));  // not before the catalogue is read
    waitForCatalogue(0);
    EXPECT_EQ(delegate->toolsOutlineView->model()->rowCount(), 0);
    EXPECT_EQ(delegate->toolsMenu->actions().size(), ownItems);
    ASSERT_TRUE(delegate->currentDescription());
    EXPECT_TRUE(message->isVisibleTo(delegate->window));
    EXPECT_TRUE(message->text().contains(QStringLiteral("No tools to show")));

    const QString tools = fixtureBundle(GetParam().bundle) + QStringLiteral("/Tools.plist");
    const QStringList catalogueLines = log.messages().filter(tools);
    if (*GetParam().logged == '\0')
        EXPECT_TRUE(catalogueLines.isEmpty()) << catalogueLines.join(QLatin1Char('\n')).toStdString();
    else
        EXPECT_EQ(catalogueLines, QStringList{QStringLiteral("%1: %2.").arg(tools, QLatin1String(GetParam().logged))});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenCatalogueTest,
    ::testing::Values(
        BrokenCatalogue{"malformed", "not an XML or binary property list (malformed or truncated); the catalogue is empty"},
        BrokenCatalogue{"empty", "its root is not an array of categories; no tool is listed"},
        BrokenCatalogue{"no-such-bundle", ""}),
    [](const auto& row) { return test_support::rowName(QString::fromLatin1(row.param.bundle).replace(u'-', u' ')); });

TEST_F(AppDelegateTest, CatalogueWithToolsHidesTheEmptyMessage)
{
    start("catalogue");
    waitForCatalogue(2);
    auto* message = delegate->toolsOutlineView->findChild<QLabel*>(QStringLiteral("emptyCatalogueMessage"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isVisibleTo(delegate->window));
}

// A fixture tool that notes on which thread each instance is destroyed. From the fourth on,
// its set-up waits until the gate opens, so that a test can stop the catalogue mid-load.
class QXRecordingFixtureTool : public QXFixtureTool {
public:
    static inline std::atomic<int> created{0};
    static inline std::atomic<int> destroyed{0};
    static inline std::atomic<int> destroyedOffTheMainThread{0};
    static inline std::mutex gateMutex;
    static inline std::condition_variable gateChanged;
    static inline bool gateOpen = true;

    static void setGateOpen(bool open)
    {
        {
            const std::lock_guard<std::mutex> lock(gateMutex);
            gateOpen = open;
        }
        gateChanged.notify_all();
    }

    QXRecordingFixtureTool() { ++created; }
    ~QXRecordingFixtureTool() override
    {
        ++destroyed;
        if (!platform::isMainThread())
            ++destroyedOffTheMainThread;
    }

protected:
    bool init() override
    {
        if (created > 3) {
            std::unique_lock<std::mutex> lock(gateMutex);
            gateChanged.wait_for(lock, std::chrono::seconds(10), [] { return gateOpen; });
        }
        return QXFixtureTool::init();
    }
};

// Quitting while the catalogue still loads: every tool made so far, with its form, is
// destroyed on the main thread before the controller is gone, and the controller does not serve
// the event loop meanwhile.
TEST_F(AppDelegateTest, ClosingMidLoadDestroysEveryToolOnTheMainThread)
{
    constexpr int kTools = 60;
    QTemporaryDir bundle;
    ASSERT_TRUE(bundle.isValid());
    ASSERT_TRUE(QFile::copy(fixtureBundle("catalogue") + QStringLiteral("/FixtureTool.ui"),
                            bundle.filePath(QStringLiteral("FixtureTool.ui"))));
    QVariantList tools;
    for (int index = 0; index < kTools; ++index) {
        tools.append(QVariantMap{{QStringLiteral("class"), QStringLiteral("QXRecordingFixtureTool")},
                                 {QStringLiteral("title"), QStringLiteral("tool %1").arg(index)},
                                 {QStringLiteral("nibName"), QStringLiteral("FixtureTool")}});
    }
    const QVariantList catalogue{QVariantMap{{QStringLiteral("title"), QStringLiteral("Many")},
                                             {QStringLiteral("children"), tools}}};
    ASSERT_TRUE(test_support::writeFile(bundle.filePath(QStringLiteral("Tools.plist")),
                                        platform::writeXmlPropertyList(catalogue)));

    QXToolRegistry::registerToolClass<QXRecordingFixtureTool>(QStringLiteral("QXRecordingFixtureTool"));
    QXRecordingFixtureTool::created = 0;
    QXRecordingFixtureTool::destroyed = 0;
    QXRecordingFixtureTool::destroyedOffTheMainThread = 0;
    QXRecordingFixtureTool::setGateOpen(false);
    startOver(bundle.path());
    ASSERT_TRUE(test_support::processEventsUntil([] { return QXRecordingFixtureTool::created >= 3; }));
    // The gate opens while the controller is being destroyed, once the loading has been asked to stop.
    delegate->stopLoadingCatalogue();
    std::thread opener([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QXRecordingFixtureTool::setGateOpen(true);
    });
    bool eventLoopRan = false;
    QTimer::singleShot(0, [&eventLoopRan] { eventLoopRan = true; });
    delegate.reset();
    opener.join();
    EXPECT_FALSE(eventLoopRan) << "the destructor served the event loop";

    EXPECT_LT(QXRecordingFixtureTool::created.load(), kTools) << "the catalogue had finished loading";
    EXPECT_TRUE(handOffs.isEmpty());
    EXPECT_EQ(QXRecordingFixtureTool::destroyed.load(), QXRecordingFixtureTool::created.load());
    EXPECT_EQ(QXRecordingFixtureTool::destroyedOffTheMainThread.load(), 0);
}

TEST_F(AppDelegateTest, MissingWelcomeTextShowsNothing)
{
    start("empty");
    waitForCatalogue(0);
    EXPECT_EQ(delegate->welcomeAttributedString(), nullptr);
    EXPECT_TRUE(delegate->currentDescription()->isEmpty());
}

// Without a welcome text the catalogue's description is a text of its own, which the controller
// lets go of when a tool is shown. The drawer's view, hidden meanwhile, must still be able to
// show the tool's text when it is opened again (under ASan, a freed text here is a crash).
TEST_F(AppDelegateTest, DrawerReopenedAfterAToolReplacedTheMissingWelcomeShowsTheTool)
{
    QTemporaryDir bundle;
    ASSERT_TRUE(bundle.isValid());
    for (const char* file : {"FixtureTool.ui", "FixtureTool.rtf", "Tools.plist"})
        ASSERT_TRUE(QFile::copy(fixtureBundle("catalogue") + QLatin1Char('/') + QLatin1String(file),
                                bundle.filePath(QLatin1String(file))));
    startOver(bundle.path());
    waitForCatalogue(2);
    showWindow();
    ASSERT_EQ(delegate->welcomeAttributedString(), nullptr);
    if (!delegate->descriptionDrawer->isVisible())
        delegate->toggleDescriptionDrawer(nullptr);
    ASSERT_TRUE(test_support::processEventsUntil([&] { return delegate->descriptionTextView->isVisible(); }));

    delegate->toggleDescriptionDrawer(nullptr);  // closed
    QXChemTool* tool = toolAt(1, 0);
    ASSERT_TRUE(tool);
    delegate->showTool(tool);
    delegate->toggleDescriptionDrawer(nullptr);  // open again
    ASSERT_TRUE(test_support::processEventsUntil([&] { return delegate->descriptionTextView->isVisible(); }));
    EXPECT_EQ(delegate->descriptionTextView->document(), tool->summary().get());
    EXPECT_FALSE(delegate->descriptionTextView->toPlainText().isEmpty());
}

}  // namespace
