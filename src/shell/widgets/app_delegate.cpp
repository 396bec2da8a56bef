#include "shell/widgets/app_delegate.h"

#include "formulas/widgets/molar_mass_window_controller.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/notification_center.h"
#include "platform/user_defaults.h"
#include "platform/property_list.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/rich_text.h"
#include "shell/maximum_recent_items_controller.h"
#include "shell/preferences.h"
#include "shell/tool_catalogue.h"
#include "shell/widgets/catalogue_row_delegate.h"
#include "shell/widgets/chem_tool.h"
#include "shell/widgets/edit_commands.h"
#include "shell/widgets/preferences_window_controller.h"
#include "shell/widgets/tool_registry.h"
#include "shell/widgets/window_resize.h"

#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

const char* const ActionProperty = "action";

QString translatedTitle(const platform::Bundle& bundle, const QString& key)
{
    return bundle.localizedStringForKeyValueTable(key, QString(), QStringLiteral("ToolTitles"));
}

// The size a view asks for: its own when it has one (from its form, or the user's last resize),
// else its layout's, and never below what its contents need.
QSize preferredSize(const QWidget& view)
{
    const QSize size = view.testAttribute(Qt::WA_Resized) ? view.size() : view.sizeHint();
    return size.expandedTo(view.minimumSizeHint()).expandedTo(view.minimumSize());
}

}  // namespace

Quellivar_AppDelegate::Quellivar_AppDelegate()
    : toolsTreeController(new VKNodeTreeModel(this)),
      // The preferences controller comes first: it registers the defaults the others read.
      preferencesWindowController(std::make_unique<QXPreferencesWindowController>()),
      molarMassWindowController(std::make_unique<QXMolarMassWindowController>()),
      toolbarFactory(new VKToolbarFactory(this)),
      blankView(std::make_unique<QWidget>()),
      VK_currentDescription(std::make_shared<QTextDocument>())
{
    blankView->setGeometry(0, 0, 0, 0);
    // Queued: a write may fail on any thread, the sheet belongs to the main one.
    connect(&platform::UserDefaults::standardUserDefaults(), &platform::UserDefaults::storeFailed, this,
            &Quellivar_AppDelegate::settingsCannotBeSaved, Qt::QueuedConnection);
    const QString welcomePath = platform::Bundle::mainBundle().pathForResourceOfType(
        QStringLiteral("Welcome"), QStringLiteral("rtf"));
    if (!welcomePath.isEmpty())
        m_welcomeAttributedString = std::shared_ptr<QTextDocument>(platform::readRichText(welcomePath).release());
}

Quellivar_AppDelegate::~Quellivar_AppDelegate()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // The catalogue thread may be waiting for the main thread to destroy the tools it made so
    // far: keep serving the event loop until it has stopped. Hand-offs
    // still queued die with this object, on this thread.
    m_stopLoading = true;
    while (!m_loadingFinished)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (m_loadingThread.joinable())
        m_loadingThread.join();

    // The views shown in the window belong to the catalogue view's owner or to their tools,
    // not to the window.
    if (window)
        window->takeCentralWidget();
    if (mainView && !mainView->parent())
        delete mainView;
}

bool Quellivar_AppDelegate::loadMainInterface(const platform::Bundle& bundle)
{
    const QString path = bundle.pathForResourceOfType(QStringLiteral("MainWindow"), QStringLiteral("ui"));
    if (path.isEmpty())
        return false;
    QWidget* topLevel = platform::loadForm(path, *this, QStringLiteral("Quellivar_AppDelegate"));
    if (!topLevel)
        return false;
    if (topLevel != window) {
        // The form must have the main window at its top.
        delete topLevel;
        window = nullptr;
        return false;
    }
    m_windowOwner.reset(window);
    QMetaObject::invokeMethod(this, [this] { applicationDidFinishLaunching(nullptr); }, Qt::QueuedConnection);
    return true;
}

void Quellivar_AppDelegate::applicationDidFinishLaunching(QObject*)
{
    QXApplyStoredMaximumNumberOfRecentItems(platform::UserDefaults::standardUserDefaults());
}

void Quellivar_AppDelegate::settingsCannotBeSaved(const QString& fileName, const QString& reason)
{
    auto* alert = new QMessageBox(QMessageBox::Warning, tr("Settings Cannot Be Saved"),
                                  tr("Quellivar cannot save its settings."), QMessageBox::Ok, window);
    alert->setInformativeText(tr("The file %1 cannot be written: %2. Changes you make now last only "
                                 "until Quellivar quits.").arg(fileName, reason));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    alert->open();
}

void Quellivar_AppDelegate::showPreferencesWindow(QObject* sender)
{
    preferencesWindowController->showWindow(sender);
}

void Quellivar_AppDelegate::showMolarMassCalculator(QObject* sender)
{
    molarMassWindowController->showWindow(sender);
}

void Quellivar_AppDelegate::declareBindings(platform::FormBindings& bindings)
{
    bindings.outlet(QStringLiteral("window"), window);
    bindings.outlet(QStringLiteral("mainView"), mainView);
    bindings.outlet(QStringLiteral("toolsMenu"), toolsMenu);
    bindings.outlet(QStringLiteral("descriptionDrawer"), descriptionDrawer);
    bindings.outlet(QStringLiteral("toolsOutlineView"), toolsOutlineView);
    bindings.outlet(QStringLiteral("descriptionTextView"), descriptionTextView);
    bindings.action(QStringLiteral("showMainView:"), this, &Quellivar_AppDelegate::showMainView);
    bindings.action(QStringLiteral("loadSelectedTool:"), this, &Quellivar_AppDelegate::loadSelectedTool);
    bindings.action(QStringLiteral("toggleDescriptionDrawer:"), this, &Quellivar_AppDelegate::toggleDescriptionDrawer);
    bindings.action(QStringLiteral("terminate:"), this, &Quellivar_AppDelegate::terminate);
    bindings.action(QStringLiteral("orderFrontStandardAboutPanel:"), this,
                    &Quellivar_AppDelegate::orderFrontStandardAboutPanel);
    bindings.action(QStringLiteral("showPreferencesWindow:"), this, &Quellivar_AppDelegate::showPreferencesWindow);
    bindings.action(QStringLiteral("showMolarMassCalculator:"), this, &Quellivar_AppDelegate::showMolarMassCalculator);
    bindings.action(QStringLiteral("showPeriodicTable:"), this, &Quellivar_AppDelegate::showPeriodicTable);
    bindings.action(QStringLiteral("runToolbarCustomizationPalette:"), this,
                    &Quellivar_AppDelegate::runToolbarCustomizationPalette);
    // The Edit menu's commands act on the text field or text view that has the focus.
    for (const QString& edit : QXEditCommands::actionNames())
        bindings.action(edit, [edit](QObject*) { QXEditCommands::perform(edit); });
}

void Quellivar_AppDelegate::awakeFromNib()
{
    if (!window || !mainView || !toolsOutlineView)
        return;  // the loader has logged which outlet the form lacks

    toolbarFactory->window = window;
    toolbarFactory->delegate = this;
    toolbarFactory->setShowsOnlyItemsWithActions(true);
    toolbarFactory->setupToolbarWithIdentifier(QStringLiteral("MainToolbar"));

    toolsOutlineView->setModel(toolsTreeController);
    toolsOutlineView->setItemDelegate(new QXCatalogueRowDelegate(toolsOutlineView));
    toolsOutlineView->setExpandsOnDoubleClick(false);
    toolsOutlineView->installEventFilter(this);
    addEmptyCatalogueMessage();
    if (descriptionDrawer)
        descriptionDrawer->installEventFilter(this);
    m_editCommands.track(window->findChildren<QAction*>());
    connect(toolsOutlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Quellivar_AppDelegate::updateCommandStates);
    if (descriptionTextView) {
        connect(this, &Quellivar_AppDelegate::currentDescriptionChanged, descriptionTextView,
                [this] { showCurrentDescriptionInView(); });
        descriptionTextView->installEventFilter(this);
    }
    // The form's own catalogue view stays this controller's while a tool is shown.
    window->takeCentralWidget();
    window->setCentralWidget(mainView);

    showMainView(nullptr);
    connect(toolsOutlineView, &QTreeView::doubleClicked, this, [this] { doubleClickedTools(toolsOutlineView); });

    m_loadingFinished = false;
    m_loadingThread = std::thread([this] {
        loadTools();
        m_loadingFinished = true;
    });
}

void Quellivar_AppDelegate::loadTools()
{
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    const QString cataloguePath = bundle.pathForResourceOfType(QStringLiteral("Tools"), QStringLiteral("plist"));
    QStringList problems;
    const QList<QXCategoryEntry> catalogue =
        parseToolCatalogue(platform::readPropertyListLoggingFaults(cataloguePath), &problems);
    if (!problems.isEmpty())
        platform::logResourceFault(cataloguePath, problems.join(QStringLiteral("; ")));
    const QCollator collator;  // the user's locale

    VKNode::List categories;
    for (const QXCategoryEntry& categoryEntry : catalogue) {
        auto category = std::make_shared<VKNode>();
        category->setTitle(translatedTitle(bundle, categoryEntry.titleKey));
        VKNode::List tools;
        for (const QXToolEntry& toolEntry : categoryEntry.tools) {
            if (m_stopLoading)
                return;
            if (!QXToolRegistry::hasToolClass(toolEntry.className)) {
                platform::log(QStringLiteral("The catalogue names the tool class \"%1\", which does not exist; the entry is left out.")
                                  .arg(toolEntry.className));
                continue;
            }
            // Tools own widgets: whichever thread drops the last reference, the tool is
            // destroyed on the main thread (this thread's lists may hold it last when loading
            // stops early).
            std::shared_ptr<QXChemTool> tool(
                QXToolRegistry::createTool(toolEntry.className, toolEntry.nibName).release(),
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
    if (m_stopLoading)
        return;

    // Hand-offs run on the main thread in the order queued: the outline's content first, then
    // one Tools menu category after another. They are dropped if this controller is gone.
    QMetaObject::invokeMethod(this, [this, categories] {
        toolsTreeController->setContent(categories);
        // Every tool is in sight at once; a category collapses on a double-click.
        if (toolsOutlineView)
            toolsOutlineView->expandAll();
        if (m_emptyCatalogueMessage)
            m_emptyCatalogueMessage->setVisible(categories.isEmpty());
        updateCommandStates();
        Q_EMIT catalogueContentSet();
    }, Qt::QueuedConnection);
    for (const std::shared_ptr<VKNode>& category : categories)
        QMetaObject::invokeMethod(this, [this, category] { addCategoryToToolsMenu(category); },
                                  Qt::QueuedConnection);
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
        item->setProperty(ActionProperty, QStringLiteral("loadToolFromMenu:"));
        item->setData(QVariant::fromValue(toolNode->representedObject().get()));
        connect(item, &QAction::triggered, this, [this, item] { loadToolFromMenu(item); });
    }
    toolsMenu->addMenu(submenu);
    Q_EMIT toolsMenuCategoryAdded(category->title());
}

void Quellivar_AppDelegate::setContentView(QWidget* view)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (window->centralWidget() == view)
        return;
    window->takeCentralWidget();
    window->setCentralWidget(view);
    view->show();
}

void Quellivar_AppDelegate::resizeContentTo(QWidget* view)
{
    const QSize size = preferredSize(*view);
    setContentView(blankView.get());
    window->setWindowTitle(QStringLiteral("Quellivar"));
    resizeToSize(*window, QSizeF(size), m_resizeAnimationMilliseconds);
}

void Quellivar_AppDelegate::showMainView(QObject*)
{
    if (!window || !mainView)
        return;
    resizeContentTo(mainView);
    setContentView(mainView);
    setMainInterfaceLoaded(true);
    setCurrentDescription(m_welcomeAttributedString ? m_welcomeAttributedString
                                                    : std::make_shared<QTextDocument>());
}

void Quellivar_AppDelegate::showTool(QXChemTool* tool)
{
    if (!tool || !window)
        return;
    QWidget* view = viewForTool(tool);
    resizeContentTo(view);
    window->setWindowTitle(tool->title());
    setContentView(view);
    setMainInterfaceLoaded(false);
    setCurrentDescription(tool->summary());
}

QWidget* Quellivar_AppDelegate::viewForTool(QXChemTool* tool)
{
    if (tool->toolView())
        return tool->toolView();
    // A tool whose form failed to load says so in place of its form.
    if (!m_missingFormView) {
        m_missingFormView = std::make_unique<QLabel>();
        m_missingFormView->setAlignment(Qt::AlignCenter);
        m_missingFormView->setWordWrap(true);
        m_missingFormView->setMargin(24);
        m_missingFormView->resize(460, 180);
    }
    m_missingFormView->setText(
        tr("The form of the tool \u201c%1\u201d could not be loaded, so the tool cannot be used. "
           "Its resource files are missing or damaged; reinstalling Quellivar restores them.")
            .arg(tool->title()));
    return m_missingFormView.get();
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

void Quellivar_AppDelegate::toggleDescriptionDrawer(QObject*)
{
    if (!descriptionDrawer || !window)
        return;
    // The drawer opens beside the content: the content keeps its size, the window changes.
    const QSize contentSize = window->centralWidget() ? window->centralWidget()->size() : QSize();
    descriptionDrawer->setVisible(!descriptionDrawer->isVisible());
    resizeToSize(*window, QSizeF(contentSize), 0);
}

void Quellivar_AppDelegate::terminate(QObject*)
{
    QCoreApplication::quit();
}

void Quellivar_AppDelegate::orderFrontStandardAboutPanel(QObject*)
{
    QMessageBox::about(window, tr("About Quellivar"),
                       tr("<h3>Quellivar %1</h3><p>A chemistry toolbox: unit conversions, gas laws, "
                          "solutions, heat and equilibrium calculators that accept arithmetic "
                          "in every number field.</p>")
                           .arg(QCoreApplication::applicationVersion()));
}

void Quellivar_AppDelegate::showPeriodicTable(QObject* sender)
{
    if (m_showPeriodicTable)
        m_showPeriodicTable(sender);
}

void Quellivar_AppDelegate::setPeriodicTableWindowController(std::function<void(QObject* sender)> showWindow)
{
    m_showPeriodicTable = std::move(showWindow);
    // Its toolbar item appears with it.
    if (toolbarFactory->toolbar())
        toolbarFactory->toolbar()->setItemIdentifiers(toolbarFactory->toolbar()->itemIdentifiers());
}

std::shared_ptr<QTextDocument> Quellivar_AppDelegate::currentDescription() const
{
    return VK_currentDescription;
}

void Quellivar_AppDelegate::setCurrentDescription(const std::shared_ptr<QTextDocument>& description)
{
    if (description == VK_currentDescription)
        return;
    // The drawer stops showing the old text before it is released.
    std::shared_ptr<QTextDocument> previous = VK_currentDescription;
    VK_currentDescription = description;
    Q_EMIT currentDescriptionChanged();
}

void Quellivar_AppDelegate::setMainInterfaceLoaded(bool loaded)
{
    VK_mainInterfaceIsLoaded = loaded;
    updateCommandStates();
}

QXMainWindowState Quellivar_AppDelegate::windowState() const
{
    const QModelIndex index = selectedOutlineIndex();
    return {VK_mainInterfaceIsLoaded, toolsTreeController->nodeForIndex(index) != nullptr,
            toolsTreeController->isExpandable(index)};
}

bool Quellivar_AppDelegate::validateMenuItem(const QAction* item) const
{
    const QString action = item->property(ActionProperty).toString();
    if (QXEditCommands::isEditAction(action))
        return QXEditCommands::canPerform(action);
    return QXIsActionEnabled(action, windowState());
}

bool Quellivar_AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // Return or Enter on a selected row acts as a double-click on it.
    if (watched == toolsOutlineView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedOutlineIndex().isValid()) {
            doubleClickedTools(toolsOutlineView);
            return true;
        }
    }
    if (watched == descriptionTextView && event->type() == QEvent::Show)
        showCurrentDescriptionInView();
    // The drawer's own close button closes it the way the View menu does, so the window gives
    // back the drawer's width instead of handing it to the content.
    if (watched == descriptionDrawer && event->type() == QEvent::Close && descriptionDrawer->isVisible()) {
        event->ignore();
        toggleDescriptionDrawer(descriptionDrawer);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The drawer's text view takes the current description only while it is visible: a hidden view
// would lay the text out at a size it is about to lose (the window's first showing resizes it
// several times, and each layout shapes the whole text again).
void Quellivar_AppDelegate::showCurrentDescriptionInView()
{
    if (descriptionTextView && descriptionTextView->isVisible()
        && descriptionTextView->document() != VK_currentDescription.get())
        descriptionTextView->setDocument(VK_currentDescription.get());
}

bool Quellivar_AppDelegate::validateToolbarItem(const QAction* item) const
{
    return validateMenuItem(item);
}

std::function<void(QObject*)> Quellivar_AppDelegate::toolbarAction(const QString& name)
{
    // The periodic table's command exists once main() has handed over its window.
    if (name == QLatin1String("showPeriodicTable:") && !m_showPeriodicTable)
        return {};
    return declaredAction(name);
}

void Quellivar_AppDelegate::runToolbarCustomizationPalette(QObject*)
{
    if (toolbarFactory->toolbar())
        toolbarFactory->toolbar()->runCustomizationPalette();
}

void Quellivar_AppDelegate::updateCommandStates()
{
    if (!window)
        return;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->property(ActionProperty).isValid())
            action->setEnabled(validateMenuItem(action));
    }
}
