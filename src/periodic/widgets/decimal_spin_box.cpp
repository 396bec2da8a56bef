// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/decimal_spin_box.h"

#include "numbers/expression_evaluator.h"
#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>

#include <cmath>

// Makes a double spin box read and write through the shared expression evaluator and number
// format, and keeps a refused text visible until it changes. Text is judged in read(), which
// yields a figure or a reason; valueFromText(), validate() and refuseText() differ in what they do
// with that answer. Return and loss of focus go through refuseText(), which records reason and
// text with setRefusal(). The tooltip and the painted mark then follow m_refusalReason, so that
// field must change through setRefusal(), which also repaints.
QXDecimalSpinBox::QXDecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // Any other text on display, typed or set, ends the refusal.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        // Both sides are the whole line edit text, prefix and suffix included; a change that ends
        // at the refused text itself keeps the refusal.
        if (text != m_refusedText)
            setRefusal({});
    });
}

QString QXDecimalSpinBox::textFromValue(double value) const
{
    return QXExpressionFormatter::sharedInstance().numberFormat().fixed(value, decimals());
}

double QXDecimalSpinBox::valueFromText(const QString& text) const
{
    const Reading reading = read(text);
    // A refused text yields the figure already held, so interpreting it changes nothing.
    return reading.refusal.isEmpty() ? reading.figure : value();
}

// Invalid is not returned for any text, so the validator blocks no keystroke.
QValidator::State QXDecimalSpinBox::validate(QString& text, int&) const
{
    // Anything else may still become a number as the user types on.
    return read(text).refusal.isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
}

QXDecimalSpinBox::Reading QXDecimalSpinBox::read(const QString& text) const
{
    // With the suffix " K", "25 + 10 K" is cut to "25 + 10" and reads as 35; a text whose suffix
    // was deleted reads the same.
    QString bare = text;
    if (!prefix().isEmpty() && bare.startsWith(prefix()))
        bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    bare = bare.trimmed();
    Reading reading;
    try {
        reading.figure =
            QXExpressionEvaluator::evaluateExpression(bare, QXExpressionFormatter::sharedInstance().numberFormat())
                .doubleValue();
    } catch (const QXException& failure) {
        // The figure stays 0.0 here, so callers must test refusal before they use it.
        reading.refusal = failure.reason();
        return reading;
    }
    // Tested before the range, because NaN compares false with both bounds and would pass as being
    // inside them.
    if (!std::isfinite(reading.figure))
        reading.refusal = tr("The value is not a finite number.");
    else if (reading.figure < minimum() || reading.figure > maximum())
        reading.refusal = tr("The value must be from %1 to %2.")
                              .arg(prefix() + textFromValue(minimum()) + suffix(), prefix() + textFromValue(maximum()) + suffix());
    return reading;
}

bool QXDecimalSpinBox::refuseText()
{
    const QString reason = read(lineEdit()->text()).refusal;
    // Runs for a readable text too: the empty reason then clears an earlier refusal.
    setRefusal(reason, lineEdit()->text());
    if (reason.isEmpty())
        return false;
    platform::beep();
    return true;
}

void QXDecimalSpinBox::setRefusal(const QString& reason, const QString& text)
{
    // Stored before the early return, since a second text may be refused for the same reason and
    // must replace the first.
    m_refusedText = reason.isEmpty() ? QString() : text;
    if (reason == m_refusalReason)
        return;
    m_refusalReason = reason;
    update();
}

bool QXDecimalSpinBox::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !m_refusalReason.isEmpty()) {
        const QString refused = tr("Refused: %1").arg(m_refusalReason);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           toolTip().isEmpty() ? refused : toolTip() + QLatin1Char('\n') + refused, this);
        return true;
    }
    return QDoubleSpinBox::event(event);
}

void QXDecimalSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (refuseText()) {
            // The window has no status line: the reason shows beside the box.
            QToolTip::showText(mapToGlobal(QPoint(0, height())), tr("Refused: %1").arg(m_refusalReason), this);
            event->accept();
            return;
        }
    } else if (event->key() == Qt::Key_Escape && !m_refusalReason.isEmpty()) {
        // Back to the figure the box holds.
        setRefusal({});
        lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
        selectAll();
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void QXDecimalSpinBox::focusOutEvent(QFocusEvent* event)
{
    // A menu of the box's own is no leaving.
    const bool refused = event->reason() != Qt::PopupFocusReason && refuseText();
    // Taken before the base handler runs, which may rewrite the line edit.
    const QString typed = lineEdit()->text();
    QDoubleSpinBox::focusOutEvent(event);
    // The spin box shows its figure again as it loses the focus; a refused text stays on display,
    // marked, for correction, as in a field.
    if (refused) {
        // Slots connected to the line edit must not take the restored text for new input.
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(typed);
    }
}

void QXDecimalSpinBox::paintEvent(QPaintEvent* event)
{
    QDoubleSpinBox::paintEvent(event);
    // Drawn after the base class, so that the mark lies on top of the box.
    if (!m_refusalReason.isEmpty())
        platform::drawRefusalMark(*this);
}
