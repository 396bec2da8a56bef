// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>

#include <optional>

// A spin box that writes its figure in the display's number format and reads what the program's
// fields read: with the comma as the mark, "1,5" and "1.5" alike, and arithmetic ("25 + 273,15").
// A text that is no number, or one outside the range, goes back to the figure before it.
class QXDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit QXDecimalSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    // The figure the text without prefix and suffix reads as; none for a text that is no number.
    std::optional<double> figure(const QString& text) const;
};
