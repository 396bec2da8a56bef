// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No shortcut of the main window takes a key that KDE or GNOME reserve for another command: a
// key either belongs to neither desktop's standard set, or does there what it does here.

#include "composed_program.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>

#include <gtest/gtest.h>

#include <map>

namespace {

// The standard shortcuts of KDE (KStandardShortcut's defaults) and GNOME (the HIG's standard
// keyboard shortcuts), each with the command of ours that may take it, if any.
struct StandardShortcut {
    // Written in the form that QKeySequence parses, such as "Ctrl+Shift+Z".
    const char* keys;
    // Used only in the failure message, to tell which standard command the key was taken from.
    const char* meaning;
    // Compared in full with an action's "action" property, including the closing colon.
    const char* ourCommand;  // nullptr: none of ours does this
};

// Each key has one row, because the test puts the rows in a map where a second row for a key would
// replace the first. One command may have several rows: the preferences command may take either
// desktop's key.
const StandardShortcut kStandardShortcuts[] = {
    {"Ctrl+N", "New", nullptr},
    {"Ctrl+O", "Open", "loadSelectedTool:"},
    {"Ctrl+S", "Save", nullptr},
    {"Ctrl+Shift+S", "Save As", nullptr},
    {"Ctrl+W", "Close", nullptr},
    {"Ctrl+Q", "Quit", "terminate:"},
    {"Ctrl+P", "Print", nullptr},
    {"Ctrl+Z", "Undo", "undo:"},
    {"Ctrl+Shift+Z", "Redo", "redo:"},
    {"Ctrl+X", "Cut", "cut:"},
    {"Ctrl+C", "Copy", "copy:"},
    {"Ctrl+V", "Paste", "paste:"},
    {"Ctrl+A", "Select All", "selectAll:"},
    {"Ctrl+Shift+A", "Deselect (KDE)", nullptr},
    {"Ctrl+F", "Find", nullptr},
    {"F3", "Find Next (KDE)", nullptr},
    {"Shift+F3", "Find Previous (KDE)", nullptr},
    {"Ctrl+G", "Find Next (GNOME), Go to Line (KDE)", nullptr},
    {"Ctrl+Shift+G", "Find Previous (GNOME)", nullptr},
    {"Ctrl+R", "Replace (KDE), Reload (GNOME)", nullptr},
    {"Ctrl+H", "Replace (GNOME)", nullptr},
    {"F5", "Reload", nullptr},
    {"Ctrl++", "Zoom In", nullptr},
    {"Ctrl+-", "Zoom Out", nullptr},
    {"Ctrl+0", "Actual Size", nullptr},
    {"Ctrl+M", "Show Menu Bar (KDE)", nullptr},
    {"Ctrl+Shift+F", "Full Screen (KDE)", nullptr},
    {"F11", "Full Screen (GNOME)", nullptr},
    {"Ctrl+Shift+,", "Preferences (KDE)", "showPreferencesWindow:"},
    {"Ctrl+,", "Preferences (GNOME)", "showPreferencesWindow:"},
    {"Ctrl+Alt+,", "Configure Shortcuts (KDE)", nullptr},
    {"F1", "Help", "showHelp:"},
    {"Shift+F1", "What's This", nullptr},
    {"F2", "Rename", nullptr},
    {"F9", "Show or Hide the Sidebar (GNOME)", "toggleDescriptionDrawer:"},
    {"F10", "Main Menu (GNOME), New Folder (KDE)", nullptr},
    {"Alt+Home", "Home", "showMainView:"},
    {"Alt+Left", "Back", nullptr},
    {"Alt+Right", "Forward", nullptr},
    {"Alt+Up", "Up (KDE)", nullptr},
    {"Ctrl+L", "Location (GNOME)", nullptr},
    {"Ctrl+D", "Add Bookmark (GNOME)", nullptr},
    {"Ctrl+B", "Bookmarks (GNOME), Add Bookmark (KDE)", nullptr},
    {"Ctrl+T", "New Tab (GNOME), Substring Completion (KDE)", nullptr},
    {"Ctrl+E", "Text Completion (KDE)", nullptr},
    {"Ctrl+Home", "Beginning", nullptr},
    {"Ctrl+End", "End", nullptr},
    {"Ctrl+PgUp", "Previous Tab", nullptr},
    {"Ctrl+PgDown", "Next Tab", nullptr},
    {"Alt+.", "Show Hidden Files (KDE)", nullptr},
    {"Ctrl+?", "Keyboard Shortcuts (GNOME)", nullptr},
};

// Checks every shortcut of every action twice: against the other actions' shortcuts and against
// the table. An action with Ctrl+Q passes only if its command is "terminate:", while one with
// Ctrl+S fails whatever its command, as that row allows none.
TEST(Shortcuts, ClashWithNoDesktopStandard)
{
    ComposedProgram composed(QStringLiteral("quellivar-shortcuts-test"));
    ASSERT_TRUE(composed.loaded);
    QuellivarComposition& program = composed.program;

    // Keyed by the parsed sequence, so that a difference in spelling between the table and an
    // action does not matter. The pointers stay valid because the table is static.
    std::map<QKeySequence, const StandardShortcut*> standards;
    for (const StandardShortcut& standard : kStandardShortcuts)
        standards[QKeySequence(QString::fromLatin1(standard.keys))] = &standard;

    int shortcuts = 0;
    // Remembers which action first took each key.
    std::map<QKeySequence, QString> taken;
    // findChildren() searches all levels, so actions owned by nested menus and widgets are
    // included.
    for (const QAction* action : program.delegate.window->findChildren<QAction*>()) {
        // An action without this property gives an empty string, which equals no command in the
        // table. Such an action may still use a key that the table does not list.
        const QString command = action->property("action").toString();
        for (const QKeySequence& keys : action->shortcuts()) {
            ++shortcuts;
            SCOPED_TRACE(action->objectName().toStdString() + " " + keys.toString().toStdString());
            // emplace() leaves the first entry in place and returns false when the key is already
            // there, which shows the clash.
            EXPECT_TRUE(taken.emplace(keys, action->objectName()).second) << "taken twice";
            const auto standard = standards.find(keys);
            // A key outside the table belongs to neither desktop's set and is free to use.
            if (standard == standards.end())
                continue;
            // The null test comes first, so a row that allows no command fails without its missing
            // name being compared.
            EXPECT_TRUE(standard->second->ourCommand && command == QLatin1String(standard->second->ourCommand))
                << "the desktops reserve it for " << standard->second->meaning;
        }
    }
    // Without any shortcuts found, the loops above would have proved nothing.
    EXPECT_GT(shortcuts, 0);
}

}  // namespace
