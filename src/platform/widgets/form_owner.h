// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <vector>

namespace platform {

// The dynamic property of a form's control that names the owner's action it sends.
inline constexpr char ActionPropertyName[] = "action";

// What an owner of a form declares: outlets (fields filled with the form's objects found by
// objectName) and actions (operations run when a control whose dynamic property "action"
// names them fires). Action names keep the selector form, e.g. "calculate:".
class FormBindings {
public:
    struct Outlet {
        QString name;
        // Stores the object into the owner's field; false when its type does not fit.
        std::function<bool(QObject*)> connect;
    };
    struct Action {
        QString name;
        std::function<void(QObject* sender)> perform;
        // Sent from elsewhere too (a toolbar, a shortcut, the program), so a form without a
        // control for it is no fault.
        bool optional = false;
    };

    template <class T>
    void outlet(const QString& name, T*& field)
    {
        m_outlets.push_back({name, [&field](QObject* object) {
                                 field = qobject_cast<T*>(object);
                                 return field != nullptr;
                             }});
    }
    // The same, also handing the object to `bound` as it is stored: for giving a form's widget
    // what its owner holds (a bundle) before the widget's awakeFromNib runs.
    template <class T>
    void outlet(const QString& name, T*& field, std::function<void(std::type_identity_t<T>&)> bound)
    {
        m_outlets.push_back({name, [&field, bound = std::move(bound)](QObject* object) {
                                 field = qobject_cast<T*>(object);
                                 if (field)
                                     bound(*field);
                                 return field != nullptr;
                             }});
    }

    template <class Owner>
    void action(const QString& name, Owner* owner, void (Owner::*operation)(QObject*))
    {
        action(name, [owner, operation](QObject* sender) { (owner->*operation)(sender); });
    }
    void action(const QString& name, std::function<void(QObject* sender)> perform)
    {
        m_actions.push_back({name, std::move(perform), false});
    }
    // An action the form need not send (see Action::optional).
    template <class Owner>
    void optionalAction(const QString& name, Owner* owner, void (Owner::*operation)(QObject*))
    {
        optionalAction(name, [owner, operation](QObject* sender) { (owner->*operation)(sender); });
    }
    void optionalAction(const QString& name, std::function<void(QObject* sender)> perform)
    {
        m_actions.push_back({name, std::move(perform), true});
    }

    const std::vector<Outlet>& outlets() const { return m_outlets; }
    const std::vector<Action>& actions() const { return m_actions; }

    // The operation declared under name, or an empty function.
    std::function<void(QObject* sender)> actionNamed(const QString& name) const
    {
        for (const Action& action : m_actions) {
            if (action.name == name)
                return action.perform;
        }
        return {};
    }

private:
    std::vector<Outlet> m_outlets;
    std::vector<Action> m_actions;
};

// An object that loads a form as its owner.
class FormOwner {
public:
    virtual ~FormOwner() = default;
    virtual void declareBindings(FormBindings& bindings) = 0;
    // Runs once after the form's objects were created and connected.
    virtual void awakeFromNib() {}
    // The object actions are connected through (their receiver); it must live on the main thread.
    virtual QObject* actionContext() = 0;

    // Empties every outlet this owner declares, for when the form they pointed into is gone.
    void clearOutlets()
    {
        FormBindings bindings;
        declareBindings(bindings);
        for (const FormBindings::Outlet& outlet : bindings.outlets())
            outlet.connect(nullptr);
    }

    // The action this owner declares under name (as a form would connect it), or an empty function.
    std::function<void(QObject* sender)> declaredAction(const QString& name)
    {
        FormBindings bindings;
        declareBindings(bindings);
        return bindings.actionNamed(name);
    }
};

// Implemented by widgets of ours that want a call once their form has loaded.
class AwakeFromNib {
public:
    virtual ~AwakeFromNib() = default;
    virtual void awakeFromNib() = 0;
};

}  // namespace platform
