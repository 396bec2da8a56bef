// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/pop_up_items.h"

#include "form_blocks/scale_pop_up_button_cell.h"

namespace QXAdditions {

// With no current item currentData() is invalid and toInt() makes it 0, so a result of 0 does not
// prove that an item is selected.
int tagOfSelectedItem(const QComboBox& popUp)
{
    return popUp.currentData(QXTagRole).toInt();
}

QVariant representedObjectOfSelectedItem(const QComboBox& popUp)
{
    return popUp.currentData(QXRepresentedObjectRole);
}

int itemWithRepresentedObject(const QComboBox& popUp, const QVariant& object)
{
    // An item without data in this role, such as a separator, yields an invalid QVariant, so a
    // search for an invalid object stops at the first such item.
    for (int index = 0; index < popUp.count(); ++index) {
        if (popUp.itemData(index, QXRepresentedObjectRole) == object)
            return index;
    }
    return -1;
}

void selectItemWithRepresentedObject(QComboBox& popUp, const QVariant& object)
{
    popUp.setCurrentIndex(itemWithRepresentedObject(popUp, object));
}

int tagOfSelectedItem(const QXScalePopUpButtonCell& popUp)
{
    // The index has to be tested before at(), which requires one within the menu.
    const int index = popUp.indexOfSelectedItem();
    return index < 0 ? 0 : popUp.menu().at(index).tag;
}

QVariant representedObjectOfSelectedItem(const QXScalePopUpButtonCell& popUp)
{
    const int index = popUp.indexOfSelectedItem();
    return index < 0 ? QVariant() : popUp.representedObjectAtIndex(index);
}

int itemWithRepresentedObject(const QXScalePopUpButtonCell& popUp, const QVariant& object)
{
    for (int index = 0; index < popUp.menu().size(); ++index) {
        if (popUp.representedObjectAtIndex(index) == object)
            return index;
    }
    return -1;
}

void selectItemWithRepresentedObject(QXScalePopUpButtonCell& popUp, const QVariant& object)
{
    // A failed search passes on -1, which selectItemAtIndex() stores as no selection, so a miss
    // clears the earlier choice.
    popUp.selectItemAtIndex(itemWithRepresentedObject(popUp, object));
}

}  // namespace QXAdditions
