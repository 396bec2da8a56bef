// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form_loader.h"

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/named_registry.h"
#include "platform/widgets/form_reader.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The dynamic property that names the form an auxiliary window was loaded from.
constexpr char kWindowFormProperty[] = "quellivarWindowForm";

// A function-local static is built on the first call, so a class may be registered even while
// other globals are still being initialised.
NamedRegistry<WidgetRegistry::Factory>& registry()
{
    static NamedRegistry<WidgetRegistry::Factory> instance;
    return instance;
}

// The form's top-level widget and everything below it: widgets, menus, actions, layouts.
QList<QObject*> formObjects(QWidget* topLevel)
{
    // The top-level widget goes first because findChildren() returns only descendants. It can then
    // be an outlet or send an action itself, and it wins a name it shares with an object below it.
    QList<QObject*> objects{topLevel};
    objects.append(topLevel->findChildren<QObject*>());
    return objects;
}

// The first match wins when several objects share a name; nullptr tells the caller to log the
// outlet as missing.
QObject* findByName(const QList<QObject*>& objects, const QString& name)
{
    for (QObject* object : objects) {
        if (object->objectName() == name)
            return object;
    }
    return nullptr;
}

// A missing object leaves the owner's field as it was, since connect is not called. An object of
// the wrong type sets the field to null, because the failed cast is stored before connect returns
// false. Neither stops the load.
void connectOutlets(const FormBindings& bindings, const QList<QObject*>& objects,
                    const QString& ownerName, const QString& formName)
{
    for (const FormBindings::Outlet& outlet : bindings.outlets()) {
        QObject* object = findByName(objects, outlet.name);
        if (!object) {
            log(QStringLiteral("Outlet %1 of %2 is missing from form %3.")
                    .arg(outlet.name, ownerName, formName));
        } else if (!outlet.connect(object)) {
            log(QStringLiteral("Outlet %1 of %2 has the wrong type in form %3.")
                    .arg(outlet.name, ownerName, formName));
        }
    }
}

// Checks the match both ways: each control's action must exist in the owner, and each action that
// is not optional needs a control. Only successful connections enter the sent set, so an action
// named solely by a control that cannot fire is logged twice, once for each reason.
void connectActions(FormOwner& owner, const FormBindings& bindings,
                    const QList<QObject*>& objects, const QString& ownerName,
                    const QString& formName)
{
    QSet<QString> sent;
    for (QObject* object : objects) {
        // An object without the property yields an invalid variant, which reads as empty text and
        // is skipped.
        const QString actionName = object->property("action").toString();
        if (actionName.isEmpty())
            continue;
        const auto perform = bindings.actionNamed(actionName);
        if (!perform) {
            log(QStringLiteral("Form %1 names action %2, which %3 lacks.")
                    .arg(formName, actionName, ownerName));
            continue;
        }
        // Without a receiver of the owner's, the control itself bounds the connection's life.
        QObject* context = owner.actionContext() ? owner.actionContext() : object;
        if (!connectControl(object, context, perform)) {
            log(QStringLiteral("Form %1 gives action %2 to %3, which cannot send it.")
                    .arg(formName, actionName, object->objectName()));
        } else {
            sent.insert(actionName);
        }
    }
    // The other way: an action of the owner's that no control sends is a dead command.
    for (const FormBindings::Action& action : bindings.actions()) {
        if (!action.optional && !sent.contains(action.name))
            log(QStringLiteral("Form %1 has no control that sends action %2 of %3.").arg(formName, action.name, ownerName));
    }
}

// A push or tool button the form made that sends no action and that the owner does not take as an
// outlet (to wire itself) does nothing when pressed.
void reportDeadButtons(const FormBindings& bindings, const std::vector<QObject*>& created,
                       const QString& formName)
{
    // Looks only at objects the form itself asked for, not at every descendant, so buttons that a
    // widget builds for its own use are not reported.
    for (QObject* object : created) {
        if (!qobject_cast<QPushButton*>(object) && !qobject_cast<QToolButton*>(object))
            continue;
        // Having the property is enough here: an action the owner lacks was already logged by
        // connectActions.
        if (object->property(ActionPropertyName).isValid())
            continue;
        const bool isOutlet = std::any_of(bindings.outlets().begin(), bindings.outlets().end(),
                                          [object](const FormBindings::Outlet& outlet) {
                                              return outlet.name == object->objectName();
                                          });
        if (!isOutlet)
            log(QStringLiteral("Form %1 has button %2, which sends no action.").arg(formName, object->objectName()));
    }
}

}  // namespace

bool connectControl(QObject* control, QObject* context,
                    const std::function<void(QObject*)>& perform)
{
    // The raw control pointer is safe to capture because the control is also the signal's sender,
    // so the connection ends with it. Taking no arguments lets the one lambda serve signals that
    // carry a bool, an int or nothing.
    const auto fire = [control, perform] { perform(control); };
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return bool(QObject::connect(button, &QAbstractButton::clicked, context, fire));
    if (auto* action = qobject_cast<QAction*>(control))
        return bool(QObject::connect(action, &QAction::triggered, context, fire));
    // activated fires only when the user picks an entry, so setting the index from code does not
    // run the action.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return bool(QObject::connect(combo, &QComboBox::activated, context, fire));
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return bool(QObject::connect(edit, &QLineEdit::returnPressed, context, fire));
    return false;
}

// A registered name takes precedence over a Qt class of the same name, since the form reader asks
// this registry first.
void WidgetRegistry::registerClass(const QString& className, Factory factory)
{
    registry().insert(className, std::move(factory));
}

// Gives nullptr when there is no factory to call. The new widget has no object name yet; the form
// reader sets it afterwards.
QWidget* WidgetRegistry::create(const QString& className, QWidget* parent)
{
    const Factory factory = registry().value(className);
    return factory ? factory(parent) : nullptr;
}

bool WidgetRegistry::contains(const QString& className)
{
    return registry().contains(className);
}

// The steps depend on their order: outlets are filled and actions connected before any
// awakeFromNib runs, so that code can already use them. Mismatches are only logged; just a file
// that cannot be read or built makes the load fail.
std::unique_ptr<QWidget> loadForm(const QString& path, FormOwner& owner, const QString& ownerName, QString* failure)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    const auto fail = [failure](const QString& reason) -> std::unique_ptr<QWidget> {
        if (failure)
            *failure = reason;
        return nullptr;
    };
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return fail(QStringLiteral("the file is missing"));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()));
    // The form's own directory is passed along so that relative paths inside it resolve from
    // there.
    ReadForm form = readForm(file.readAll(), QFileInfo(path).absolutePath());
    if (!form.topLevel)
        return fail(form.error);

    // Drops only the last suffix: "MolarMass.ui" gives "MolarMass".
    const QString formName = QFileInfo(path).completeBaseName();
    const QList<QObject*> objects = formObjects(form.topLevel.get());
    FormBindings bindings;
    owner.declareBindings(bindings);
    connectOutlets(bindings, objects, ownerName, formName);
    connectActions(owner, bindings, objects, ownerName, formName);
    reportDeadButtons(bindings, form.created, formName);

    // An object's awakeFromNib may delete another of the form's objects.
    const std::vector<QPointer<QObject>> created(form.created.begin(), form.created.end());
    // A deleted object's pointer reads as null, and dynamic_cast of null gives null, so it is
    // skipped. AwakeFromNib is not a QObject, which rules out qobject_cast.
    for (const QPointer<QObject>& object : created) {
        if (auto* awaking = dynamic_cast<AwakeFromNib*>(object.data()))
            awaking->awakeFromNib();
    }
    // The owner comes last, when the form's widgets have already been awakened.
    owner.awakeFromNib();
    if (failure)
        failure->clear();
    return std::move(form.topLevel);
}

QString windowFormName(const QWidget& window)
{
    return window.property(kWindowFormProperty).toString();
}

std::unique_ptr<QWidget> loadWindowForm(const Bundle& bundle, const QString& name, FormOwner& owner,
                                        const QString& ownerName, const QString& windowTitle,
                                        const std::function<bool(QWidget*)>& isWindow)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    const QString fileName = name + QStringLiteral(".ui");
    QString path = bundle.pathForResourceOfType(name, QStringLiteral("ui"));
    QString failure;
    std::unique_ptr<QWidget> topLevel = loadForm(path, owner, ownerName, &failure);
    // By now loadForm has filled the outlets and run the owner's awakeFromNib, so dropping the
    // form must be followed by clearOutlets, or the fields would point at deleted widgets.
    if (topLevel && isWindow && !isWindow(topLevel.get())) {
        topLevel.reset();
        owner.clearOutlets();
        failure = QStringLiteral("the form's top-level widget is not the window its owner expects");
    }
    if (topLevel) {
        topLevel->setProperty(kWindowFormProperty, name);
        return topLevel;
    }

    // With no path from the bundle, the log names the place where the file was expected.
    if (path.isEmpty())
        path = QDir(bundle.directory()).filePath(fileName);
    logFileFault(path, failure, QStringLiteral("the %1 window does not open").arg(windowTitle));
    // Allocated on the heap because open() returns at once and the message outlives this call;
    // WA_DeleteOnClose frees it when the user closes it.
    auto* message = new QMessageBox(QMessageBox::Warning, windowTitle,
                                    QCoreApplication::translate("platform", "The %1 window cannot open.").arg(windowTitle),
                                    QMessageBox::Ok, QApplication::activeWindow());
    message->setInformativeText(
        QCoreApplication::translate("platform", "Its file %1 is missing or damaged. Reinstalling Quellivar restores it.")
            .arg(fileName));
    message->setObjectName(QStringLiteral("windowCannotOpenMessage"));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
    return nullptr;
}

}  // namespace platform
