// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program put together as main() does: every window opens from its menu item, loading its
// form only then.
#include "composed_program.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every auxiliary window: how the user opens it, and the window once open.
struct AuxiliaryWindow {
    // Goes into SCOPED_TRACE, so a failure inside the loops below says which window it concerns.
    const char* name;
    std::function<void()> open;
    // A function rather than a pointer, because the window is loaded on first use; ask for it only
    // after open() has run.
    std::function<QWidget*()> window;
};

// The closures refer to program without owning it, so the list must not outlive the program it was
// built from.
std::vector<AuxiliaryWindow> auxiliaryWindows(QuellivarComposition& program)
{
    // Makes an opener that looks the action up when it is called, not when the list is built.
    // ASSERT_TRUE returns from the closure alone: the caller runs on after a missing action and
    // has to check the window itself.
    const auto menuItem = [&program](const char* name) {
        return [&program, name] {
            auto* action = program.delegate.window->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_TRUE(action);
            action->trigger();
        };
    };
    return {
        {"preferences", menuItem("preferencesAction"), [&] { return program.preferences.window(); }},
        {"molar mass", menuItem("molarMassAction"), [&] { return program.molarMass.window(); }},
        {"periodic table", menuItem("showPeriodicTableAction"), [&]() -> QWidget* { return program.periodicTable.window; }},
        {"element information",
         [&program, menuItem] {
             // This window is reached through the periodic table, so that one is opened first.
             // menuItem is captured by copy because the local variable is gone by the time the
             // opener runs.
             menuItem("showPeriodicTableAction")();
             program.periodicTable.showInformationWindow(nullptr);
         },
         [&] { return program.periodicTable.informationWindowController().window; }},
        {"handbook", menuItem("helpAction"), [&] { return program.handbook.window(); }},
    };
}

// Opens the window and makes it the active one; the widget that keys go to, or nullptr.
QWidget* openedKeyTarget(const AuxiliaryWindow& item)
{
    item.open();
    QWidget* window = item.window();
    // Covers both a window that never loaded and one that loaded but stayed hidden; callers assert
    // on the null result.
    if (!window || !window->isVisible())
        return nullptr;
    // The window system may grant activation later, so the wait is needed before keys are sent; a
    // timeout gives nullptr too.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // A window without a focus widget receives the keys itself. Callers get the top-level window
    // back through target->window().
    return window->focusWidget() ? window->focusWidget() : window;
}

TEST(Composition, EveryWindowOpensFromItsMenuItemOnFirstUse)
{
    ComposedProgram composed(QStringLiteral("quellivar-composition-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;
    // The checks test for a loaded window before asking isVisible(), since they also run before
    // the first opening.
    const struct {
        const char* action;
        const char* shortcut;
        std::function<bool()> windowShown;
    } items[] = {
        {"preferencesAction", "Ctrl+,", [&] { return program.preferences.window() && program.preferences.window()->isVisible(); }},
        {"molarMassAction", "Ctrl+Shift+M", [&] { return program.molarMass.window() && program.molarMass.window()->isVisible(); }},
        {"showPeriodicTableAction", "Ctrl+Shift+P",
         [&] { return program.periodicTable.isWindowLoaded() && program.periodicTable.window->isVisible(); }},
        {"helpAction", "F1", [&] { return program.handbook.window() && program.handbook.window()->isVisible(); }},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.action);
        auto* action = program.delegate.window->findChild<QAction*>(QString::fromLatin1(item.action));
        ASSERT_TRUE(action);
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
        // Must precede the trigger. Windows opened in earlier rounds are still up, so this also
        // shows that none of them brought this one along.
        EXPECT_FALSE(item.windowShown());
        action->trigger();
        // Read straight after trigger() with no event processing between, so the action has to
        // show its window synchronously.
        EXPECT_TRUE(item.windowShown());
    }
}

// Every auxiliary window closes with the platform's Close key and with Escape, from its window
// and from a control inside it.
TEST(Composition, EveryAuxiliaryWindowClosesWithCloseAndEscape)
{
    ComposedProgram composed(QStringLiteral("quellivar-composition-keys-test"));
    ASSERT_TRUE(composed.loaded);
    for (const AuxiliaryWindow& item : auxiliaryWindows(composed.program)) {
        SCOPED_TRACE(item.name);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } closingKeys[] = {{Qt::Key_W, Qt::ControlModifier}, {Qt::Key_Escape, Qt::NoModifier}};
        // Each key gets a fresh opening, so the second round also proves that a window closed with
        // Ctrl+W can be opened again.
        for (const auto& closing : closingKeys) {
            QWidget* target = openedKeyTarget(item);
            ASSERT_TRUE(target);
            // Fetched before the key is sent and read afterwards: closing has to hide the window,
            // not delete it.
            QWidget* window = target->window();
            QTest::keyClick(target, closing.key, closing.modifiers);
            EXPECT_FALSE(window->isVisible()) << QKeySequence(closing.key | closing.modifiers).toString().toStdString();
        }
    }
}

// Quit and Preferences are the application's: their keys work from every window.
TEST(Composition, QuitAndPreferencesKeysWorkFromEveryAuxiliaryWindow)
{
    ComposedProgram composed(QStringLiteral("quellivar-composition-application-keys-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;
    QMainWindow& mainWindow = *program.delegate.window;
    auto* quit = mainWindow.findChild<QAction*>(QStringLiteral("quitAction"));
    ASSERT_TRUE(quit);
    // Counted, not run: the test's event loop goes on.
    QObject::disconnect(quit, &QAction::triggered, nullptr, nullptr);
    // Created after the disconnect above, which drops all receivers of triggered and would have
    // cut off the spy as well.
    QSignalSpy quitRequests(quit, &QAction::triggered);
    mainWindow.show();
    for (const AuxiliaryWindow& item : auxiliaryWindows(program)) {
        SCOPED_TRACE(item.name);
        QWidget* target = openedKeyTarget(item);
        ASSERT_TRUE(target);
        QWidget* window = target->window();
        // The spy counts across the whole loop, so each window is measured against its own start:
        // 0 to 1 for the first, 4 to 5 for the fifth.
        const qsizetype before = quitRequests.size();
        QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(quitRequests.size(), before + 1);
        // Preferences may still be open from the previous round, which would satisfy the check
        // below without the key working. It is left open when it is the window under test, because
        // the keys go to it.
        if (program.preferences.window() && program.preferences.window() != window)
            program.preferences.window()->hide();
        QTest::keyClick(target, Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_TRUE(program.preferences.window() && program.preferences.window()->isVisible());
        window->hide();
    }
}

}  // namespace
