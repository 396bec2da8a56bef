// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_window_rules.h"

bool QXIsActionEnabled(const QString& action, const QXMainWindowState& state)
{
    if (action == QLatin1String("showMainView:"))
        return !state.mainInterfaceIsLoaded;
    if (action == QLatin1String("loadSelectedTool:"))
        return state.selectionHasItem && state.mainInterfaceIsLoaded && !state.selectionIsExpandable;
    return true;
}

QRect QXGeometryForContentSize(const QRect& windowGeometry, const QSize& contentSize,
                               const QSize& newContentSize)
{
    // Everything around the content (menu bar, tool bar, the drawer's dock) keeps its size.
    const QSize surroundings = windowGeometry.size() - contentSize;
    return QRect(windowGeometry.topLeft(), surroundings + newContentSize);
}
