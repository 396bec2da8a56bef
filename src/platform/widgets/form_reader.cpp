// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form_reader.h"

#include "platform/main_thread.h"
#include "platform/widgets/form_loader.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QPointer>
#include <QUiLoader>

namespace platform {

namespace {

// Qt's form loader, creating our own classes through the registry and refusing any class that is
// neither ours nor one of Qt's widgets (an unknown class would otherwise become a bare QWidget,
// or vanish with its children). It remembers every object it made, in creation order, for the
// awakeFromNib round.
class RegistryFormLoader : public QUiLoader {
public:
    // Designer's "Line" is a QFrame that Qt's loader makes under that name.
    RegistryFormLoader() : m_qtWidgets(availableWidgets() << QStringLiteral("Line")) {}

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = nullptr;
        if (WidgetRegistry::contains(className))
            widget = WidgetRegistry::create(className, parent);
        else if (m_qtWidgets.contains(className))
            widget = QUiLoader::createWidget(className, parent, name);
        else
            refuse(QStringLiteral("widget class %1 is neither registered nor one of Qt's").arg(className));
        if (widget) {
            widget->setObjectName(name);
            m_created.emplace_back(widget);
        }
        return widget;
    }

    QLayout* createLayout(const QString& className, QObject* parent, const QString& name) override
    {
        QLayout* layout = QUiLoader::createLayout(className, parent, name);
        if (!layout) {
            refuse(QStringLiteral("layout class %1 is not one of Qt's").arg(className));
            // Qt's builder sets the layout's properties without looking: it gets a stand-in,
            // and the form is refused all the same.
            layout = QUiLoader::createLayout(QStringLiteral("QVBoxLayout"), parent, name);
        }
        return remember(layout);
    }

    QAction* createAction(QObject* parent, const QString& name) override
    {
        return remember(QUiLoader::createAction(parent, name));
    }

    QActionGroup* createActionGroup(QObject* parent, const QString& name) override
    {
        return remember(QUiLoader::createActionGroup(parent, name));
    }

    // The objects made that are still alive, in creation order.
    std::vector<QObject*> created() const
    {
        std::vector<QObject*> alive;
        for (const QPointer<QObject>& object : m_created) {
            if (object)
                alive.push_back(object.data());
        }
        return alive;
    }

    // The first reason to refuse the form, if any.
    const QString& refusal() const { return m_refusal; }

private:
    template <class T>
    T* remember(T* object)
    {
        if (object)
            m_created.emplace_back(object);
        return object;
    }

    void refuse(const QString& reason)
    {
        if (m_refusal.isEmpty())
            m_refusal = reason;
    }

    const QStringList m_qtWidgets;
    std::vector<QPointer<QObject>> m_created;
    QString m_refusal;
};

// QUiLoader's constructor loads every plugin below the "designer" folder of each library path
// (one of Qt's pulls in Qt Quick and QML: start-up time and megabytes), and clearing the paths
// afterwards is too late. Our forms use only Qt's widgets and ours, so the library paths are
// empty while it is constructed, and restored at once.
std::unique_ptr<RegistryFormLoader> makeLoader()
{
    const QStringList paths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    auto loader = std::make_unique<RegistryFormLoader>();
    QCoreApplication::setLibraryPaths(paths);
    return loader;
}

}  // namespace

ReadForm readForm(const QByteArray& data, const QString& directory)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<RegistryFormLoader> loader = makeLoader();
    if (!directory.isEmpty())
        loader->setWorkingDirectory(QDir(directory));
    std::unique_ptr<QWidget> topLevel(loader->load(&buffer));

    ReadForm read;
    if (!loader->refusal().isEmpty()) {
        read.error = loader->refusal();
    } else if (!topLevel) {
        read.error = loader->errorString().trimmed();
        if (read.error.endsWith(QLatin1Char('.')))
            read.error.chop(1);
        if (read.error.isEmpty())
            read.error = QStringLiteral("it holds no form");
    }
    if (!read.error.isEmpty())
        return read;  // the widgets made so far go with the top-level widget
    read.created = loader->created();
    read.topLevel = std::move(topLevel);
    return read;
}

}  // namespace platform
