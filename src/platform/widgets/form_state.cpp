// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/form_state.h"

#include "platform/main_thread.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QToolBox>

#include <map>

namespace platform {

namespace {

// Takes a snapshot of a form's named widgets and puts it back into another form whose widgets bear
// the same names. The constructor has stateOf() turn each kept widget into a std::any, empty where
// there is nothing to keep. restoreInto() looks the widgets up by name and passes the any to
// restore(), which for Qt's classes acts only when both the widget's class and the stored type
// fit. The two functions therefore have to agree on the type kept for a class; a line edit needs
// this struct because two values are kept for it.
struct LineEditState {
    QString text;
    bool modified = false;
};

// The first matching class decides. KeepsState is asked before Qt's classes so that a widget of
// ours derived from, say, QLineEdit gives its own state rather than the plain text. A type changed
// here must be changed in restore() too, or the value is passed over there.
std::any stateOf(const QWidget& widget)
{
    if (const auto* own = dynamic_cast<const KeepsState*>(&widget))
        return own->keptState();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return LineEditState{edit->text(), edit->isModified()};
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentIndex();
    // A plain push button has no checked state, so it yields an empty any, which restore() leaves
    // alone.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->isCheckable() ? std::any(button->isChecked()) : std::any();
    // A label showing a pixmap keeps nothing: its text is empty, and setting that later would
    // clear the picture.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->pixmap().isNull() ? std::any(label->text()) : std::any();
    if (const auto* spinBox = qobject_cast<const QSpinBox*>(&widget))
        return spinBox->value();
    if (const auto* spinBox = qobject_cast<const QDoubleSpinBox*>(&widget))
        return spinBox->value();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&widget))
        return slider->value();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&widget))
        return edit->toPlainText();
    if (const auto* edit = qobject_cast<const QTextEdit*>(&widget))
        return edit->toHtml();
    if (const auto* table = qobject_cast<const QTableView*>(&widget))
        return table->horizontalHeader()->saveState();
    if (const auto* toolBox = qobject_cast<const QToolBox*>(&widget))
        return toolBox->currentIndex();
    return {};
}

void restore(QWidget& widget, const std::any& state)
{
    if (!state.has_value())
        return;
    if (auto* own = dynamic_cast<KeepsState*>(&widget)) {
        own->restoreKeptState(state);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && state.type() == typeid(LineEditState)) {
        const auto& kept = std::any_cast<const LineEditState&>(state);
        // The order matters: setText() resets the modified flag, so the kept flag has to be set
        // after it.
        edit->setText(kept.text);
        edit->setModified(kept.modified);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && state.type() == typeid(int)) {
        combo->setCurrentIndex(std::any_cast<int>(state));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && state.type() == typeid(bool)) {
        button->setChecked(std::any_cast<bool>(state));
    } else if (auto* label = qobject_cast<QLabel*>(&widget); label && state.type() == typeid(QString)) {
        if (label->text() != std::any_cast<const QString&>(state))
            label->setText(std::any_cast<const QString&>(state));
    } else if (auto* spinBox = qobject_cast<QSpinBox*>(&widget); spinBox && state.type() == typeid(int)) {
        spinBox->setValue(std::any_cast<int>(state));
    } else if (auto* doubleSpinBox = qobject_cast<QDoubleSpinBox*>(&widget); doubleSpinBox && state.type() == typeid(double)) {
        doubleSpinBox->setValue(std::any_cast<double>(state));
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(&widget); slider && state.type() == typeid(int)) {
        slider->setValue(std::any_cast<int>(state));
    } else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(&widget); plainEdit && state.type() == typeid(QString)) {
        plainEdit->setPlainText(std::any_cast<const QString&>(state));
    } else if (auto* richEdit = qobject_cast<QTextEdit*>(&widget); richEdit && state.type() == typeid(QString)) {
        richEdit->setHtml(std::any_cast<const QString&>(state));
    } else if (auto* table = qobject_cast<QTableView*>(&widget); table && state.type() == typeid(QByteArray)) {
        // The header tells of the sort order it shows; the list behind it keeps its own.
        const QSignalBlocker headerBlocker(table->horizontalHeader());
        table->horizontalHeader()->restoreState(std::any_cast<const QByteArray&>(state));
    } else if (auto* toolBox = qobject_cast<QToolBox*>(&widget); toolBox && state.type() == typeid(int)) {
        toolBox->setCurrentIndex(std::any_cast<int>(state));
    }
}

}  // namespace

// WA_Resized tells whether the form was given an explicit size; without one, restoreInto() leaves
// the size to the new form.
FormState::FormState(const QWidget& form)
    : m_size(form.size()), m_resized(form.testAttribute(Qt::WA_Resized))
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        // Unnamed widgets cannot be found again; those Qt names "qt_…" are parts of its own
        // controls (a scroll area's bars, a pop-up's list), which their control rebuilds.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        m_widgets.push_back({widget->objectName(), widget->testAttribute(Qt::WA_Disabled), stateOf(*widget)});
    }
}

void FormState::restoreInto(QWidget& form) const
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    std::multimap<QString, QWidget*> byName;
    for (QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            byName.emplace(widget->objectName(), widget);
    // Widgets of one name (none in a well-made form) are matched in the order they were kept.
    std::map<QString, int> taken;
    // The n-th kept widget of a name goes to the n-th widget of that name, as the multimap holds
    // equal keys in the order of insertion. With two kept as "a" and one left in the form, the
    // second finds taken = 1 and distance 1, so first reaches last and it is passed over. The
    // std::min stops the iterator from running past the range.
    for (const Widget& kept : m_widgets) {
        auto [first, last] = byName.equal_range(kept.name);
        std::advance(first, std::min<std::ptrdiff_t>(taken[kept.name]++, std::distance(first, last)));
        if (first == last)
            continue;
        QWidget& widget = *first->second;
        // Blocks the signals of this object alone, not those of its children, which is why
        // restore() blocks a table's header separately.
        const QSignalBlocker blocker(&widget);
        widget.setEnabled(!kept.disabled);
        restore(widget, kept.state);
    }
    if (m_resized)
        form.resize(m_size);
}

}  // namespace platform
