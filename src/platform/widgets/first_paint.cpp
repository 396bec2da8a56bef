// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Watches the window for its first paint event; the action is queued behind it, so it runs once
// the painted frame has gone to the display. Owned by the window, gone after the first paint.
class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> action)
{
    new FirstPaintWatcher(window, std::move(action));
}

}  // namespace platform
