// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_information_window_controller.h"

#include "platform/bundle.h"
#include "platform/main_thread.h"
#include "platform/widgets/form_loader.h"
#include "platform/widgets/window_presentation.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

// Keeps the description of an element as plain text, with an optional HTML form, and shows it in a
// panel loaded from a form in the bundle. The text can be set before the panel exists: the setters
// store it and showDescription does nothing until the text view is connected, after which
// awakeFromNib shows what was stored. A parent window, if set, decides where the panel is placed
// when it loads, and an event filter on that window closes the panel when the window is hidden.
QXPeriodicTableInformationWindowController::QXPeriodicTableInformationWindowController(
    const platform::Bundle& bundle, QObject* parent)
    : QObject(parent), m_bundle(bundle)
{
}

QXPeriodicTableInformationWindowController::~QXPeriodicTableInformationWindowController() = default;

QString QXPeriodicTableInformationWindowController::elementDescription() const
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    return VK_elementDescription;
}

// The empty HTML marks the description as plain, which also drops the table of an earlier sheet.
void QXPeriodicTableInformationWindowController::setElementDescription(const QString& description)
{
    setElementDescriptionWithHtml(description, QString());
}

void QXPeriodicTableInformationWindowController::setElementDescriptionWithHtml(const QString& description,
                                                                               const QString& html)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // Both forms are compared, so a change in the HTML alone still refreshes the panel and emits
    // the signal.
    if (description == VK_elementDescription && html == m_html)
        return;
    VK_elementDescription = description;
    m_html = html;
    showDescription();
    Q_EMIT elementDescriptionChanged(description);
}

void QXPeriodicTableInformationWindowController::showDescription()
{
    if (!elementTextView)
        return;
    // Plain text goes through setPlainText so that characters such as "<" are shown and not read
    // as markup.
    if (m_html.isEmpty())
        elementTextView->setPlainText(VK_elementDescription);
    else
        elementTextView->setHtml(m_html);
}

// Copies the plain text even while the panel shows the HTML table, and leaves the clipboard alone
// when there is no description.
void QXPeriodicTableInformationWindowController::copy(QObject*)
{
    const QString description = elementDescription();
    if (!description.isEmpty())
        QGuiApplication::clipboard()->setText(description);
}

// The strings are the names by which the form refers to these members, so a rename must be made in
// the form as well.
void QXPeriodicTableInformationWindowController::declareBindings(platform::FormBindings& bindings)
{
    bindings.outlet(QStringLiteral("window"), window);
    bindings.outlet(QStringLiteral("elementTextView"), elementTextView);
    bindings.outlet(QStringLiteral("copyButton"), copyButton);
    bindings.action(QStringLiteral("copy:"), this, &QXPeriodicTableInformationWindowController::copy);
}

void QXPeriodicTableInformationWindowController::awakeFromNib()
{
    if (!elementTextView)
        return;  // the loader has logged the missing outlet
    elementTextView->setReadOnly(true);
    // A click on a link must not make the browser navigate away from the sheet.
    elementTextView->setOpenLinks(false);
    showDescription();
}

void QXPeriodicTableInformationWindowController::showWindow(QObject*)
{
    const auto didLoad = [this](QWidget& topLevel) {
        if (m_parentWindow) {
            // A panel that stays above the periodic table window, beside its top right corner.
            topLevel.winId();
            if (topLevel.windowHandle() && m_parentWindow->windowHandle())
                topLevel.windowHandle()->setTransientParent(m_parentWindow->windowHandle());
            // Beside the window when the screen has room, else over its top right corner.
            const QRect parentFrame = m_parentWindow->frameGeometry();
            const QScreen* screen = m_parentWindow->screen();
            // Without a screen the empty rectangle has its right edge at -1, so the test below
            // normally chooses the place over the window.
            const QRect available = screen ? screen->availableGeometry() : QRect();
            // With the parent's right edge at 1400, a panel 300 wide and a screen ending at 1919,
            // 1712 fits and the panel starts at 1412. With the edge at 1800, 2112 does not fit and
            // the panel starts at 1476.
            if (parentFrame.right() + 12 + topLevel.width() <= available.right())
                topLevel.move(parentFrame.right() + 12, parentFrame.top());
            else
                topLevel.move(parentFrame.right() - topLevel.width() - 24, parentFrame.top() + 96);
        }
    };
    if (!platform::loadWindowOnce(m_window, m_bundle, *this,
                                  {QStringLiteral("PeriodicTableInformation"),
                                   QStringLiteral("QXPeriodicTableInformationWindowController"), tr("Element Information"),
                                   Qt::Tool},
                                  didLoad))
        return;
    m_window->show();
    m_window->raise();
}

void QXPeriodicTableInformationWindowController::setParentWindow(QWidget* parentWindow)
{
    // The former parent must lose the filter first, or it would go on sending its events here. The
    // pointer clears itself when that window is destroyed.
    if (m_parentWindow)
        m_parentWindow->removeEventFilter(this);
    m_parentWindow = parentWindow;
    if (m_parentWindow)
        m_parentWindow->installEventFilter(this);
}

bool QXPeriodicTableInformationWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The table's window closing (or hidden by the program) takes the panel with it; minimising
    // it, which the windowing system reports as a spontaneous hide, leaves the panel alone.
    if (watched == m_parentWindow && event->type() == QEvent::Hide && !event->spontaneous() && m_window)
        m_window->close();
    // The filter only watches; the event still goes on to the parent window.
    return QObject::eventFilter(watched, event);
}
