#include "platform/widgets/form_loader.h"

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/named_registry.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QUiLoader>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace platform {

namespace {

NamedRegistry<WidgetRegistry::Factory>& registry()
{
    static NamedRegistry<WidgetRegistry::Factory> instance;
    return instance;
}

// A loader that creates our own widget classes by name and remembers every object it made,
// in creation order, for the awakeFromNib round.
class FormLoader : public QUiLoader {
public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = WidgetRegistry::contains(className)
                              ? WidgetRegistry::create(className, parent)
                              : QUiLoader::createWidget(className, parent, name);
        if (widget) {
            widget->setObjectName(name);
            m_created.emplace_back(widget);
        }
        return widget;
    }

    QAction* createAction(QObject* parent, const QString& name) override
    {
        return remember(QUiLoader::createAction(parent, name));
    }

    QActionGroup* createActionGroup(QObject* parent, const QString& name) override
    {
        return remember(QUiLoader::createActionGroup(parent, name));
    }

    QLayout* createLayout(const QString& className, QObject* parent, const QString& name) override
    {
        return remember(QUiLoader::createLayout(className, parent, name));
    }

    // The created objects still alive, in creation order.
    std::vector<QObject*> created() const
    {
        std::vector<QObject*> alive;
        for (const QPointer<QObject>& object : m_created) {
            if (object)
                alive.push_back(object.data());
        }
        return alive;
    }

private:
    template <class T>
    T* remember(T* object)
    {
        if (object)
            m_created.emplace_back(object);
        return object;
    }

    std::vector<QPointer<QObject>> m_created;
};

// A loader that loads no Designer plugin. QUiLoader loads every plugin below the "designer"
// folders of the library paths as it is constructed (one of Qt's drags in Qt Quick, QML and
// OpenGL, costing start-up time and several megabytes), yet our forms use only Qt's own widgets
// and ours, which the registry makes. So the library paths are empty while it is constructed.
std::unique_ptr<FormLoader> makeFormLoader()
{
    struct RestorePaths {
        QStringList paths = QCoreApplication::libraryPaths();
        ~RestorePaths() { QCoreApplication::setLibraryPaths(paths); }
    } restore;
    QCoreApplication::setLibraryPaths({});
    return std::make_unique<FormLoader>();
}

// Malformed files are refused before the form builder sees them, which would only report
// them on the log; the callers report a failed load in their own words.
bool isWellFormedXml(const QByteArray& data)
{
    QXmlStreamReader reader(data);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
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
    QBuffer contents;
    contents.setData(file.readAll());
    if (!isWellFormedXml(contents.data()))
        return nullptr;
    contents.open(QIODevice::ReadOnly);
    const std::unique_ptr<FormLoader> loader = makeFormLoader();
    // Icons and other files a form names are found beside it.
    loader->setWorkingDirectory(QFileInfo(path).absoluteDir());
    QWidget* topLevel = loader->load(&contents);
    if (!topLevel)
        return nullptr;

    const QString formName = QFileInfo(path).completeBaseName();
    const QList<QObject*> objects = formObjects(topLevel);
    FormBindings bindings;
    owner.declareBindings(bindings);
    connectOutlets(bindings, objects, ownerName, formName);
    connectActions(owner, bindings, objects, ownerName, formName);

    for (QObject* object : loader->created()) {
        if (auto* awaking = dynamic_cast<AwakeFromNib*>(object))
            awaking->awakeFromNib();
    }
    owner.awakeFromNib();
    return topLevel;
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
