// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One item of a scale menu: a separator, or a scale with its translated title.
struct QXScaleMenuItem {
    bool isSeparator = false;
    QString title;              // translation of the scale name from the default string table
    QString representedObject;  // the untranslated scale name; empty for a separator
    int tag = 0;
};
using QXScaleMenu = QList<QXScaleMenuItem>;

namespace platform {
class Bundle;
}

// The menus of every category in the bundle's "Scales" plist, titles translated through its
// default string table (the scale name itself when untranslated).
QHash<QString, QXScaleMenu> buildScaleMenus(const platform::Bundle& bundle);

// Category name -> menu, built once (thread-safely) from the main bundle's "Scales" plist and
// kept for the life of the process, bound to that bundle (see QXMainBundleTable). A missing
// resource gives an empty dictionary.
const QHash<QString, QXScaleMenu>& menus();
