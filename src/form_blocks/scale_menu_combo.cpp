// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/scale_menu_combo.h"

#include <QAbstractItemView>

#include "form_blocks/pop_up_items.h"

// Carries the cached scale menus over into combo boxes. A caller fetches a category's menu and
// passes it to the installer, which fills the box and selects the item found by
// initialScaleMenuIndex(). Menu order is kept one to one, so an index means the same item in both.
QXScaleMenu scaleMenuForCategory(const QString& category)
{
    return menus().value(category);
}

int initialScaleMenuIndex(const QXScaleMenu& menu)
{
    for (int index = 0; index < menu.size(); ++index) {
        if (!menu.at(index).isSeparator)
            return index;
    }
    return -1;
}

void installScaleMenuInComboBox(QComboBox& comboBox, const QXScaleMenu& menu)
{
    comboBox.clear();
    for (const QXScaleMenuItem& item : menu) {
        // The count before insertion is the index the new item will get. A unit, a separator and a
        // unit land at 0, 1 and 2, and the item data goes to the item just added.
        const int index = comboBox.count();
        if (item.isSeparator) {
            comboBox.insertSeparator(index);
            continue;
        }
        comboBox.addItem(item.title);
        comboBox.setItemData(index, item.representedObject, QXRepresentedObjectRole);
        comboBox.setItemData(index, item.tag, QXTagRole);
    }
    comboBox.setCurrentIndex(initialScaleMenuIndex(menu));
    // A form may keep its pop-ups narrow; the opened list always shows every title in full.
    comboBox.view()->setMinimumWidth(comboBox.view()->sizeHintForColumn(0) + 2 * comboBox.view()->frameWidth());
}
