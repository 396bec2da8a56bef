// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>
#include <QString>

// A spin box that writes its figure in the display's number format and reads what the program's
// fields read: with the comma as the mark, "1,5" and "1.5" alike, and arithmetic ("25 + 273,15").
// A text that is no number, or one outside the range, is refused as a field refuses it: the alert
// sounds, the text stays on display marked for correction, the figure stays as it was, and the
// tooltip (at once on Return) says why; Escape brings the figure back.
class QXDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit QXDecimalSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

    // Why the text on display was refused; empty when it was not, or has been edited since.
    const QString& refusalReason() const { return m_refusalReason; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Reading {
        double figure = 0.0;
        QString refusal;  // empty when the text reads as a figure within the range
    };
    // What the text, without prefix and suffix, reads as.
    Reading read(const QString& text) const;
    // Refuses the text on display, with the alert, when it does not read; false when it reads.
    bool refuseText();
    void setRefusal(const QString& reason, const QString& text = {});

    QString m_refusalReason;
    QString m_refusedText;  // the text refused, while it is on display
};
