// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace platform {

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
