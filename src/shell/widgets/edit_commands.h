// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// The Edit menu's commands ("undo:", "redo:", "cut:", "copy:", "copyWithHeadings:", "paste:",
// "selectAll:") acting on the focused text field or text view, or on a focused widget that
// offers them itself (an invokable canPerformEditCommand(QString) and a slot per command, as
// entry tables have; text fields have no Copy with Headings), and enabled only while they can
// act there: Undo when the field has something to undo, Cut and Copy with a selection, Paste
// into an editable field with text on the clipboard, and so on.
class QXEditCommands : public QObject {
    Q_OBJECT
public:
    explicit QXEditCommands(QObject* parent = nullptr);

    static const QStringList& actionNames();
    static bool isEditAction(const QString& actionName);
    // Whether the command can act on the focused widget now.
    static bool canPerform(const QString& actionName);
    static void perform(const QString& actionName);

    // Keeps the enabled state of these actions current as focus, text, selection and the
    // clipboard change.
    void track(const QList<QAction*>& actions);

private:
    void followFocus(QWidget* now);
    void refresh();

    QList<QPointer<QAction>> m_actions;
    QList<QMetaObject::Connection> m_focusConnections;
};
