// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The catalogue: read and built on a thread of its own, handed to the outline and the Tools menu
// on the main thread, and the commands that pick a tool from either.
#include "shell/widgets/app_delegate.h"

#include "form_blocks/chem_tool.h"
#include "form_blocks/tool_registry.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/property_list.h"
#include "shell/tool_catalogue.h"

#include <QCollator>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QString translatedTitle(const platform::Bundle& bundle, const QString& key)
{
    return bundle.localizedStringForKeyValueTable(key, QString(), QStringLiteral("ToolTitles"));
}

}  // namespace

void Quellivar_AppDelegate::loadTools()
{
    const platform::Bundle& bundle = m_bundle;
    const QString cataloguePath = bundle.pathForResourceOfType(QStringLiteral("Tools"), QStringLiteral("plist"));
    QStringList problems;
    const QList<QXCategoryEntry> catalogue =
        parseToolCatalogue(platform::readPropertyListLoggingFaults(
                               cataloguePath, QStringLiteral("the catalogue is empty")),
                           &problems);
    if (!problems.isEmpty())
        platform::logFileFault(cataloguePath, problems.join(QStringLiteral("; ")),
                               catalogue.isEmpty() ? QStringLiteral("no tool is listed")
                                                   : QStringLiteral("the other tools are listed"));
    const QCollator collator;  // the user's locale

    VKNode::List categories;
    for (const QXCategoryEntry& categoryEntry : catalogue) {
        auto category = std::make_shared<VKNode>();
        category->setTitle(translatedTitle(bundle, categoryEntry.titleKey));
        VKNode::List tools;
        for (const QXToolEntry& toolEntry : categoryEntry.tools) {
            if (m_stopLoading) {
                m_abandonedNodes = categories + tools;
                return;
            }
            if (!QXToolRegistry::hasToolClass(toolEntry.className)) {
                platform::log(QStringLiteral("The catalogue names the tool class \"%1\", which does not exist; the entry is left out.")
                                  .arg(toolEntry.className));
                continue;
            }
            // Tools own widgets: whichever thread drops the last reference, the tool is
            // destroyed on the main thread. (This thread leaves its lists to the controller
            // when it stops early, so it never drops the last one itself.)
            std::shared_ptr<QXChemTool> tool(
                QXToolRegistry::createTool(toolEntry.className, toolEntry.nibName, bundle).release(),
                platform::MainThreadDeleter());
            if (!tool)
                continue;
            tool->setTitle(translatedTitle(bundle, toolEntry.titleKey));
            auto node = std::make_shared<VKNode>();
            node->setTitle(tool->title());
            node->setRepresentedObject(tool);
            tools.append(node);
        }
        VKNode::sortByLocalizedTitle(tools, collator);
        category->setChildren(tools);
        categories.append(category);
    }
    VKNode::sortByLocalizedTitle(categories, collator);
    if (m_stopLoading) {
        m_abandonedNodes = categories;
        return;
    }

    // Hand-offs run on the main thread in the order queued: the outline's content first, then
    // one Tools menu category after another. They are dropped if this controller is gone. The
    // platform's hand-off tells ThreadSanitizer that what this thread built comes before them.
    const QPointer<Quellivar_AppDelegate> self(this);
    platform::performOnMainThread([this, self, categories] {
        if (!self)
            return;
        toolsTreeController->setContent(categories);
        // Every tool is in sight at once; a category collapses on a double-click.
        if (toolsOutlineView)
            toolsOutlineView->expandAll();
        if (m_emptyCatalogueMessage)
            m_emptyCatalogueMessage->setVisible(categories.isEmpty());
        updateCommandStates();
        showRememberedTool(categories);
        Q_EMIT catalogueContentSet();
    });
    // Read-only: the main thread shares this list by now, and a non-const walk would detach it
    // under the copy the main thread is making.
    for (const std::shared_ptr<VKNode>& category : std::as_const(categories)) {
        platform::performOnMainThread([this, self, category] {
            if (self)
                addCategoryToToolsMenu(category);
        });
    }
}

void Quellivar_AppDelegate::addEmptyCatalogueMessage()
{
    // Centred over the outline, shown when the catalogue has been read and lists no tool.
    m_emptyCatalogueMessage = new QLabel(
        tr("<p><b>No tools to show</b></p><p>The tool catalogue could not be read: its file is "
           "missing or damaged. Reinstalling Quellivar restores it.</p>"),
        toolsOutlineView->viewport());
    m_emptyCatalogueMessage->setObjectName(QStringLiteral("emptyCatalogueMessage"));
    m_emptyCatalogueMessage->setAlignment(Qt::AlignCenter);
    m_emptyCatalogueMessage->setWordWrap(true);
    m_emptyCatalogueMessage->setMargin(16);
    m_emptyCatalogueMessage->setForegroundRole(QPalette::PlaceholderText);
    m_emptyCatalogueMessage->hide();
    auto* layout = new QVBoxLayout(toolsOutlineView->viewport());
    layout->addWidget(m_emptyCatalogueMessage, 0, Qt::AlignCenter);
}

void Quellivar_AppDelegate::addCategoryToToolsMenu(const std::shared_ptr<VKNode>& category)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!toolsMenu)
        return;
    auto* submenu = new QMenu(category->title(), toolsMenu);
    for (const std::shared_ptr<VKNode>& toolNode : category->children()) {
        QAction* item = submenu->addAction(toolNode->title());
        item->setProperty(platform::ActionPropertyName, QStringLiteral("loadToolFromMenu:"));
        item->setData(QVariant::fromValue(toolNode->representedObject().get()));
        connect(item, &QAction::triggered, this, [this, item] { loadToolFromMenu(item); });
    }
    toolsMenu->addMenu(submenu);
    Q_EMIT toolsMenuCategoryAdded(category->title());
}

void Quellivar_AppDelegate::loadToolFromMenu(QObject* sender)
{
    const auto* item = qobject_cast<QAction*>(sender);
    if (item)
        showTool(qobject_cast<QXChemTool*>(item->data().value<QObject*>()));
}

QModelIndex Quellivar_AppDelegate::selectedOutlineIndex() const
{
    if (!toolsOutlineView || !toolsOutlineView->selectionModel())
        return {};
    const QModelIndexList rows = toolsOutlineView->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.last();
}

void Quellivar_AppDelegate::doubleClickedTools(QObject* sender)
{
    const QModelIndex index = selectedOutlineIndex();
    if (!index.isValid())
        return;
    if (!toolsTreeController->isExpandable(index))
        loadSelectedTool(sender);
    else
        toolsOutlineView->setExpanded(index, !toolsOutlineView->isExpanded(index));
}

void Quellivar_AppDelegate::loadSelectedTool(QObject*)
{
    const VKNode* node = toolsTreeController->nodeForIndex(selectedOutlineIndex());
    if (node)
        showTool(qobject_cast<QXChemTool*>(node->representedObject().get()));
}
