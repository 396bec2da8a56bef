// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// What the main window's commands depend on.
struct QXMainWindowState {
    bool mainInterfaceIsLoaded = false;  // the catalogue, not a tool, is shown
    bool selectionHasItem = false;       // the outline's selected row has an item
    bool selectionIsExpandable = false;  // that item is a category
};

// Whether the command with the given action name (e.g. "showMainView:") is enabled.
bool QXIsActionEnabled(const QString& action, const QXMainWindowState& state);

// The window geometry that gives the content area the new size while its top-left corner
// stays where it is on screen: the window grows or shrinks to the right and downwards.
QRect QXGeometryForContentSize(const QRect& windowGeometry, const QSize& contentSize,
                               const QSize& newContentSize);
