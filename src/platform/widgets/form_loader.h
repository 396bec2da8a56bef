// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/widgets/form_owner.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {

// Our own widget classes that forms may name; register them before loading a form.
class WidgetRegistry {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    static void registerClass(const QString& className, Factory factory);
    template <class T>
    static void registerClass(const QString& className)
    {
        registerClass(className, [](QWidget* parent) { return new T(parent); });
    }
    static QWidget* create(const QString& className, QWidget* parent);
    static bool contains(const QString& className);
};

// Loads a Designer form (.ui) at run time with an owner: creates its widgets (ours through the
// WidgetRegistry), fills the owner's outlets by objectName, connects every control with a
// dynamic "action" property to the owner's action of that name (buttons: clicked, actions:
// triggered, combo boxes: activated, line edits: returnPressed), then calls awakeFromNib on the
// created widgets and the owner. Mismatches are logged by name:
//   "Outlet <name> of <owner> is missing from form <form>."
//   "Outlet <name> of <owner> has the wrong type in form <form>."
//   "Form <form> names action <action>, which <owner> lacks."
//   "Form <form> has no control that sends action <action> of <owner>." (unless it is optional)
//   "Form <form> has button <button>, which sends no action." (a push or tool button that is no
//   outlet either)
// Returns the form's top-level widget (unparented), or nullptr when the file is missing,
// unreadable or no form the loader can build; then `failure`, when given, receives the reason,
// which the caller reports in its own words. Must run on the main thread.
std::unique_ptr<QWidget> loadForm(const QString& path, FormOwner& owner, const QString& ownerName,
                                  QString* failure = nullptr);

// Connects a control's firing signal (buttons: clicked, actions: triggered, combo boxes:
// activated, line edits: returnPressed) to `perform`, which receives the control as sender and
// runs through `context`. False when the control sends no action.
bool connectControl(QObject* control, QObject* context, const std::function<void(QObject*)>& perform);

// Loads the form of an auxiliary window: resource "<name>.ui" of the bundle, with owner. When it
// cannot, or the form's top-level widget is not a window's (`isWindow` says so, given the loaded
// top-level), logs the file and the reason and tells the user that the window `windowTitle`
// cannot open; then nullptr, with the owner's outlets empty. Must run on the main thread.
std::unique_ptr<QWidget> loadWindowForm(const Bundle& bundle, const QString& name, FormOwner& owner,
                                        const QString& ownerName, const QString& windowTitle,
                                        const std::function<bool(QWidget*)>& isWindow = {});

// The name of the form loadWindowForm loaded window from ("MolarMass"); empty for any other widget.
QString windowFormName(const QWidget& window);

}  // namespace platform
