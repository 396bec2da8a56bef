// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/value_minimum.h"
#include "platform/notification_center.h"
#include "platform/widgets/form_state.h"

#include <QLineEdit>
#include <QString>

#include <optional>

// A line edit that accepts an arithmetic expression and shows its value through the shared
// expression formatter. The user's text is committed on Return/Enter and when the field loses
// focus; a refused entry beeps, stays in the field (marked) for correction and keeps the previous
// value; Escape brings back the formatted previous value. Undo after a commit brings back the
// expression as typed. The field redisplays itself when the formatter's precision changes,
// unless the user is in the middle of an edit.
class QXExpressionTextField : public QLineEdit, public platform::KeepsState {
    Q_OBJECT
    // Forms set "text" after construction; the value, not a stored text, decides the display.
    Q_PROPERTY(QString text READ text WRITE setFormText)
    // An optional field starts empty; left empty it reads as 0, which its tool takes as "not given".
    Q_PROPERTY(bool optional READ isOptional WRITE setOptional)

public:
    explicit QXExpressionTextField(QWidget* parent = nullptr);
    ~QXExpressionTextField() override;

    // The value last committed; text still being typed is not read (commitEditing() reads it).
    double doubleValue() const { return m_value; }
    // Stores the value (negative ones too) and shows it formatted.
    void setDoubleValue(double value);
    // The value last committed, formatted.
    QString stringValue() const;
    // Shows that the field holds no value ("—", an answer that could not be worked out);
    // the value reads as not-a-number until the next setDoubleValue().
    void clearValue();
    bool hasValue() const { return m_hasValue; }
    // A whole value shows as the whole number it is ("2", not "2.0000"): for coefficients.
    void setShowsWholeNumbersPlainly(bool plainly);
    void setOptional(bool optional);
    bool isOptional() const { return m_optional; }
    // The value the text on display stands for, read without committing it, beeping or marking
    // the field: for following the typing as it happens. Nothing, with the reason, when the text
    // does not read (yet).
    std::optional<double> valueOfText(QString* reason = nullptr) const;

    // Puts the full value in place of a display that rounds it ("0.95" for "1.0"), so that an
    // edit starts from what the field holds; the field does so itself when it takes the focus,
    // and shows the rounded value again when it loses it unedited. Read-only fields, refused
    // entries and text being typed are left as they are.
    void startEditingFromFullValue();

    // Commits pending user text: true when it was accepted or nothing was pending.
    bool commitEditing();
    // Whether the text on display was refused and not edited since.
    bool isRefused() const { return m_refused; }
    // Why it was refused ("unknown name 'x'", "The value is below the minimum 0."); empty when
    // it was not.
    const QString& refusalReason() const { return m_refusalReason; }

    // A molar-mass field: text that reads as a chemical formula is one ("H2O" is 18.015 g/mol),
    // other text arithmetic; a formula stays on display as typed, its tooltip giving the mass
    // and how it was read.
    void setReadsFormulas(bool reads);
    bool readsFormulas() const { return m_readsFormulas; }
    // The formula the value was read from; empty when it was typed as a number.
    const QString& formula() const { return m_formula; }

    // The least value the field accepts (0 unless set). A value already in the field that the
    // new minimum excludes is marked refused, as if it had been typed; refused text on display is
    // read again, and accepted when the new minimum allows it (a unit changed after a refusal).
    void setMinimum(const QXValueMinimum& minimum);
    const QXValueMinimum& minimum() const { return m_minimum; }

Q_SIGNALS:
    // The field was refused or accepted again, or the reason changed.
    void refusalChanged();

public:
    // The formatter's precision changed: show the value in the new format.
    void updateFormattedValue(const platform::Notification& notification);

    // Wide enough for any value in the current format; the tooltip adds the full value.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // The value, the text on display (typing not yet committed too), its refusal and the
    // minimum, for the form built again.
    std::any keptState() const override;
    void restoreKeptState(const std::any& state) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setFormText(const QString& text);
    // The text the value shows as: "\u2014" without one, whole numbers plainly when asked.
    QString displayedText() const;
    // An optional field holding 0: shown empty, as "not given".
    bool showsNotGiven() const;
    void showValue();
    // Shows the value in place of the committed text, which stays in the undo history.
    void showValueKeepingUndo();
    void replaceTextKeepingUndo(const QString& text);
    void setRefused(bool refused, const QString& reason = {});
    // Marks the value on display refused when the minimum excludes it, and clears such a mark
    // when it no longer does.
    void checkValueAgainstMinimum();
    // Reads text as the field does (arithmetic, or a formula where it reads formulas): the value
    // and, for a formula, the formula and its reading; false with the reason when refused.
    struct Reading {
        double value = 0.0;
        QString formula;
        QString formulaReading;
    };
    bool readText(const QString& text, Reading* reading, QString* reason) const;
    // Takes a reading as the field's value.
    void takeReading(const Reading& reading);

    double m_value = 0.0;
    bool m_hasValue = true;
    bool m_wholeNumbersPlainly = false;
    bool m_optional = false;
    bool m_readsFormulas = false;
    QString m_formula;
    QString m_formulaReading;
    bool m_refused = false;
    bool m_valueRefused = false;  // the refusal concerns the value, not text being typed
    QString m_refusalReason;
    QXValueMinimum m_minimum = QXValueMinimum::zero();
    platform::ScopedObservation m_formatterObservation;
};
