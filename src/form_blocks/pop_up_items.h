// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QVariant>

class QXScalePopUpButtonCell;

// Item roles of the pop-ups: the represented object (for scales, the untranslated scale name)
// and the tag.
inline constexpr int QXRepresentedObjectRole = Qt::UserRole;
inline constexpr int QXTagRole = Qt::UserRole + 1;

// Operations on any pop-up: a combo box, whose items carry their represented object and tag in
// the roles above, or a scale pop-up cell. "Selected" means the current item; with none selected
// the tag is 0 and the represented object is invalid.
namespace QXAdditions {

int tagOfSelectedItem(const QComboBox& popUp);
QVariant representedObjectOfSelectedItem(const QComboBox& popUp);
// Index of the first item whose represented object equals object, or -1.
int itemWithRepresentedObject(const QComboBox& popUp, const QVariant& object);
// Selects that item; when no item has the object, no item is selected (index -1).
void selectItemWithRepresentedObject(QComboBox& popUp, const QVariant& object);

int tagOfSelectedItem(const QXScalePopUpButtonCell& popUp);
QVariant representedObjectOfSelectedItem(const QXScalePopUpButtonCell& popUp);
int itemWithRepresentedObject(const QXScalePopUpButtonCell& popUp, const QVariant& object);
void selectItemWithRepresentedObject(QXScalePopUpButtonCell& popUp, const QVariant& object);

}  // namespace QXAdditions
