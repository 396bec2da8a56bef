// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/scale_menus.h"
#include "numbers/scale_source.h"

#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>

// The scale pop-up for table columns. The model holds a scale index (int) per row; the cell
// shows that item's title and edits it with a combo box of the menu's items. Apart from the
// model, the cell has its own copy of the category's cached menu and a selected item (the first
// scale initially), through which it answers scale() for unit conversion. Made without a category
// it has the category "Dummy" and so an empty menu.
class QXScalePopUpButtonCell : public QStyledItemDelegate, public QXScaleSource {
    Q_OBJECT

public:
    explicit QXScalePopUpButtonCell(QObject* parent = nullptr);
    // A cell of the category named categoryKey, with that category's menu.
    QXScalePopUpButtonCell(QObject* parent, const char* categoryKey);

    QString category() const final;
    // The untranslated name of the selected scale; empty when none is selected.
    QString scale() const override;
    bool hasMolarScale() const;
    QString titleOfSelectedItem() const;

    const QXScaleMenu& menu() const { return m_menu; }
    // -1 when no item is selected.
    int indexOfSelectedItem() const { return m_selectedIndex; }
    // An index outside the menu selects no item.
    void selectItemAtIndex(int index);
    // The item's scale name, or an invalid value for a separator or an index outside the menu.
    QVariant representedObjectAtIndex(int index) const;

    // A scale index shows as its item's title; anything else shows as an empty text.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    // Replaces the menu by a copy of the cached menu for category() and selects the first scale.
    void installScaleMenu();

    bool isItemIndex(int index) const { return index >= 0 && index < m_menu.size(); }

    QString m_category;
    QXScaleMenu m_menu;
    int m_selectedIndex = -1;
};
