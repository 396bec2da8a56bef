// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/window_presentation.h"

#include "platform/main_thread.h"
#include "platform/widgets/drawing_caches.h"
#include "platform/widgets/form_loader.h"

#include <QCoreApplication>

#include <QBackingStore>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Closes its window on an Escape that no control in it accepted: Qt hands an unaccepted key
// press on to the parents, the window last.
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_window.close();
                return true;
            }
        }
        return false;
    }

private:
    QWidget& m_window;
};

// A closed window gives back its backing store, a window-sized image (megabytes for the periodic
// table) that Qt keeps for as long as the widget lives: it is shrunk to one pixel, and Qt's
// repaint brings it back to the window's size, painting everything, when the window shows again.
class GivesBackWhenClosed : public QObject {
public:
    explicit GivesBackWhenClosed(QWidget& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Hide)
            // Once the hiding is over, and only if the window was not shown again meanwhile.
            QTimer::singleShot(0, this, [this] {
                QBackingStore* store = m_window.backingStore();
                if (m_window.isVisible() || !store || store->size() == QSize(1, 1))
                    return;
                store->resize(QSize(1, 1));
                giveBackDrawingCaches();
            });
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

QWidget* loadWindowOnce(std::unique_ptr<QWidget>& window, const Bundle& bundle, FormOwner& owner,
                        const WindowForm& form, const std::function<void(QWidget&)>& didLoad)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!window) {
        window = loadWindowForm(bundle, form.name, owner, form.ownerName, form.title, form.isWindow);
        if (!window)
            return nullptr;
        window->setWindowFlag(form.type);
        closeOnStandardKeys(*window);
        window->installEventFilter(new GivesBackWhenClosed(*window));
        if (didLoad)
            didLoad(*window);
    }
    return window.get();
}

void presentWindow(QWidget& window)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    window.show();
    window.raise();
    window.activateWindow();
}

void closeOnStandardKeys(QWidget& window)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QObject::connect(new QShortcut(QKeySequence::Close, &window), &QShortcut::activated, &window, &QWidget::close);
    window.installEventFilter(new EscapeCloses(window));
}

HelpKey::HelpKey(std::function<bool(const QString&)> help) : m_help(std::move(help))
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The window the key was pressed in, then the windows it was opened from.
    for (QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        const QString form = windowFormName(*window);
        if (!form.isEmpty())
            return m_help(form);
    }
    return false;
}

}  // namespace platform
