/*
 * Shows and edits a table cell whose model value is an index into one category's scale menu,
 * separators counted. Drawing turns the index into a title, and the combo box editor is filled
 * from the same menu, so its current index can go back to the model unchanged. Apart from the
 * model, the delegate holds a selected index of its own, from which scale() and
 * titleOfSelectedItem() answer.
 */
#include "numbers/widgets/scale_pop_up_button_cell.h"

#include "numbers/scale_keys.h"
#include "numbers/widgets/scale_menu_combo.h"

#include <QComboBox>

QXScalePopUpButtonCell::QXScalePopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent, QXScalePopUpDummyCategory)
{
}

QXScalePopUpButtonCell::QXScalePopUpButtonCell(QObject* parent, const char* categoryKey)
    : QStyledItemDelegate(parent), m_category(QString::fromLatin1(categoryKey))
{
    // A virtual call made during construction does not reach a subclass's override, so the
    // category arrives as an argument and m_category is set before this.
    installScaleMenu();
}

QString QXScalePopUpButtonCell::category() const
{
    return m_category;
}

QString QXScalePopUpButtonCell::scale() const
{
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
    bool isIndex = false;
    const int index = value.toInt(&isIndex);
    // Without the flag, data that is no number would convert to 0 and show the first item's title.
    return isIndex && isItemIndex(index) ? m_menu.at(index).title : QString();
}

QWidget* QXScalePopUpButtonCell::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex&) const
{
    auto* editor = new QComboBox(parent);
    installScaleMenuInComboBox(*editor, m_menu);
    // A choice ends the edit at once, as a pop-up does.
    connect(editor, &QComboBox::activated, this, [this, editor] {
        // Signals are non-const members and createEditor() is const. The commit has to come before
        // the close, while the editor still holds the choice; activated fires only for the user's
        // choice, so setEditorData() does not end the edit.
        auto* self = const_cast<QXScalePopUpButtonCell*>(this);
        Q_EMIT self->commitData(editor);
        Q_EMIT self->closeEditor(editor);
    });
    return editor;
}

void QXScalePopUpButtonCell::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* comboBox = qobject_cast<QComboBox*>(editor);
    if (!comboBox)
        return QStyledItemDelegate::setEditorData(editor, index);
    bool isIndex = false;
    const int scaleIndex = index.data(Qt::EditRole).toInt(&isIndex);
    comboBox->setCurrentIndex(isIndex && isItemIndex(scaleIndex) ? scaleIndex : -1);
}

void QXScalePopUpButtonCell::setModelData(QWidget* editor, QAbstractItemModel* model,
                                          const QModelIndex& index) const
{
    auto* comboBox = qobject_cast<QComboBox*>(editor);
    if (!comboBox)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // An editor with nothing chosen has index -1, and the model then keeps its old value.
    if (comboBox->currentIndex() >= 0)
        model->setData(index, comboBox->currentIndex(), Qt::EditRole);
}

void QXScalePopUpButtonCell::installScaleMenu()
{
    m_menu = scaleMenuForCategory(category());
    m_selectedIndex = initialScaleMenuIndex(m_menu);
}
