// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/scale_pop_up_button_cell.h"

#include "form_blocks/scale_menu_combo.h"
#include "numbers/scale_keys.h"

#include "form_blocks/scale_type_to_find.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <functional>

namespace {

// The cell's editor. A unit picked from its opened list ends the edit at once, as a pop-up
// does; the keys that change the unit while the list is closed (arrows, typing) leave the edit
// open, so that Tab goes on to the next cell and Return ends it.
class QXScaleCellEditor : public QComboBox {
public:
    // The callback is handed the editor itself, so that the delegate can name it when it commits
    // and closes.
    QXScaleCellEditor(QWidget* parent, std::function<void(QWidget* editor)> listClosed)
        : QComboBox(parent), m_listClosed(std::move(listClosed))
    {
    }

    void hidePopup() override
    {
        // Visibility has to be read before the base call, which hides the list. A hidePopup() on a
        // list that is already closed then does not end the edit.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen)
            m_listClosed(this);
    }

private:
    std::function<void(QWidget* editor)> m_listClosed;
};

}  // namespace

QXScalePopUpButtonCell::QXScalePopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent, QXScalePopUpDummyCategory)
{
}

QXScalePopUpButtonCell::QXScalePopUpButtonCell(QObject* parent, const char* categoryKey)
    : QStyledItemDelegate(parent), m_category(QString::fromLatin1(categoryKey))
{
    installScaleMenu();
}

QString QXScalePopUpButtonCell::category() const
{
    return m_category;
}

QString QXScalePopUpButtonCell::scale() const
{
    // With no selection the index is -1, the represented object is invalid and the name comes out
    // empty, so hasMolarScale() is false as well.
    return representedObjectAtIndex(m_selectedIndex).toString();
}

bool QXScalePopUpButtonCell::hasMolarScale() const
{
    return scale().endsWith(QLatin1StringView(QXScalePopUpButtonMolesSuffix));
}

QString QXScalePopUpButtonCell::titleOfSelectedItem() const
{
    return isItemIndex(m_selectedIndex) ? m_menu.at(m_selectedIndex).title : QString();
}

void QXScalePopUpButtonCell::selectItemAtIndex(int index)
{
    // This keeps m_selectedIndex either -1 or within the menu: with five items, both 5 and -3
    // become -1. A separator's index is accepted, and scale() is then empty.
    m_selectedIndex = isItemIndex(index) ? index : -1;
}

QVariant QXScalePopUpButtonCell::representedObjectAtIndex(int index) const
{
    if (!isItemIndex(index) || m_menu.at(index).isSeparator)
        return {};
    return m_menu.at(index).representedObject;
}

QString QXScalePopUpButtonCell::displayText(const QVariant& value, const QLocale&) const
{
    // A failed toInt() returns 0, which is also a real index. The flag keeps an empty cell from
    // showing the title of the first item.
    bool isIndex = false;
    const int index = value.toInt(&isIndex);
    return isIndex && isItemIndex(index) ? m_menu.at(index).title : QString();
}

QWidget* QXScalePopUpButtonCell::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex&) const
{
    // commitData and closeEditor are non-const signals while createEditor() is const, hence the
    // cast. The editor's callback holds this pointer without owning the cell, so the cell must
    // outlive its open editors.
    auto* self = const_cast<QXScalePopUpButtonCell*>(this);
    auto* editor = new QXScaleCellEditor(parent, [self](QWidget* closing) {
        // The commit must come first: the view answers it by calling setModelData(), which reads
        // the combo box, and closeEditor then lets the view dispose of that box.
        Q_EMIT self->commitData(closing);
        Q_EMIT self->closeEditor(closing);
    });
    // Filling from m_menu gives the editor the same indexes that displayText() and setEditorData()
    // check against.
    installScaleMenuInComboBox(*editor, m_menu);
    QXScaleTypeToFind::install(*editor);
    return editor;
}

void QXScalePopUpButtonCell::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* comboBox = qobject_cast<QComboBox*>(editor);
    if (!comboBox)
        return QStyledItemDelegate::setEditorData(editor, index);
    bool isIndex = false;
    const int scaleIndex = index.data(Qt::EditRole).toInt(&isIndex);
    // The freshly filled editor has its first scale selected, so a bad value must reset it to -1.
    // setModelData() writes nothing for -1, and a row without a valid scale is not given the first
    // one just by being opened.
    comboBox->setCurrentIndex(isIndex && isItemIndex(scaleIndex) ? scaleIndex : -1);
}

void QXScalePopUpButtonCell::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    auto* comboBox = qobject_cast<QComboBox*>(editor);
    if (!comboBox)
        return QStyledItemDelegate::setModelData(editor, model, index);
    if (comboBox->currentIndex() >= 0)
        model->setData(index, comboBox->currentIndex(), Qt::EditRole);
}

void QXScalePopUpButtonCell::installScaleMenu()
{
    m_menu = scaleMenuForCategory(category());
    // The index is worked out from the menu just copied, so the order matters. A menu of a
    // separator followed by a scale gives 1, and an empty menu gives -1.
    m_selectedIndex = initialScaleMenuIndex(m_menu);
}
