// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"
#include "platform/notification_center.h"
#include "platform/widgets/auxiliary_window_controller.h"
#include "platform/widgets/form_owner.h"
#include "platform/widgets/vk_toolbar_factory.h"
#include "shell/main_window_rules.h"
#include "shell/vk_node.h"
#include "shell/vk_node_tree_model.h"
#include "shell/widgets/edit_commands.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QXChemTool;

// The application controller: owns the main window, loads the tool catalogue on a thread of its
// own, offers the tools in the outline and the Tools menu, and swaps the window's content between
// the catalogue and the chosen tool. The auxiliary windows' controllers are handed to it by
// main(), each under the command that opens it.
class Quellivar_AppDelegate : public QObject, public platform::FormOwner, public VKToolbarDelegate {
    Q_OBJECT
public:
    // The catalogue, its titles and the welcome text come from bundle.
    explicit Quellivar_AppDelegate(const platform::Bundle& bundle);
    ~Quellivar_AppDelegate() override;

    // The command `action` (for example "showPeriodicTable:") opens the controller's window,
    // from the menus and the toolbar alike. Hand every controller over before the main interface
    // loads; each must outlive this controller.
    void addWindowController(const QString& action, platform::AuxiliaryWindowController& controller);

    // Loads the main form ("MainWindow.ui", from this controller's bundle unless another is
    // given) with this controller as its owner; the catalogue thread starts when the window has
    // painted its first frame (at once when it brings back a tool).
    // False when the form is missing or broken.
    bool loadMainInterface();
    bool loadMainInterface(const platform::Bundle& formBundle);

    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;
    QObject* actionContext() override { return this; }

    // Starts the catalogue thread, unless it has started. The window's first frame starts it;
    // a caller that never shows the window starts it here.
    void startLoadingCatalogue();
    // Body of the catalogue thread.
    void loadTools();
    // Asks the catalogue thread to stop at its next tool; what it made so far is destroyed with
    // this controller, on the main thread. The destructor asks too.
    void stopLoadingCatalogue() { m_stopLoading = true; }

    void showMainView(QObject* sender);
    void showTool(QXChemTool* tool);
    // Shows the catalogue's tool of the class userInfo names and hands it userInfo's values.
    void showToolWithValues(const QVariantMap& userInfo);
    void loadToolFromMenu(QObject* sender);
    void doubleClickedTools(QObject* sender);
    void loadSelectedTool(QObject* sender);
    void toggleDescriptionDrawer(QObject* sender);
    void terminate(QObject* sender);
    void orderFrontStandardAboutPanel(QObject* sender);
    // Runs once the event loop has started: applies the stored recent-items maximum and
    // announces it, so every recent-items list trims itself.
    void applicationDidFinishLaunching(QObject* sender);

    std::shared_ptr<QTextDocument> currentDescription() const;
    void setCurrentDescription(const std::shared_ptr<QTextDocument>& description);
    std::shared_ptr<QTextDocument> welcomeAttributedString() const { return m_welcomeAttributedString; }
    bool isMainInterfaceLoaded() const { return VK_mainInterfaceIsLoaded; }
    void setMainInterfaceLoaded(bool loaded);

    bool validateMenuItem(const QAction* item) const;
    // Enables or disables every command of the window by the rules above.
    void updateCommandStates();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // What the window's status line says: the shown tool's status text, nothing over the
    // catalogue.
    QString statusLine() const;

    // Length of the resize animation; 0 resizes at once.
    void setResizeAnimationMilliseconds(int milliseconds) { m_resizeAnimationMilliseconds = milliseconds; }

    // Outlets, connected by the main form.
    QMainWindow* window = nullptr;
    QWidget* mainView = nullptr;
    QMenu* toolsMenu = nullptr;
    QDockWidget* descriptionDrawer = nullptr;
    QTreeView* toolsOutlineView = nullptr;
    QTextBrowser* descriptionTextView = nullptr;
    // Holds the catalogue tree that the outline shows; its selection is the outline's.
    VKNodeTreeModel* const toolsTreeController;
    // Builds the main window's toolbar ("MainToolbar") with this controller as its delegate.
    VKToolbarFactory* const toolbarFactory;

    // The toolbar's delegate: this controller's commands, those whose window was handed over.
    std::function<void(QObject* sender)> toolbarAction(const QString& name) override;
    bool validateToolbarItem(const QAction* item) const override;
    void runToolbarCustomizationPalette(QObject* sender);
    // Tells the user, in a sheet on the main window, that the settings file cannot be written.
    void settingsCannotBeSaved(const QString& fileName, const QString& reason);
    // Tells the user, in a sheet on the main window, that the settings file could not be read
    // and where its copy was kept; nothing when it was read.
    void tellOfDamagedSettings();

Q_SIGNALS:
    // The catalogue thread's hand-offs, as they arrive on the main thread.
    void catalogueContentSet();
    void toolsMenuCategoryAdded(const QString& title);
    void currentDescriptionChanged();

private:
    QXMainWindowState windowState() const;
    QModelIndex selectedOutlineIndex() const;
    void setContentView(QWidget* view);
    void resizeContentTo(QWidget* view);
    QWidget* viewForTool(QXChemTool* tool);
    void addCategoryToToolsMenu(const std::shared_ptr<VKNode>& category);
    void addEmptyCatalogueMessage();
    void showCurrentDescriptionInView();

    // The window's place, size and drawer as the user left them, and the tool shown last: kept in
    // the user defaults.
    void restoreWindowState();
    void saveWindowState() const;
    void rememberShownTool(const QXChemTool* tool) const;
    // Shows the tool shown when the program last ended, unless the user has chosen another since.
    void showRememberedTool(const VKNode::List& categories);
    // The status bar's message, kept up to date with the shown tool's status text.
    void followStatusOf(QXChemTool* tool);
    // Makes tool (none: the catalogue) the one on screen; the tool shown before gives back its
    // form, which it builds again, as the user left it, when it is shown next.
    void setToolOnScreen(QXChemTool* tool);

    std::unique_ptr<QWidget> blankView;
    QLabel* m_statusLine = nullptr;  // owned by the window's status bar
    QString m_rememberedTool;  // the tool to show once the catalogue is in, if any
    std::unique_ptr<QObject> m_windowStateFollower;  // saves the window's state as it changes
    QMetaObject::Connection m_statusConnection;
    QPointer<QXChemTool> m_toolOnScreen;
    // Shows a tool another tool hands values to.
    std::unique_ptr<platform::ScopedObservation> m_showToolObservation;
    std::unique_ptr<QLabel> m_missingFormView;
    QLabel* m_emptyCatalogueMessage = nullptr;  // owned by the outline's viewport
    platform::Bundle m_bundle;
    std::vector<std::pair<QString, platform::AuxiliaryWindowController*>> m_windowControllers;
    QXEditCommands m_editCommands;
    std::shared_ptr<QTextDocument> VK_currentDescription;
    // The text the drawer's view shows; it outlives the window, whose view shows it to the end.
    std::shared_ptr<QTextDocument> m_descriptionInView;
    bool m_windowPainted = false;
    std::shared_ptr<QTextDocument> m_welcomeAttributedString;
    bool VK_mainInterfaceIsLoaded = false;
    int m_resizeAnimationMilliseconds = 180;
    std::thread m_loadingThread;
    std::atomic<bool> m_stopLoading{false};
    // What a stopped catalogue thread had made; written by it, dropped on the main thread once it
    // has been joined.
    VKNode::List m_abandonedNodes;
    // The catalogue view: the window's content only while it is shown.
    std::unique_ptr<QWidget> m_mainViewOwner;
    // Last, so the window goes first: its text view and outline still show the description
    // and the catalogue until then.
    std::unique_ptr<QMainWindow> m_windowOwner;
};
