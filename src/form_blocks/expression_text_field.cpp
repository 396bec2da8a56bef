// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_blocks/expression_text_field.h"

#include "formulas/molar_mass_entry.h"

#include "numbers/expression_evaluator.h"
#include "numbers/expression_formatter.h"
#include "numbers/qx_exception.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The shortest text that reads back as the value, in whichever notation is shorter.
QString fullValue(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QXExpressionFormatter::sharedInstance().numberFormat().written(
        QString::fromLatin1(buffer, result.ptr - buffer));
}

// The formatter refuses what the evaluator cannot read without a word: the evaluator's reason.
QString refusalOf(const QString& text)
{
    try {
        QXExpressionEvaluator::evaluateExpression(text, QXExpressionFormatter::sharedInstance().numberFormat());
    } catch (const QXException& failure) {
        return failure.reason();
    }
    return {};
}

}  // namespace

QXExpressionTextField::QXExpressionTextField(QWidget* parent)
    : QLineEdit(parent),
      m_formatterObservation(QString::fromLatin1(QXExpressionFormatterUpdatedNotificationName), this,
                             [this](const platform::Notification& notification) {
                                 updateFormattedValue(notification);
                             })
{
    setDoubleValue(0.0);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // Opening a menu of the menu bar takes the focus only for a moment: committing then
        // would replace the text and with it the typing that Edit > Undo is about to undo.
        if (isModified() && !QApplication::activePopupWidget())
            commitEditing();
    });
    connect(this, &QLineEdit::textEdited, this, [this] { setRefused(false); });
}

QXExpressionTextField::~QXExpressionTextField() = default;


bool QXExpressionTextField::readText(const QString& text, Reading* reading, QString* reason) const
{
    if (m_optional && text.trimmed().isEmpty()) {
        if (reading)
            *reading = {};
        return true;
    }
    const QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    const auto arithmetic = [&](const QString& typed, double* value, QString* error) {
        if (formatter.getObjectValueForStringRangeError(typed, value, error, m_minimum))
            return true;
        if (error->isEmpty())
            *error = refusalOf(typed);
        return false;
    };
    Reading read;
    QString error;
    bool accepted = false;
    if (m_readsFormulas) {
        const QXMolarMassEntry entry =
            QXMolarMassEntry::read(text, arithmetic, QXExpressionFormatter::sharedInstance().numberFormat());
        accepted = entry.molarMass.has_value();
        if (accepted)
            read = {*entry.molarMass, entry.formula, entry.reading};
        else
            error = entry.failure;
        // A formula's mass meets the minimum too; the arithmetic checks its own.
        if (accepted && !entry.formula.isEmpty() && m_minimum.excludes(read.value)) {
            accepted = false;
            error = m_minimum.refusal(QXExpressionFormatter::sharedInstance().numberFormat());
        }
    } else {
        accepted = arithmetic(text, &read.value, &error);
    }
    if (!accepted) {
        if (reason)
            *reason = error;
        return false;
    }
    if (reading)
        *reading = read;
    return true;
}

void QXExpressionTextField::takeReading(const Reading& reading)
{
    m_value = reading.value;
    m_formula = reading.formula;
    m_formulaReading = reading.formulaReading;
}

void QXExpressionTextField::setReadsFormulas(bool reads)
{
    m_readsFormulas = reads;
}

void QXExpressionTextField::setDoubleValue(double value)
{
    m_formula.clear();
    m_value = value;
    m_hasValue = true;
    setRefused(false);
    showValue();
}

void QXExpressionTextField::clearValue()
{
    m_formula.clear();
    m_value = std::numeric_limits<double>::quiet_NaN();
    m_hasValue = false;
    setRefused(false);
    showValue();
}

void QXExpressionTextField::setShowsWholeNumbersPlainly(bool plainly)
{
    m_wholeNumbersPlainly = plainly;
    if (!isModified() && !m_refused)
        showValue();
}

void QXExpressionTextField::setOptional(bool optional)
{
    m_optional = optional;
    checkValueAgainstMinimum();
    if (!isModified() && !m_refused)
        showValue();
}

std::optional<double> QXExpressionTextField::valueOfText(QString* reason) const
{
    if (!isModified()) {
        if (m_refused) {
            if (reason)
                *reason = m_refusalReason;
            return std::nullopt;
        }
        return m_value;
    }
    Reading reading;
    if (readText(text(), &reading, reason))
        return reading.value;
    return std::nullopt;
}

QString QXExpressionTextField::stringValue() const
{
    return QXExpressionFormatter::sharedInstance().stringForObjectValue(doubleValue());
}

bool QXExpressionTextField::commitEditing()
{
    if (!isModified()) {
        if (m_refused)
            platform::beep();
        return !m_refused;
    }
    Reading reading;
    QString error;
    if (!readText(text(), &reading, &error)) {
        // The text stays for correction; it counts as handled until the user edits it again.
        setModified(false);
        setRefused(true, error);
        platform::beep();
        return false;
    }
    takeReading(reading);
    setRefused(false);
    showValueKeepingUndo();
    return true;
}

void QXExpressionTextField::setMinimum(const QXValueMinimum& minimum)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    m_minimum = minimum;
    checkValueAgainstMinimum();
}

void QXExpressionTextField::checkValueAgainstMinimum()
{
    if (isModified())
        return;  // being typed: checked when it is committed
    if (m_refused && !m_valueRefused) {
        // Refused text on display: it is read again, and taken when the new minimum allows it.
        Reading reading;
        QString error;
        if (readText(text(), &reading, &error)) {
            takeReading(reading);
            m_hasValue = true;
            setRefused(false);
            showValueKeepingUndo();
        } else {
            setRefused(true, error);
        }
        return;
    }
    if (m_minimum.excludes(m_value) && !showsNotGiven()) {
        setRefused(true, m_minimum.refusal(QXExpressionFormatter::sharedInstance().numberFormat()));
        m_valueRefused = true;
    } else {
        setRefused(false);
    }
}

void QXExpressionTextField::updateFormattedValue(const platform::Notification&)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!isModified() && !m_refused)
        showValue();
    updateGeometry();
    update();
}

QSize QXExpressionTextField::minimumSizeHint() const
{
    // The widest value shown in fixed notation: a sign and fifteen digits before the point;
    // anything larger, or below 0.1, switches to the shorter scientific form.
    const int places = QXExpressionFormatter::sharedInstance().decimalPlaces();
    const QString widest = QStringLiteral("-999999999999999.") + QString(places, QLatin1Char('9'));
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    const int textWidth = fontMetrics().horizontalAdvance(widest) + margins.left() + margins.right() + 8;
    const QSize base = QLineEdit::minimumSizeHint();
    const QSize needed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, base.height()), this);
    return QSize(std::max(base.width(), needed.width()), base.height());
}

QSize QXExpressionTextField::sizeHint() const
{
    return QLineEdit::sizeHint().expandedTo(minimumSizeHint());
}

bool QXExpressionTextField::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // A refused entry says why instead of showing a value the text on display is not.
        const QString value = m_refused ? tr("Refused: %1").arg(m_refusalReason)
                              : m_hasValue && !m_formula.isEmpty() ? m_formulaReading
                              : m_hasValue ? tr("Full value: %1").arg(fullValue(m_value))
                                           : tr("No value: the answer could not be worked out from the entries.");
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           toolTip().isEmpty() ? value : toolTip() + QLatin1Char('\n') + value, this);
        return true;
    }
    return QLineEdit::event(event);
}

void QXExpressionTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (isModified() || m_refused)) {
        setRefused(false);
        showValue();
        // The previous value may itself be below a minimum set since.
        checkValueAgainstMinimum();
        if (hasFocus())
            startEditingFromFullValue();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void QXExpressionTextField::focusInEvent(QFocusEvent* event)
{
    startEditingFromFullValue();
    QLineEdit::focusInEvent(event);
}

void QXExpressionTextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Left without an edit: the rounded display again (an edit was committed on the way out).
    if (!isReadOnly() && !isModified() && !m_refused && !QApplication::activePopupWidget())
        showValueKeepingUndo();
}

void QXExpressionTextField::startEditingFromFullValue()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (isReadOnly() || isModified() || m_refused || !m_hasValue || !std::isfinite(m_value) || !m_formula.isEmpty()
        || showsNotGiven())
        return;
    // Only a display that rounds the value away is replaced: "0.0" stays for 0, "1.0" becomes
    // "0.95" when 0.95 is held.
    double shownValue = 0.0;
    if (QXExpressionFormatter::sharedInstance().getObjectValueForStringRangeError(text(), &shownValue, nullptr,
                                                                                QXValueMinimum::none()) &&
        shownValue == m_value)
        return;
    replaceTextKeepingUndo(fullValue(m_value));
}

void QXExpressionTextField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_refused)
        platform::drawRefusalMark(*this);
}

namespace {

struct KeptField {
    double value = 0.0;
    bool hasValue = true;
    QString text;
    bool modified = false;
    bool refused = false;
    bool valueRefused = false;
    QString refusalReason;
    QXValueMinimum minimum;
};

}  // namespace

std::any QXExpressionTextField::keptState() const
{
    return KeptField{m_value, m_hasValue, text(), isModified(), m_refused, m_valueRefused, m_refusalReason, m_minimum};
}

void QXExpressionTextField::restoreKeptState(const std::any& state)
{
    const auto* kept = std::any_cast<KeptField>(&state);
    if (!kept)
        return;
    m_value = kept->value;
    m_hasValue = kept->hasValue;
    m_minimum = kept->minimum;
    setText(kept->text);
    setModified(kept->modified);
    m_refused = kept->refused;
    m_valueRefused = kept->valueRefused;
    m_refusalReason = kept->refusalReason;
    update();
}

void QXExpressionTextField::setFormText(const QString&)
{
    showValue();
}

bool QXExpressionTextField::showsNotGiven() const
{
    return m_optional && m_hasValue && m_value == 0 && m_formula.isEmpty();
}

QString QXExpressionTextField::displayedText() const
{
    if (!m_hasValue)
        return QStringLiteral("\u2014");
    if (!m_formula.isEmpty())
        return m_formula;
    if (showsNotGiven())
        return {};
    if (m_wholeNumbersPlainly && std::isfinite(m_value) && m_value == std::trunc(m_value) && std::fabs(m_value) < 1e15)
        return QString::number(qint64(m_value));
    return QXExpressionFormatter::sharedInstance().stringForObjectValue(m_value);
}

void QXExpressionTextField::showValue()
{
    setText(displayedText());
}

void QXExpressionTextField::showValueKeepingUndo()
{
    replaceTextKeepingUndo(displayedText());
}

void QXExpressionTextField::replaceTextKeepingUndo(const QString& formatted)
{
    if (formatted != text()) {
        // Replaced as an edit, so that Undo brings back the expression the user typed. The edit
        // is the field's own: listeners hear of the new text, not of a user edit.
        {
            const QSignalBlocker blocker(this);
            selectAll();
            insert(formatted);
        }
        Q_EMIT textChanged(text());
    }
    setModified(false);
}

void QXExpressionTextField::setRefused(bool refused, const QString& reason)
{
    const QString newReason = refused ? reason : QString();
    m_valueRefused = false;
    if (m_refused == refused && m_refusalReason == newReason)
        return;
    m_refusalReason = newReason;
    m_refused = refused;
    Q_EMIT refusalChanged();
    update();
}
