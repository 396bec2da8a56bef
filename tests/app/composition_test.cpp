// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program put together as main() does: every window opens from its menu item, loading its
// form only then.
#include "composed_program.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(Composition, EveryWindowOpensFromItsMenuItemOnFirstUse)
{
    ComposedProgram composed(QStringLiteral("quellivar-composition-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;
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
        EXPECT_FALSE(item.windowShown());
        action->trigger();
        EXPECT_TRUE(item.windowShown());
    }
}

// Every auxiliary window closes with the platform's Close key and with Escape, from its window
// and from a control inside it.
TEST(Composition, EveryAuxiliaryWindowClosesWithCloseAndEscape)
{
    ComposedProgram composed(QStringLiteral("quellivar-composition-keys-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;
    const auto menuItem = [&](const char* name) {
        return [&program, name] {
            auto* action = program.delegate.window->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_TRUE(action);
            action->trigger();
        };
    };
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<QWidget*()> window;
    } windows[] = {
        {"preferences", menuItem("preferencesAction"), [&] { return program.preferences.window(); }},
        {"molar mass", menuItem("molarMassAction"), [&] { return program.molarMass.window(); }},
        {"periodic table", menuItem("showPeriodicTableAction"), [&]() -> QWidget* { return program.periodicTable.window; }},
        {"element information",
         [&] {
             menuItem("showPeriodicTableAction")();
             program.periodicTable.showInformationWindow(nullptr);
         },
         [&] { return program.periodicTable.informationWindowController().window; }},
        {"handbook", menuItem("helpAction"), [&] { return program.handbook.window(); }},
    };
    for (const auto& item : windows) {
        SCOPED_TRACE(item.name);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } closingKeys[] = {{Qt::Key_W, Qt::ControlModifier}, {Qt::Key_Escape, Qt::NoModifier}};
        for (const auto& closing : closingKeys) {
            item.open();
            QWidget* window = item.window();
            ASSERT_TRUE(window && window->isVisible());
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(target, closing.key, closing.modifiers);
            EXPECT_FALSE(window->isVisible()) << QKeySequence(closing.key | closing.modifiers).toString().toStdString();
        }
    }
}

}  // namespace
