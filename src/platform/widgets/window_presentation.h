// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bundle.h"

#include <QObject>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

class FormOwner;

// What a window controller's window is made from: its form, the owner's class as the loader's
// messages name it, the title of the window (for the message when it cannot open) and its type.
struct WindowForm {
    QString name;
    QString ownerName;
    QString title;
    Qt::WindowType type = Qt::Window;
    // Whether the loaded top level is the window the owner expects (any, unless given).
    std::function<bool(QWidget*)> isWindow = {};
};

// The lazy half of every window controller's showWindow: the first time, loads `window` from its
// form (with its window type and the standard closing keys; then `didLoad` finishes it); later,
// the window already loaded. A closed window gives back the memory of its backing store. nullptr when the form cannot load (the loader has said why).
QWidget* loadWindowOnce(std::unique_ptr<QWidget>& window, const Bundle& bundle, FormOwner& owner,
                        const WindowForm& form, const std::function<void(QWidget&)>& didLoad = {});

// Shows a window controller's window and brings it in front of the others with the keyboard
// focus, whether it was hidden, behind another window or already in front.
void presentWindow(QWidget& window);

// Lets the keyboard close an auxiliary window the standard ways: the platform's Close key
// (Ctrl+W) anywhere in it, and Escape when no control in it takes the key itself (a field
// that reverts its edit on Escape, an open pop-up).
void closeOnStandardKeys(QWidget& window);

// The Help key (F1) of every auxiliary window, watched over the whole application while this
// object lives: pressed in a window that loadWindowForm loaded, or in a window opened from one,
// it hands that form's name to `help`, which opens the handbook at the page for it and says
// whether it did. A window it declines, or the main window whose menu holds the key, keeps it.
class HelpKey : public QObject {
public:
    explicit HelpKey(std::function<bool(const QString& formName)> help);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QString&)> m_help;
};

}  // namespace platform
