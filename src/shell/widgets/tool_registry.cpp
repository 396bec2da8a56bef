/*
 * Keeps one process-wide table from class names to factories, so that a tool can be made from its
 * name. Each access to the table holds its mutex; the factory itself and the tool's set-up run
 * after the lock is released.
 */
#include "shell/widgets/tool_registry.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThread>

namespace {

struct Registry {
    QMutex mutex;
    QHash<QString, QXToolRegistry::Factory> factories;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

}  // namespace

void QXToolRegistry::registerToolClass(const QString& className, Factory factory)
{
    QMutexLocker lock(&registry().mutex);
    registry().factories.insert(className, std::move(factory));
}

bool QXToolRegistry::hasToolClass(const QString& className)
{
    QMutexLocker lock(&registry().mutex);
    return registry().factories.contains(className);
}

std::unique_ptr<QXChemTool> QXToolRegistry::createTool(const QString& className,
                                                       const std::optional<QString>& nibName)
{
    // The factory is copied out and called unlocked: QMutex is not recursive by default, so a
    // factory that used the registry itself would otherwise deadlock.
    Factory factory;
    {
        QMutexLocker lock(&registry().mutex);
        factory = registry().factories.value(className);
    }
    if (!factory)
        return nullptr;

    std::unique_ptr<QXChemTool> tool = factory();
    tool->setObjectName(className);  // names the tool in the form loader's messages
    // The tool's form and its actions live on the main thread, so the tool object must too.
    if (QCoreApplication::instance() && tool->thread() != QCoreApplication::instance()->thread())
        tool->moveToThread(QCoreApplication::instance()->thread());
    // On failure the unique_ptr destroys the half-made tool, and the caller sees the same nullptr
    // as for an unknown name.
    if (!tool->initWithNibName(nibName))
        return nullptr;
    return tool;
}
