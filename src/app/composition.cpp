// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/composition.h"

#include "form_blocks/form_block_widgets.h"
#include "periodic/widgets/periodic_widgets.h"
#include "tools/widgets/tool_classes.h"

#include <mutex>
#include <utility>

// Ties the window controllers to the application delegate: the constructor builds them over one
// bundle, then registers four of them with the delegate under the command names that open them.
// Help runs the other way, from a form name through showHelpForWindowForm() to a handbook topic.
// main() calls registerClasses() before it constructs the object; a repeated call registers
// nothing twice.
void QuellivarComposition::registerClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerFormBlockWidgets();
        registerQuellivarTools();
        registerPeriodicWidgets();
    });
}

QuellivarComposition::QuellivarComposition(const platform::Bundle& bundle, platform::UserDefaults& defaults)
    : preferences(defaults, bundle),
      molarMass(defaults, bundle),
      periodicTable(bundle),
      // The handbook reads the delegate's catalogue and descriptions when it is shown, long after
      // the delegate exists.
      handbook(bundle, {[this] { return delegate.toolsTreeController->content(); },
                        [this] { return delegate.welcomeAttributedString(); },
                        [this] { return delegate.currentDescription(); }}),
      delegate(bundle),
      helpKey([this](const QString& formName) { return showHelpForWindowForm(formName); })
{
    delegate.addWindowController(QStringLiteral("showPreferencesWindow:"), preferences);
    delegate.addWindowController(QStringLiteral("showMolarMassCalculator:"), molarMass);
    delegate.addWindowController(QStringLiteral("showPeriodicTable:"), periodicTable);
    delegate.addWindowController(QStringLiteral("showHelp:"), handbook);
}

// Compares the whole name, case included. A match shows the topic and returns true; a name outside
// the table returns false and leaves the handbook alone.
bool QuellivarComposition::showHelpForWindowForm(const QString& formName)
{
    using Topic = QXHandbookWindowController::Topic;
    // Two forms may share a topic: "PeriodicTableInformation" opens the same one as
    // "PeriodicTableMain". A renamed form needs its entry here renamed too, or its lookup fails.
    static constexpr std::pair<const char*, Topic> topics[] = {
        {"PeriodicTableMain", Topic::PeriodicTable},
        {"PeriodicTableInformation", Topic::PeriodicTable},
        {"MolarMass", Topic::MolarMass},
        {"Preferences", Topic::Settings},
    };
    for (const auto& [form, topic] : topics) {
        if (formName == QLatin1String(form)) {
            handbook.showTopic(topic);
            return true;
        }
    }
    return false;
}
