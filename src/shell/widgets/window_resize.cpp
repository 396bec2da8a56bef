// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/window_resize.h"

#include "shell/main_window_rules.h"

#include <QEventLoop>
#include <QLayout>
#include <QVariantAnimation>

// Works out a target geometry from the window's present geometry, its content size and the
// requested size, then either applies it at once or animates towards it, blocking in a local event
// loop until the animation ends.
void resizeToSize(QMainWindow& window, const QSizeF& size, int animationMilliseconds)
{
    // Lay the window out first so the content's current size is known, even before it is shown.
    if (window.layout())
        window.layout()->activate();
    QWidget* content = window.centralWidget();
    const QSize contentSize = content ? content->size() : QSize(0, 0);
    const QRect from = window.geometry();
    const QRect to = QXGeometryForContentSize(from, contentSize, size.toSize());
    if (to == from)
        return;

    if (animationMilliseconds <= 0 || !window.isVisible()) {
        window.setGeometry(to);
        return;
    }

    QVariantAnimation animation;
    animation.setStartValue(from);
    animation.setEndValue(to);
    animation.setDuration(animationMilliseconds);
    animation.setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(&animation, &QVariantAnimation::valueChanged, &window,
                     [&window](const QVariant& value) { window.setGeometry(value.toRect()); });
    QEventLoop loop;
    QObject::connect(&animation, &QVariantAnimation::finished, &loop, &QEventLoop::quit);
    animation.start();
    // Stays here until finished quits the loop, which keeps the stack-held animation alive for its
    // whole run; without it the function would return and destroy the animation before it had
    // moved the window.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window.setGeometry(to);
}
