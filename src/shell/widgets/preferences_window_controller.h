// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/user_defaults.h"
#include "platform/widgets/auxiliary_window_controller.h"
#include "platform/widgets/form_owner.h"

#include <QLabel>
#include <QObject>
#include <QSlider>
#include <QWidget>

#include <memory>

// The preferences window: decimal places of results (1-6) and the length of recent-items lists
// (1-12). Creating the controller registers the preference defaults; its window ("Preferences")
// is loaded when first shown. Each change applies at once and is stored.
class QXPreferencesWindowController : public QObject,
                                      public platform::FormOwner,
                                      public platform::AuxiliaryWindowController {
    Q_OBJECT
public:
    QXPreferencesWindowController(platform::UserDefaults& defaults, const platform::Bundle& bundle);
    ~QXPreferencesWindowController() override;

    // Loads the window on first use and brings it to the front.
    void showWindow(QObject* sender) override;
    // Null until the window was first shown (or when its form is missing).
    QWidget* window() const { return m_window.get(); }

    void modifyDecimalPrecision(QObject* sender);
    void modifyNumberOfRecentItems(QObject* sender);

    void declareBindings(platform::FormBindings& bindings) override;
    // Applies the stored precision to the shared formatter; with the window loaded, also shows
    // the stored values in its controls.
    void awakeFromNib() override;
    QObject* actionContext() override { return this; }

    // Outlets of the "Preferences" form.
    QLabel* precisionTextField = nullptr;
    QLabel* recentsTextField = nullptr;
    QSlider* precisionControl = nullptr;
    QSlider* recentsControl = nullptr;
    QLabel* precisionExampleField = nullptr;

private:
    // Two sample results at the precision in force.
    void showPrecisionExample();

    platform::UserDefaults& m_defaults;
    platform::Bundle m_bundle;
    std::unique_ptr<QWidget> m_window;
    bool m_loading = false;
};
