// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's content: the catalogue or a tool, swapped behind a blank view while the window
// resizes, and the description the drawer shows beside it.
#include "shell/widgets/app_delegate.h"

#include "form_blocks/chem_tool.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/widgets/drawing_caches.h"
#include "shell/widgets/window_resize.h"

namespace {

// The size a view asks for: its own when it has one (from its form, or the user's last resize),
// else its layout's, and never below what its contents need.
QSize preferredSize(const QWidget& view)
{
    const QSize size = view.testAttribute(Qt::WA_Resized) ? view.size() : view.sizeHint();
    return size.expandedTo(view.minimumSizeHint()).expandedTo(view.minimumSize());
}

}  // namespace

void Quellivar_AppDelegate::setContentView(QWidget* view)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (window->centralWidget() == view)
        return;
    // Hidden explicitly: the window's layout queues a show for each widget it takes in, and a
    // widget taken out again before that show runs would otherwise open as a window of its own,
    // take the activation and cover the next view's place.
    if (QWidget* previous = window->takeCentralWidget())
        previous->hide();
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
    followStatusOf(nullptr);
    setToolOnScreen(nullptr);
    rememberShownTool(nullptr);
    setCurrentDescription(m_welcomeAttributedString ? m_welcomeAttributedString
                                                    : std::make_shared<QTextDocument>());
    // The keyboard goes to the list, so typing a tool's name and Return open it.
    if (toolsOutlineView)
        toolsOutlineView->setFocus(Qt::ShortcutFocusReason);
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
    followStatusOf(tool);
    setToolOnScreen(tool);
    rememberShownTool(tool);
    setCurrentDescription(tool->summary());
}

void Quellivar_AppDelegate::showToolWithValues(const QVariantMap& userInfo)
{
    const QString className = userInfo.value(QStringLiteral("class")).toString();
    for (const std::shared_ptr<VKNode>& category : toolsTreeController->content()) {
        for (const std::shared_ptr<VKNode>& node : category->children()) {
            auto* tool = qobject_cast<QXChemTool*>(node->representedObject().get());
            if (tool && QLatin1StringView(tool->metaObject()->className()) == className) {
                showTool(tool);
                tool->takeValues(userInfo.value(QStringLiteral("values")).toMap());
                return;
            }
        }
    }
    platform::log(QStringLiteral("No tool of class %1 to hand values to.").arg(className));
}

void Quellivar_AppDelegate::followStatusOf(QXChemTool* tool)
{
    disconnect(m_statusConnection);
    if (!m_statusLine)
        return;
    m_statusLine->setText(tool ? tool->statusText() : QString());
    if (tool)
        m_statusConnection = connect(tool, &QXChemTool::statusTextChanged, m_statusLine, &QLabel::setText);
}

void Quellivar_AppDelegate::setToolOnScreen(QXChemTool* tool)
{
    if (m_toolOnScreen == tool)
        return;
    QXChemTool* previous = m_toolOnScreen;
    m_toolOnScreen = tool;
    if (previous) {
        previous->giveBackView();
        // Once the form is deleted (deferred deletions run in the order they were asked for), the
        // style's pictures of its controls go too, and the memory leaves the resident size.
        auto* afterTheForm = new QObject;
        connect(afterTheForm, &QObject::destroyed, [] { platform::giveBackDrawingCaches(); });
        afterTheForm->deleteLater();
    }
}

QString Quellivar_AppDelegate::statusLine() const
{
    return m_statusLine ? m_statusLine->text() : QString();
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

void Quellivar_AppDelegate::toggleDescriptionDrawer(QObject*)
{
    if (!descriptionDrawer || !window)
        return;
    // The drawer opens beside the content: the content keeps its size, the window changes.
    const QSize contentSize = window->centralWidget() ? window->centralWidget()->size() : QSize();
    descriptionDrawer->setVisible(!descriptionDrawer->isVisible());
    resizeToSize(*window, QSizeF(contentSize), 0);
}

std::shared_ptr<QTextDocument> Quellivar_AppDelegate::currentDescription() const
{
    return VK_currentDescription;
}

void Quellivar_AppDelegate::setCurrentDescription(const std::shared_ptr<QTextDocument>& description)
{
    if (description == VK_currentDescription)
        return;
    VK_currentDescription = description;
    Q_EMIT currentDescriptionChanged();
}

// The drawer's text view takes the current description only while it is visible: a hidden view
// would lay the text out at a size it is about to lose (the window's first showing resizes it
// several times, and each layout shapes the whole text again). Whatever it shows, it holds: a
// hidden view keeps its last text, which the controller may have let go of long since. Until the
// window has painted its first frame the view stays empty.
void Quellivar_AppDelegate::showCurrentDescriptionInView()
{
    if (m_windowPainted && descriptionTextView && descriptionTextView->isVisible()
        && m_descriptionInView != VK_currentDescription) {
        descriptionTextView->setDocument(VK_currentDescription.get());
        m_descriptionInView = VK_currentDescription;
    }
}
