// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include <any>
#include <vector>

class QWidget;

namespace platform {

// Implemented by widgets of ours whose state is more than Qt's own widgets show (an expression
// field's value, its refusal, its minimum): what keepFormState() keeps of them.
class KeepsState {
public:
    virtual ~KeepsState() = default;
    virtual std::any keptState() const = 0;
    // Takes back what keptState() gave, without telling anyone: the form's owner is set up for
    // the state it is handed.
    virtual void restoreKeptState(const std::any& state) = 0;
};

// What the user typed and chose in a form, by the object names of its widgets: texts of line
// edits and labels (answers and verdicts included), the chosen item of each pop-up, the open page
// of each tool box, checked buttons, which widgets are disabled, the columns of tables, and the
// form's own size; our own widgets keep what KeepsState gives. A form built again from the same file and handed it looks
// as the kept one did.
class FormState {
public:
    FormState() = default;
    explicit FormState(const QWidget& form);

    // Restores what was kept into form's widgets of the same names, with their signals blocked;
    // a widget the form no longer has is passed over.
    void restoreInto(QWidget& form) const;

private:
    struct Widget {
        QString name;
        bool disabled = false;
        std::any state;
    };
    std::vector<Widget> m_widgets;
    QSize m_size;
    bool m_resized = false;
};

}  // namespace platform
