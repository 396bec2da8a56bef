// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told: the catalogue, the description and every toolbar control of the
// main window have names.

#include "composed_program.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Starts the composed program, shows its main window and asks Qt's accessibility layer for the
// name of two fixed widgets and of each toolbar control. A widget without an accessible interface
// yields an empty name, so it fails the same check as an unnamed one.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST(AccessibleNames, CatalogueDescriptionAndToolbarControlsAreNamed)
{
    ComposedProgram composed(QStringLiteral("quellivar-accessible-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;
    program.delegate.window->show();

    for (const char* name : {"toolsOutlineView", "descriptionTextView"}) {
        auto* widget = program.delegate.window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(widget) << name;
        EXPECT_FALSE(accessibleName(widget).isEmpty()) << name;
    }

    const QList<QToolBar*> toolbars = program.delegate.window->findChildren<QToolBar*>();
    ASSERT_FALSE(toolbars.isEmpty());
    int controls = 0;
    for (QToolBar* toolbar : toolbars) {
        for (QAction* action : toolbar->actions()) {
            // Null when the toolbar has no widget for the action, in which case there is nothing
            // to name.
            QWidget* control = toolbar->widgetForAction(action);
            if (!control)
                continue;
            // Separators and spaces are not controls.
            const bool isControl = qobject_cast<QAbstractButton*>(control) || control->focusPolicy() != Qt::NoFocus;
            if (action->isSeparator() || !isControl)
                continue;
            ++controls;
            // The control has no name to report when this fails, so the message gives the action's
            // identifier instead.
            EXPECT_FALSE(accessibleName(control).isEmpty()) << action->property("toolbarItemIdentifier").toString().toStdString();
        }
    }
    // Without this count the test would pass if the filter above skipped everything.
    EXPECT_GT(controls, 0);
}

}  // namespace
