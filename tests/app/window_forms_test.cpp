// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window whose form is missing or damaged does not open: the file and the reason are logged and
// the user is told that the window cannot open.
#include "app/composition.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the test table: the base name of the .ui file, the window title expected in the log
// and in the message, and a function that opens the window. The function hides the differing
// constructors, since some controllers take the user defaults and others take the bundle alone.
struct WindowForm {
    const char* form;
    const char* title;
    std::function<void(const platform::Bundle&, platform::UserDefaults&)> open;
};

// Each controller is a temporary that is destroyed at the end of its statement. The checks after
// open() therefore run when the controller is gone, and the message box has to outlive it to be
// found.
const WindowForm windowForms[] = {
    {"MolarMass", "Molar Mass Calculator",
     [](const platform::Bundle& bundle, platform::UserDefaults& defaults) {
         QXMolarMassWindowController(defaults, bundle).showWindow(nullptr);
     }},
    {"Preferences", "Preferences",
     [](const platform::Bundle& bundle, platform::UserDefaults& defaults) {
         QXPreferencesWindowController(defaults, bundle).showWindow(nullptr);
     }},
    {"PeriodicTableMain", "Periodic Table",
     [](const platform::Bundle& bundle, platform::UserDefaults&) {
         QXPeriodicTableWindowController(bundle).showWindow(nullptr);
     }},
    {"Handbook", "Quellivar Handbook",
     [](const platform::Bundle& bundle, platform::UserDefaults&) {
         QXHandbookWindowController(bundle, {}).showWindow(nullptr);
     }},
    {"PeriodicTableInformation", "Element Information",
     [](const platform::Bundle& bundle, platform::UserDefaults&) {
         QXPeriodicTableInformationWindowController(bundle).showWindow(nullptr);
     }},
};

// Searches by object name among the top-level widgets and skips hidden ones, so a box that was
// built but never shown counts as absent. The result is null when nothing matches.
QMessageBox* cannotOpenMessage()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("windowCannotOpenMessage") && widget->isVisible())
            return qobject_cast<QMessageBox*>(widget);
    }
    return nullptr;
}

TEST(WindowForms, AMissingOrDamagedFormIsNamedAndTheUserTold)
{
    // The main bundle is the shipped one, while each window below is handed a bundle in a
    // temporary directory. A form that was wrongly looked up in the main bundle would open and
    // fail the test.
    platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory(), {QStringLiteral("en")}));
    QuellivarComposition::registerClasses();
    const struct {
        const char* fault;
        QByteArray contents;  // empty: no file
        const char* reason;   // part of the logged reason
    } faults[] = {
        {"missing", QByteArray(), "the file is missing"},
        {"damaged", QByteArray("<?xml version=\"1.0\"?>\n<ui version=\"4.0\"><widget class=\"QWidget\" name=\"w\">"), ""},
        {"of another kind", QByteArray("<?xml version=\"1.0\"?>\n<ui version=\"4.0\"><widget class=\"QNoSuchThing\" name=\"w\"/></ui>"),
         "QNoSuchThing"},
    };
    for (const WindowForm& window : windowForms) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(std::string(window.form) + " " + fault.fault);
            // A new directory for each pair of window and fault keeps a form written for one fault
            // from being found under the next.
            QTemporaryDir directory;
            ASSERT_TRUE(directory.isValid());
            const QString file = directory.filePath(QLatin1String(window.form) + QStringLiteral(".ui"));
            // Writing nothing is what produces the missing file.
            if (!fault.contents.isEmpty()) {
                ASSERT_TRUE(test_support::writeFile(file, fault.contents));
            }
            const platform::Bundle bundle(directory.path(), {QStringLiteral("en")});
            platform::UserDefaults defaults(directory.filePath(QStringLiteral("settings.ini")));
            // The capture has to exist before the window is opened, or the line under test would
            // be logged unseen.
            test_support::LogCapture log;
            window.open(bundle, defaults);

            // Keeps the messages that hold the full path of the form followed by a colon, so
            // unrelated log output does not disturb the count. One failed opening must log exactly
            // one such line.
            const QStringList logged = log.messages().filter(file + QStringLiteral(": "));
            ASSERT_EQ(logged.size(), 1) << log.messages().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(logged[0].contains(QLatin1String(fault.reason))) << logged[0].toStdString();
            // For MolarMass the line ends with "; the Molar Mass Calculator window does not
            // open.", so the title is used here and not the form name.
            EXPECT_TRUE(logged[0].endsWith(QStringLiteral("; the %1 window does not open.").arg(QLatin1String(window.title))))
                << logged[0].toStdString();
            QMessageBox* message = cannotOpenMessage();
            ASSERT_TRUE(message);
            EXPECT_EQ(message->text(), QStringLiteral("The %1 window cannot open.").arg(QLatin1String(window.title)));
            EXPECT_TRUE(message->informativeText().contains(QLatin1String(window.form) + QStringLiteral(".ui")));
            // The box is still on screen and belongs to the test now. Left alive, it would be
            // found by cannotOpenMessage() in the next round and could stand in for a message that
            // was never shown.
            delete message;
        }
    }
}

}  // namespace
