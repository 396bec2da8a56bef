#include "platform/widgets/form_loader.h"

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/named_registry.h"
#include "platform/widgets/form_reader.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

#include <vector>

namespace platform {

namespace {

NamedRegistry<WidgetRegistry::Factory>& registry()
{
    static NamedRegistry<WidgetRegistry::Factory> instance;
    return instance;
}

// The form's top-level widget and everything below it: widgets, menus, actions, layouts.
QList<QObject*> formObjects(QWidget* topLevel)
{
    QList<QObject*> objects{topLevel};
    objects.append(topLevel->findChildren<QObject*>());
    return objects;
}

QObject* findByName(const QList<QObject*>& objects, const QString& name)
{
    for (QObject* object : objects) {
        if (object->objectName() == name)
            return object;
    }
    return nullptr;
}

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

void connectActions(FormOwner& owner, const FormBindings& bindings,
                    const QList<QObject*>& objects, const QString& ownerName,
                    const QString& formName)
{
    for (QObject* object : objects) {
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
        }
    }
}

}  // namespace

bool connectControl(QObject* control, QObject* context,
                    const std::function<void(QObject*)>& perform)
{
    const auto fire = [control, perform] { perform(control); };
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return bool(QObject::connect(button, &QAbstractButton::clicked, context, fire));
    if (auto* action = qobject_cast<QAction*>(control))
        return bool(QObject::connect(action, &QAction::triggered, context, fire));
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return bool(QObject::connect(combo, &QComboBox::activated, context, fire));
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return bool(QObject::connect(edit, &QLineEdit::returnPressed, context, fire));
    return false;
}

void WidgetRegistry::registerClass(const QString& className, Factory factory)
{
    registry().insert(className, std::move(factory));
}

QWidget* WidgetRegistry::create(const QString& className, QWidget* parent)
{
    const Factory factory = registry().value(className);
    return factory ? factory(parent) : nullptr;
}

bool WidgetRegistry::contains(const QString& className)
{
    return registry().contains(className);
}

QWidget* loadForm(const QString& path, FormOwner& owner, const QString& ownerName)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QString formName = QFileInfo(path).completeBaseName();
    ReadForm form = readForm(file.readAll(), formName);
    if (!form.topLevel) {
        if (!form.error.isEmpty())
            log(form.error);
        return nullptr;
    }

    const QList<QObject*> objects = formObjects(form.topLevel.get());
    FormBindings bindings;
    owner.declareBindings(bindings);
    connectOutlets(bindings, objects, ownerName, formName);
    connectActions(owner, bindings, objects, ownerName, formName);

    // An object's awakeFromNib may delete another of the form's objects.
    const std::vector<QPointer<QObject>> created(form.created.begin(), form.created.end());
    for (const QPointer<QObject>& object : created) {
        if (auto* awaking = dynamic_cast<AwakeFromNib*>(object.data()))
            awaking->awakeFromNib();
    }
    owner.awakeFromNib();
    return form.topLevel.release();
}

bool loadNibNamedOwner(const QString& name, FormOwner& owner, const QString& ownerName,
                       QWidget** topLevel, const Bundle& bundle)
{
    const QString path = bundle.pathForResourceOfType(name, QStringLiteral("ui"));
    if (path.isEmpty())
        return false;
    QWidget* loaded = nullptr;
    performOnMainThread([&] { loaded = loadForm(path, owner, ownerName); }, HandOff::Wait);
    if (topLevel)
        *topLevel = loaded;
    return loaded != nullptr;
}

}  // namespace platform
