// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/expression_text_field_cell.h"

#include "form_blocks/expression_text_field.h"
#include "numbers/expression_formatter.h"
#include "platform/main_thread.h"

#include <QKeyEvent>

#include <memory>

// Formats, edits and repaints numeric table cells. Painting a cell and creating its editor both
// record the view in m_views, and a notification observed from construction on schedules a repaint
// of the views recorded there. An edit passes through createEditor, setEditorData and
// setModelData, where commitEditing() on the field decides whether the model is written.
// eventFilter asks the same question earlier, when Return or Enter is pressed, so that a refusal
// can stop the editor from closing.
QXExpressionTextFieldCell::QXExpressionTextFieldCell(QObject* parent)
    : QStyledItemDelegate(parent),
      m_formatterObservation(QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName), this,
                             [this](const platform::Notification& notification) {
                                 updateFormattedValue(notification);
                             })
{
}

QXExpressionTextFieldCell::~QXExpressionTextFieldCell() = default;

QString QXExpressionTextFieldCell::displayText(const QVariant& value, const QLocale& locale) const
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Text such as "12" converts to a double as well, so the type check is what sends stored
    // strings to the base delegate instead of reformatting their digits.
    if (isNumber && value.typeId() != QMetaType::QString)
        return QXExpressionFormatter::sharedInstance().stringForObjectValue(number);
    return QStyledItemDelegate::displayText(value, locale);
}

void QXExpressionTextFieldCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    rememberView(option.widget);
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* QXExpressionTextFieldCell::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    rememberView(option.widget);
    auto* editor = new QXExpressionTextField(parent);
    editor->setFrame(false);
    editor->setReadsFormulas(m_readsFormulas);
    // Both lambdas share this flag because destroyed is emitted from the QObject destructor, when
    // the editor is no longer a QXExpressionTextField and can't be asked isRefused().
    auto refused = std::make_shared<bool>(false);
    connect(editor, &QXExpressionTextField::refusalChanged, this, [this, editor, refused] {
        *refused = editor->isRefused();
        Q_EMIT editorRefusalChanged(*refused ? editor->refusalReason() : QString());
    });
    // An editor that closes while its entry stands refused sends an empty reason, so that a
    // listener can drop the message; after an accepted entry nothing more is sent.
    connect(editor, &QObject::destroyed, this, [this, refused] {
        if (*refused)
            Q_EMIT editorRefusalChanged(QString());
    });
    return editor;
}

void QXExpressionTextFieldCell::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* field = qobject_cast<QXExpressionTextField*>(editor);
    if (!field)
        return QStyledItemDelegate::setEditorData(editor, index);
    field->setDoubleValue(index.data(Qt::EditRole).toDouble());
    // The edit starts from the value held, not from its rounded display.
    field->startEditingFromFullValue();
}

void QXExpressionTextFieldCell::setModelData(QWidget* editor, QAbstractItemModel* model,
                                             const QModelIndex& index) const
{
    auto* field = qobject_cast<QXExpressionTextField*>(editor);
    if (!field)
        return QStyledItemDelegate::setModelData(editor, model, index);
    // A refused entry leaves the model's value as it was.
    if (field->commitEditing())
        model->setData(index, field->doubleValue(), Qt::EditRole);
}

void QXExpressionTextFieldCell::updateFormattedValue(const platform::Notification&)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // A QPointer becomes null when its view is destroyed. Removing those entries first is what
    // lets the loop dereference each one without a test.
    m_views.removeAll(nullptr);
    for (const auto& view : std::as_const(m_views))
        view->viewport()->update();
}

bool QXExpressionTextFieldCell::eventFilter(QObject* object, QEvent* event)
{
    // Return on a refused entry keeps the editor open for correction.
    auto* field = qobject_cast<QXExpressionTextField*>(object);
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // An accepted Return falls through to the base filter, which commits the data and closes
        // the editor, so setModelData() calls commitEditing() once more on the same entry.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !field->commitEditing())
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void QXExpressionTextFieldCell::rememberView(const QWidget* widget) const
{
    // The view's viewport may be handed in as well as the view itself.
    auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(widget));
    if (!view && widget)
        view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    // Painting comes here again and again, so contains() keeps the list to one entry per view. A
    // null widget, or one that is neither a view nor a direct child of one, adds nothing.
    if (view && !m_views.contains(view))
        m_views.append(view);
}
