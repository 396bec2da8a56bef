// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/widgets/molar_mass_window_controller.h"
#include "periodic/widgets/periodic_table_window_controller.h"
#include "platform/bundle.h"
#include "platform/user_defaults.h"
#include "platform/widgets/window_presentation.h"
#include "shell/widgets/app_delegate.h"
#include "shell/widgets/handbook_window_controller.h"
#include "shell/widgets/preferences_window_controller.h"

// The program put together, in the one place that knows every part: the application delegate
// and the controller of every auxiliary window, each handed to the delegate under the command
// that opens it. The preferences come first, since making them registers the defaults the others
// read; the delegate, made last, goes first. Controllers live as long as this object and load
// their windows on first display. A new window is one member here and one line in the
// constructor.
class QuellivarComposition {
public:
    // Registers our widget and tool classes with the form loader and the tool registry; once,
    // before any form loads.
    static void registerClasses();

    QuellivarComposition(const platform::Bundle& bundle, platform::UserDefaults& defaults);

    QXPreferencesWindowController preferences;
    QXMolarMassWindowController molarMass;
    QXPeriodicTableWindowController periodicTable;
    QXHandbookWindowController handbook;
    Quellivar_AppDelegate delegate;
    // The Help key of the auxiliary windows: each opens the handbook at its own page.
    platform::HelpKey helpKey;

private:
    bool showHelpForWindowForm(const QString& formName);
};
