// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/edit_commands.h"

#include "platform/main_thread.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

const char* const ActionProperty = "action";

// A widget other than a text widget takes the commands it says it can perform: it has an
// invokable canPerformEditCommand(QString) and a slot of each command's name (copy() ...).
const char* const EditCommandCheck = "canPerformEditCommand(QString)";

// The lookup goes by the exact signature, so the method must be a slot or Q_INVOKABLE and take one
// QString; a missing method gives -1. A null widget offers nothing.
bool offersEditCommands(const QWidget* widget)
{
    return widget && widget->metaObject()->indexOfMethod(EditCommandCheck) >= 0;
}

// The widget a command acts on: the focused text widget, an editable combo box's field, or a
// focused widget that offers the commands itself (an entry table).
QWidget* editTarget()
{
    QWidget* focus = QApplication::focusWidget();
    // Asked first, so a widget with its own commands is never treated as a plain text widget, even
    // if it derives from one.
    if (offersEditCommands(focus))
        return focus;
    // lineEdit() is null for a combo box that can't be edited, which leaves the commands without a
    // target.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus)
        || qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    return nullptr;
}

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The clipboard can announce text and still hold an empty string, and Paste would then do
    // nothing.
    return data && data->hasText() && !data->text().isEmpty();
}

// What the commands can do in one kind of text widget.
struct TextAbilities {
    // abilitiesOf() fills these fields by position with bare booleans, so a field moved or
    // inserted here changes the meaning of its braces without a compile error.
    bool editable;
    bool undo;
    bool redo;
    bool selection;
    bool hasText;
};

TextAbilities abilitiesOf(QWidget* target)
{
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // A field that masks its input reports no selection, which turns off Cut and Copy there;
        // Paste and Select All don't depend on it.
        const bool plain = line->echoMode() == QLineEdit::Normal;
        return {!line->isReadOnly(), line->isUndoAvailable(), line->isRedoAvailable(),
                plain && line->hasSelectedText(), !line->text().isEmpty()};
    }
    if (auto* text = qobject_cast<QTextEdit*>(target))
        return {!text->isReadOnly(), text->document()->isUndoAvailable(), text->document()->isRedoAvailable(),
                text->textCursor().hasSelection(), !text->document()->isEmpty()};
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        return {!plain->isReadOnly(), plain->document()->isUndoAvailable(), plain->document()->isRedoAvailable(),
                plain->textCursor().hasSelection(), !plain->document()->isEmpty()};
    return {false, false, false, false, false};
}

}  // namespace

QXEditCommands::QXEditCommands(QObject* parent) : QObject(parent)
{
    // followFocus() ignores the widget it is handed and asks editTarget() again, so that tracking
    // and performing agree on the target.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &QXEditCommands::refresh);
}

const QStringList& QXEditCommands::actionNames()
{
    // The trailing colon is part of each name: perform() drops exactly one character to get the
    // slot's name.
    static const QStringList names{QStringLiteral("undo:"), QStringLiteral("redo:"), QStringLiteral("cut:"),
                                   QStringLiteral("copy:"), QStringLiteral("copyWithHeadings:"), QStringLiteral("paste:"),
                                   QStringLiteral("selectAll:")};
    return names;
}

bool QXEditCommands::isEditAction(const QString& actionName)
{
    return actionNames().contains(actionName);
}

bool QXEditCommands::canPerform(const QString& actionName)
{
    QWidget* target = editTarget();
    if (!target || !target->isEnabled())
        return false;
    if (offersEditCommands(target)) {
        // Stays false if the call can't be made. The direct connection runs the check at once, so
        // the answer is there when the next line returns it.
        bool can = false;
        QMetaObject::invokeMethod(target, "canPerformEditCommand", Qt::DirectConnection, Q_RETURN_ARG(bool, can),
                                  Q_ARG(QString, actionName));
        return can;
    }
    const TextAbilities can = abilitiesOf(target);
    if (actionName == QLatin1String("undo:"))
        return can.editable && can.undo;
    if (actionName == QLatin1String("redo:"))
        return can.editable && can.redo;
    if (actionName == QLatin1String("cut:"))
        return can.editable && can.selection;
    if (actionName == QLatin1String("copy:"))
        return can.selection;
    if (actionName == QLatin1String("paste:"))
        return can.editable && clipboardHasText();
    if (actionName == QLatin1String("selectAll:"))
        return can.hasText;
    // Names not handled above end here, among them "copyWithHeadings:", which a text widget can't
    // do and only a widget offering its own commands may accept.
    return false;
}

void QXEditCommands::perform(const QString& actionName)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    QWidget* target = editTarget();
    // Checked again because this is a public entry that can be called without going through an
    // enabled action.
    if (!target || !canPerform(actionName))
        return;
    // Every text widget has a slot of the command's name: undo(), cut(), selectAll() ...
    const QByteArray slot = actionName.chopped(1).toLatin1();
    // For "copy:" this invokes copy() on the target. A name without such a slot can't get here for
    // a text widget, as canPerform() has refused it.
    QMetaObject::invokeMethod(target, slot.constData());
}

void QXEditCommands::track(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (isEditAction(action->property(ActionProperty).toString()))
            m_actions.append(action);
    }
    // Opening a menu checks again, so that what it shows is current.
    for (QAction* action : actions) {
        // The menus of all the actions passed in are connected, not just those of edit actions.
        // Several actions usually share one menu, and the unique connection keeps that to one
        // refresh per opening; it works only with a member function as the slot, not with a
        // lambda.
        for (QObject* container : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(container))
                connect(menu, &QMenu::aboutToShow, this, &QXEditCommands::refresh, Qt::UniqueConnection);
        }
    }
    // Sets the first enabled states now instead of waiting for the next focus change.
    followFocus(QApplication::focusWidget());
}

void QXEditCommands::followFocus(QWidget*)
{
    // Drops the signals of the previous target, or each focus change would add another set. If
    // that widget is already destroyed its connections are gone and disconnecting does nothing.
    for (const QMetaObject::Connection& connection : std::as_const(m_focusConnections))
        disconnect(connection);
    m_focusConnections.clear();

    QWidget* target = editTarget();
    const auto watch = [this](const auto* sender, auto signal) {
        m_focusConnections.append(connect(sender, signal, this, &QXEditCommands::refresh));
    };
    // Only views that offer the commands get this far, since editTarget() returns null for other
    // views.
    if (auto* view = qobject_cast<QAbstractItemView*>(target); view && view->model()) {
        // A view that offers the commands itself can act on its rows and its selection.
        watch(view->model(), &QAbstractItemModel::rowsInserted);
        watch(view->model(), &QAbstractItemModel::rowsRemoved);
        watch(view->model(), &QAbstractItemModel::modelReset);
        if (view->selectionModel())
            watch(view->selectionModel(), &QItemSelectionModel::selectionChanged);
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // QLineEdit has no signals for undo and redo becoming available; their state changes along
        // with the text, so textChanged stands in for them.
        watch(line, &QLineEdit::textChanged);
        watch(line, &QLineEdit::selectionChanged);
    } else if (auto* text = qobject_cast<QTextEdit*>(target)) {
        watch(text, &QTextEdit::textChanged);
        watch(text, &QTextEdit::selectionChanged);
        watch(text, &QTextEdit::undoAvailable);
        watch(text, &QTextEdit::redoAvailable);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        watch(plain, &QPlainTextEdit::textChanged);
        watch(plain, &QPlainTextEdit::selectionChanged);
        watch(plain, &QPlainTextEdit::undoAvailable);
        watch(plain, &QPlainTextEdit::redoAvailable);
    }
    // Runs with no target as well, which disables every tracked action.
    refresh();
}

void QXEditCommands::refresh()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // An action deleted elsewhere leaves a null QPointer here; these must go before the loop
    // dereferences the rest.
    m_actions.removeAll(nullptr);
    for (const QPointer<QAction>& action : std::as_const(m_actions))
        action->setEnabled(canPerform(action->property(ActionProperty).toString()));
}
