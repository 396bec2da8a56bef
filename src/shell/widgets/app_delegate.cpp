// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controller's life, its form, its commands and their states. The catalogue's loading and
// the window's content live in app_delegate_catalogue.cpp and app_delegate_content.cpp.
#include "shell/widgets/app_delegate.h"

#include "form_blocks/chem_tool.h"

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/maximum_recent_items_controller.h"
#include "platform/notification_center.h"
#include "platform/user_defaults.h"
#include "platform/widgets/first_paint.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/rich_text.h"
#include "shell/about_text.h"
#include "shell/preferences.h"
#include "shell/widgets/catalogue_row_delegate.h"
#include "shell/widgets/edit_commands.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStatusBar>

Quellivar_AppDelegate::Quellivar_AppDelegate(const platform::Bundle& bundle)
    : toolsTreeController(new VKNodeTreeModel(this)),
      toolbarFactory(new VKToolbarFactory(bundle, this)),
      blankView(std::make_unique<QWidget>()),
      m_bundle(bundle),
      VK_currentDescription(std::make_shared<QTextDocument>())
{
    blankView->setGeometry(0, 0, 0, 0);
    m_showToolObservation = std::make_unique<platform::ScopedObservation>(
        QString::fromLatin1(QXShowToolNotificationName), this,
        [this](const platform::Notification& notification) { showToolWithValues(notification.userInfo); });
    // Queued: a write may fail on any thread, the sheet belongs to the main one.
    connect(&platform::UserDefaults::standardUserDefaults(), &platform::UserDefaults::storeFailed, this,
            &Quellivar_AppDelegate::settingsCannotBeSaved, Qt::QueuedConnection);
    const QString welcomePath = m_bundle.pathForResourceOfType(
        QStringLiteral("Welcome"), QStringLiteral("rtf"));
    if (!welcomePath.isEmpty())
        m_welcomeAttributedString = std::shared_ptr<QTextDocument>(platform::readRichText(welcomePath).release());
}

Quellivar_AppDelegate::~Quellivar_AppDelegate()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // The catalogue thread never waits for the main thread: it stops at its next tool and leaves
    // what it made here, to be destroyed on this thread. Hand-offs still queued die with this
    // object, on this thread too.
    stopLoadingCatalogue();
    if (m_loadingThread.joinable())
        m_loadingThread.join();
    m_abandonedNodes.clear();

    saveWindowState();
    // The views shown in the window belong to this controller (the catalogue view) or to their
    // tools, not to the window.
    if (window)
        window->takeCentralWidget();
}

void Quellivar_AppDelegate::addWindowController(const QString& action,
                                                platform::AuxiliaryWindowController& controller)
{
    m_windowControllers.emplace_back(action, &controller);
}

bool Quellivar_AppDelegate::loadMainInterface()
{
    return loadMainInterface(m_bundle);
}

bool Quellivar_AppDelegate::loadMainInterface(const platform::Bundle& formBundle)
{
    QString path = formBundle.pathForResourceOfType(QStringLiteral("MainWindow"), QStringLiteral("ui"));
    if (path.isEmpty())
        path = QDir(formBundle.directory()).filePath(QStringLiteral("MainWindow.ui"));
    QString failure;
    std::unique_ptr<QWidget> topLevel = platform::loadForm(path, *this, QStringLiteral("Quellivar_AppDelegate"), &failure);
    if (topLevel && topLevel.get() != window) {
        // The form must have the main window at its top.
        topLevel.reset();
        clearOutlets();
        failure = QStringLiteral("the form's top-level widget is not the main window");
    }
    if (!topLevel) {
        platform::logFileFault(path, failure, QStringLiteral("Quellivar cannot start"));
        return false;
    }
    m_windowOwner.reset(static_cast<QMainWindow*>(topLevel.release()));  // `window` itself
    m_mainViewOwner.reset(mainView);
    QMetaObject::invokeMethod(this, [this] { applicationDidFinishLaunching(nullptr); }, Qt::QueuedConnection);
    return true;
}

void Quellivar_AppDelegate::applicationDidFinishLaunching(QObject*)
{
    QXApplyStoredMaximumNumberOfRecentItems(platform::UserDefaults::standardUserDefaults());
    tellOfDamagedSettings();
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
    for (const auto& [action, controller] : m_windowControllers)
        bindings.action(action, [owner = controller](QObject* sender) { owner->showWindow(sender); });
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

    // The status line says why a tool's answer is missing; menus' hints pass over it for a moment.
    m_statusLine = new QLabel(window->statusBar());
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    window->statusBar()->addWidget(m_statusLine, 1);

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
    // The first description waits for the window's first frame: laying out and shaping a page of
    // text would otherwise come before anything is on screen.
    platform::afterFirstPaint(window, [this] {
        m_windowPainted = true;
        showCurrentDescriptionInView();
    });
    // The form's own catalogue view stays this controller's while a tool is shown.
    window->takeCentralWidget();
    window->setCentralWidget(mainView);

    showMainView(nullptr);
    restoreWindowState();
    connect(toolsOutlineView, &QTreeView::doubleClicked, this, [this] { doubleClickedTools(toolsOutlineView); });

    // The catalogue's thread starts once the window's first frame is on screen: the rows and the
    // Tools menu follow a few milliseconds later instead of holding that frame back. A window that
    // brings back the tool shown last loads the catalogue at once, so that the tool is what its
    // first frame shows.
    if (m_rememberedTool.isEmpty())
        platform::afterFirstPaint(window, [this] { startLoadingCatalogue(); });
    else
        startLoadingCatalogue();
}

void Quellivar_AppDelegate::startLoadingCatalogue()
{
    if (!m_loadingThread.joinable())
        m_loadingThread = std::thread([this] { loadTools(); });
}

void Quellivar_AppDelegate::terminate(QObject*)
{
    QCoreApplication::quit();
}

void Quellivar_AppDelegate::orderFrontStandardAboutPanel(QObject*)
{
    QMessageBox::about(window, tr("About Quellivar"), quellivarAboutText(QCoreApplication::applicationVersion()));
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
    const QString action = item->property(platform::ActionPropertyName).toString();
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

bool Quellivar_AppDelegate::validateToolbarItem(const QAction* item) const
{
    return validateMenuItem(item);
}

std::function<void(QObject*)> Quellivar_AppDelegate::toolbarAction(const QString& name)
{
    // A window's command exists when main() has handed over its controller.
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
        if (action->property(platform::ActionPropertyName).isValid())
            action->setEnabled(validateMenuItem(action));
    }
}
