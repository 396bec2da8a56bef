// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form_loader.h"
#include "platform/widgets/window_presentation.h"

#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using platform::FormBindings;
using test_support::fixturePath;
using test_support::LogCapture;

namespace {

// Loads forms through loadForm and its window variants, with owners that declare which outlets
// they want filled and which actions they answer. Loading creates the widgets, fills the owner's
// pointers, connects controls to actions and then wakes the widgets and the owner, while
// mismatches between form and owner go to the log, where the tests read them. This list is shared
// by the waking widgets and the owner, which add themselves to it, and the fixture clears it
// before each test.
QStringList g_awakeOrder;

}  // namespace

// A widget class of ours that forms name; it notes when its form has loaded.
class TestAwakeWidget : public QLabel, public platform::AwakeFromNib {
    Q_OBJECT
public:
    explicit TestAwakeWidget(QWidget* parent) : QLabel(parent) {}
    // The order test expects object names in the list, so a widget must have its name from the
    // form before it is woken.
    void awakeFromNib() override { g_awakeOrder.append(objectName()); }
};

namespace {

class TestOwner : public QObject, public platform::FormOwner {
public:
    QWidget* toolView = nullptr;
    QLineEdit* valueField = nullptr;
    QPushButton* calculateButton = nullptr;
    QComboBox* choiceBox = nullptr;
    TestAwakeWidget* firstAwake = nullptr;
    // The form has an object of this name but of another class, so the pointer must stay null and
    // the mismatch be logged.
    QLineEdit* wrongTypeField = nullptr;
    // The form has nothing of this name, which is logged in different words from a wrong type.
    QLineEdit* absentField = nullptr;

    QStringList calls;
    QList<QObject*> senders;
    // Noted at the moment of waking, because a check after loading could not tell whether the
    // outlets were filled before or after it.
    bool outletsReadyAtAwake = false;

    // The loader writes into the owner's own members through these bindings, so each name must
    // equal an object name in the form and each member's type decides what is accepted.
    void declareBindings(FormBindings& bindings) override
    {
        bindings.outlet("toolView", toolView);
        bindings.outlet("valueField", valueField);
        bindings.outlet("calculateButton", calculateButton);
        bindings.outlet("choiceBox", choiceBox);
        bindings.outlet("firstAwake", firstAwake);
        bindings.outlet("wrongTypeField", wrongTypeField);
        bindings.outlet("absentField", absentField);
        // The name, colon included, is what the form gives in a control's action property.
        bindings.action("calculate:", this, &TestOwner::calculate);
        bindings.action("choose:", this, &TestOwner::choose);
    }
    void awakeFromNib() override
    {
        g_awakeOrder.append("owner");
        outletsReadyAtAwake = toolView && valueField && calculateButton;
    }
    QObject* actionContext() override { return this; }

    // Both handlers add to calls and senders together, so entries at the same index belong to the
    // same action.
    void calculate(QObject* sender)
    {
        calls.append("calculate:");
        senders.append(sender);
    }
    void choose(QObject* sender)
    {
        calls.append("choose:");
        senders.append(sender);
    }
};

// An owner for a main window form. Its outlets include a menu and an action, so objects that are
// not plain controls are covered as well.
class WindowOwner : public QObject, public platform::FormOwner {
public:
    QMainWindow* mainWindow = nullptr;
    QMenu* fileMenu = nullptr;
    QAction* quitAction = nullptr;
    QList<QObject*> senders;

    void declareBindings(FormBindings& bindings) override
    {
        bindings.outlet("mainWindow", mainWindow);
        bindings.outlet("fileMenu", fileMenu);
        bindings.outlet("quitAction", quitAction);
        bindings.action("terminate:", this, &WindowOwner::terminate);
    }
    QObject* actionContext() override { return this; }
    void terminate(QObject* sender) { senders.append(sender); }
};

class FormLoaderTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, because the tool form contains widgets of
    // this class and the loader can create them only after it is registered.
    static void SetUpTestSuite() { platform::WidgetRegistry::registerClass<TestAwakeWidget>("TestAwakeWidget"); }
    void SetUp() override { g_awakeOrder.clear(); }

    // Turns "tool_form" into the fixture path platform/forms/tool_form.ui.
    QString form(const char* name) const
    {
        return fixturePath(QStringLiteral("platform/forms/%1.ui").arg(QLatin1String(name)));
    }
};

TEST_F(FormLoaderTest, FillsOutletsCreatesOurClassesAndWakesInCreationOrder)
{
    TestOwner owner;
    LogCapture log;
    // The loaded form has no parent, so the test owns it and deletes it together with its
    // children.
    std::unique_ptr<QWidget> top(platform::loadForm(form("tool_form"), owner, "TestOwner"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(owner.toolView, top.get());
    ASSERT_NE(owner.valueField, nullptr);
    EXPECT_EQ(owner.valueField->objectName(), "valueField");
    ASSERT_NE(owner.firstAwake, nullptr);
    EXPECT_EQ(owner.firstAwake->parentWidget(), top.get());
    EXPECT_EQ(owner.choiceBox->count(), 2);
    EXPECT_EQ(owner.calculateButton->text(), "Calculate");

    // Widgets wake in the order they were created and the owner comes last, so an owner may rely
    // on its widgets being awake.
    EXPECT_EQ(g_awakeOrder, (QStringList{"firstAwake", "secondAwake", "owner"}));
    EXPECT_TRUE(owner.outletsReadyAtAwake);

    EXPECT_EQ(owner.wrongTypeField, nullptr);
    EXPECT_EQ(owner.absentField, nullptr);
    EXPECT_TRUE(log.contains("Outlet absentField of TestOwner is missing from form tool_form."))
        << log.messages().join('\n').toStdString();
    EXPECT_TRUE(log.contains("Outlet wrongTypeField of TestOwner has the wrong type in form tool_form."));
    EXPECT_TRUE(log.contains("Form tool_form names action missing:, which TestOwner lacks."));
    EXPECT_TRUE(log.contains("Form tool_form gives action calculate: to slider, which cannot send it."));
    // Together with the four texts above, the count shows that the form's matching outlets and
    // actions cause no message.
    EXPECT_EQ(log.messages().size(), 4) << log.messages().join('\n').toStdString();
}

// The other way round: an action the owner declares but no control of the form sends is a dead
// command, reported by name, unless the owner marks it as sent from elsewhere.
TEST_F(FormLoaderTest, AnActionNoControlSendsIsReportedUnlessOptional)
{
    struct OwnerWithMoreActions : TestOwner {
        void declareBindings(FormBindings& bindings) override
        {
            // Keeps the base class's outlets and actions; without this call the form's own
            // calculate: and choose: would be reported as lacking.
            TestOwner::declareBindings(bindings);
            bindings.action("dead:", [](QObject*) {});
            // No control sends this one either, but being declared optional keeps it out of the
            // log.
            bindings.optionalAction("fromTheToolbar:", [](QObject*) {});
        }
    } owner;
    LogCapture log;
    std::unique_ptr<QWidget> top(platform::loadForm(form("tool_form"), owner, "OwnerWithMoreActions"));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(log.contains("Form tool_form has no control that sends action dead: of OwnerWithMoreActions."))
        << log.messages().join('\n').toStdString();
    EXPECT_TRUE(log.messages().filter("fromTheToolbar:").isEmpty());
    // The words "calculate: of" occur only in the report of an unsent action, so the unrelated
    // line about the slider, "calculate: to slider", does not match.
    EXPECT_TRUE(log.messages().filter("calculate: of").isEmpty());
}

// A button that sends no action and is no outlet does nothing when pressed: it is reported.
TEST_F(FormLoaderTest, AButtonThatSendsNoActionIsReported)
{
    QTemporaryDir directory;
    const QString path = directory.filePath("buttons.ui");
    ASSERT_TRUE(test_support::writeFile(path, R"(<?xml version="1.0"?>
<ui version="4.0"><class>Buttons</class><widget class="QWidget" name="toolView"><layout class="QVBoxLayout" name="box">
<item><widget class="QPushButton" name="calculateButton"/></item>
<item><widget class="QPushButton" name="deadButton"/></item>
<item><widget class="QToolButton" name="deadToolButton"/></item>
<item><widget class="QPushButton" name="liveButton"><property name="action" stdset="0"><string>calculate:</string></property></widget></item>
</layout></widget></ui>)"));
    TestOwner owner;  // takes calculateButton as an outlet
    LogCapture log;
    std::unique_ptr<QWidget> top(platform::loadForm(path, owner, "TestOwner"));
    ASSERT_NE(top, nullptr);
    // This owner lacks most of its outlets in so small a form, and those messages are filtered out
    // here.
    const QStringList dead = log.messages().filter("sends no action");
    // Of the four buttons, calculateButton is excused as an outlet and liveButton sends an action,
    // which leaves two, reported in the order of the form.
    EXPECT_EQ(dead, (QStringList{"Form buttons has button deadButton, which sends no action.",
                                 "Form buttons has button deadToolButton, which sends no action."}));
}

TEST_F(FormLoaderTest, ControlsFireTheirActionsWithThemselvesAsSender)
{
    TestOwner owner;
    std::unique_ptr<QWidget> top(platform::loadForm(form("tool_form"), owner, "TestOwner"));
    ASSERT_NE(top, nullptr);
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top.get()));

    // Three kinds of trigger: a click on a button, Return in a line edit and a choice in a combo
    // box. The last is emitted directly, since changing the index from code does not emit
    // activated().
    QTest::mouseClick(owner.calculateButton, Qt::LeftButton);
    QTest::keyClick(owner.valueField, Qt::Key_Return);
    Q_EMIT owner.choiceBox->activated(1);

    EXPECT_EQ(owner.calls, (QStringList{"calculate:", "calculate:", "choose:"}));
    EXPECT_EQ(owner.senders,
              (QList<QObject*>{owner.calculateButton, owner.valueField, owner.choiceBox}));
}

TEST_F(FormLoaderTest, MainWindowFormsConnectMenusAndActions)
{
    WindowOwner owner;
    LogCapture log;
    std::unique_ptr<QWidget> top(platform::loadForm(form("main_window"), owner, "WindowOwner"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(owner.mainWindow, top.get());
    ASSERT_NE(owner.fileMenu, nullptr);
    ASSERT_NE(owner.quitAction, nullptr);
    // The outlet must be the same action object that the menu shows, or triggering it would say
    // nothing about the menu.
    EXPECT_TRUE(owner.fileMenu->actions().contains(owner.quitAction));
    owner.quitAction->trigger();
    EXPECT_EQ(owner.senders, QList<QObject*>{owner.quitAction});
    // Each outlet and action of this owner has its match in the form, so nothing may be logged.
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
}

// The caller reports a form that did not load, in its own words, with the reason it is given.
TEST_F(FormLoaderTest, UnreadableFormsYieldNothingAndGiveTheReason)
{
    const struct {
        const char* name;
        const char* reason;  // the start of the reason given
    } cases[] = {{"absent", "the file is missing"}, {"truncated", ""}, {"no_widget", ""}};
    for (const auto& each : cases) {
        TestOwner owner;
        QString failure;
        // The failure text is handed back through the last argument, so the caller can show it in
        // a message of its own.
        EXPECT_EQ(platform::loadForm(form(each.name), owner, "TestOwner", &failure), nullptr) << each.name;
        // A failed load must leave the owner as it was: no outlet filled, and below, nothing
        // woken.
        EXPECT_EQ(owner.toolView, nullptr);
        EXPECT_TRUE(g_awakeOrder.isEmpty()) << each.name;
        EXPECT_FALSE(failure.isEmpty()) << each.name;
        EXPECT_TRUE(failure.startsWith(QLatin1String(each.reason))) << failure.toStdString();
    }
}

TEST_F(FormLoaderTest, LoadingAFormOffTheMainThreadFailsLoudly)
{
    // In this style GoogleTest starts the test program afresh for the death test instead of only
    // forking, which suits a statement that starts a thread of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TestOwner owner;
    // The load and its abort happen in the child process; the pattern is matched against what that
    // process writes to its error output.
    EXPECT_DEATH(std::thread([&] { platform::loadForm(form("tool_form"), owner, "TestOwner"); }).join(),
                 "loadForm.* ran off the main thread");
}

// Qt's form loader loads every Designer plugin it finds as it is made (one pulls in Qt Quick and
// QML), which would cost start-up time and memory for widgets no form uses: loading a form maps
// none of them.
TEST_F(FormLoaderTest, LoadsNoDesignerPlugin)
{
    TestOwner owner;
    std::unique_ptr<QWidget> top(platform::loadForm(form("tool_form"), owner, "TestOwner"));
    ASSERT_NE(top, nullptr);

    // Linux lists here each file mapped into the process, including shared libraries, so a plugin
    // that was loaded shows up by its path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    // Qt looks for plugins in a subfolder of each library path, and "designer" is the one for
    // Designer widgets.
    for (const QString& path : QCoreApplication::libraryPaths())
        EXPECT_FALSE(mapped.contains(path + QStringLiteral("/designer/"))) << path.toStdString();
    // The names carry no version ending, so they match whichever version of the library is mapped.
    for (const char* library : {"libQt6Quick", "libQt6Qml", "libqquickwidget"})
        EXPECT_FALSE(mapped.contains(QLatin1String(library))) << library;
}

TEST_F(FormLoaderTest, RegistryKnowsOnlyRegisteredClasses)
{
    EXPECT_TRUE(platform::WidgetRegistry::contains("TestAwakeWidget"));
    // The registry holds only what was registered with it; Qt's own classes are not in it, though
    // forms use them.
    EXPECT_FALSE(platform::WidgetRegistry::contains("QLabel"));
    EXPECT_EQ(platform::WidgetRegistry::create("Unregistered", nullptr), nullptr);
    // Created without a parent, so the test has to delete it.
    std::unique_ptr<QWidget> widget(platform::WidgetRegistry::create("TestAwakeWidget", nullptr));
    EXPECT_NE(qobject_cast<TestAwakeWidget*>(widget.get()), nullptr);
}

// A closed window gives back its backing store; shown again, it has one of its size again.
// A form that loads but is not the window its owner expects is deleted, and the owner keeps no
// outlet into it.
TEST_F(FormLoaderTest, AFormThatIsNotTheExpectedWindowLeavesNoOutletBehind)
{
    WindowOwner owner;
    const platform::Bundle forms(fixturePath(QStringLiteral("platform/forms")));
    LogCapture log;
    // The last argument decides whether the loaded form is the expected window. It refuses here,
    // so loading itself works and only the acceptance fails.
    EXPECT_FALSE(platform::loadWindowForm(forms, QStringLiteral("main_window"), owner, QStringLiteral("WindowOwner"),
                                          QStringLiteral("Main"), [](QWidget*) { return false; }));
    EXPECT_EQ(owner.mainWindow, nullptr);
    EXPECT_EQ(owner.fileMenu, nullptr);
    EXPECT_EQ(owner.quitAction, nullptr);
    EXPECT_EQ(log.messages().filter(QStringLiteral("not the window its owner expects")).size(), 1);
    // Removes a message window left by the refused load, so it does not stay open during later
    // tests. The loop runs over a list returned by value, so deleting a widget does not disturb
    // it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("windowCannotOpenMessage"))
            delete widget;
    }
}

TEST_F(FormLoaderTest, AClosedWindowGivesBackItsBackingStore)
{
    WindowOwner owner;
    std::unique_ptr<QWidget> window;
    const platform::Bundle forms(fixturePath(QStringLiteral("platform/forms")));
    ASSERT_TRUE(platform::loadWindowOnce(window, forms, owner, {QStringLiteral("main_window"), QStringLiteral("WindowOwner"),
                                                                 QStringLiteral("Main")}));
    // A size far from 1 by 1, so that the full and the given-back backing store cannot be mistaken
    // for each other.
    window->resize(300, 200);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(window->backingStore());
    // Asks the window for its backing store on each call and keeps no pointer, so the check still
    // holds if the store is replaced when the window is shown again.
    const auto backingStoreSize = [&] { return window->backingStore()->size(); };
    EXPECT_TRUE(test_support::processEventsUntil([&] { return backingStoreSize() == window->size(); }));

    window->close();
    // Given back means shrunk to a single pixel, not deleted. The size is polled because it need
    // not change within close() itself.
    EXPECT_TRUE(test_support::processEventsUntil([&] { return backingStoreSize() == QSize(1, 1); }))
        << backingStoreSize().width() << "x" << backingStoreSize().height();

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The same window object is used again without reloading the form, and its backing store must
    // grow from 1 by 1 back to the window's size.
    EXPECT_TRUE(test_support::processEventsUntil([&] { return backingStoreSize() == window->size(); }));
}

}  // namespace

#include "form_loader_test.moc"
