/*
 * Keeps a number behind a line edit and turns typed text into it through the shared expression
 * formatter. Typing stays pending while isModified() is set; commitEditing() then either stores
 * the parsed value and shows it reformatted, or leaves the text in place and marks the field
 * refused. Reading the value commits pending typing first, while a formatter notification rewrites
 * only text that is neither pending nor refused.
 */
#include "numbers/widgets/expression_text_field.h"

#include "numbers/expression_formatter.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace {

const QColor refusedFrameColor(210, 40, 40);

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
    // textEdited comes from the user's edits only, not from setText(), so a refusal lasts until
    // the text is really changed.
    connect(this, &QLineEdit::textEdited, this, [this] { setRefused(false); });
}

QXExpressionTextField::~QXExpressionTextField() = default;

double QXExpressionTextField::doubleValue()
{
    // When the typing is refused here, m_value is untouched and the caller gets the last accepted
    // number.
    if (isModified())
        commitEditing();
    return m_value;
}

void QXExpressionTextField::setDoubleValue(double value)
{
    m_value = value;
    setRefused(false);
    showValue();
}

QString QXExpressionTextField::stringValue()
{
    return QXExpressionFormatter::sharedInstance().stringForObjectValue(doubleValue());
}

bool QXExpressionTextField::commitEditing()
{
    // A refused text no longer counts as modified, so a repeated call without an edit ends here:
    // it beeps again and still reports failure, without parsing.
    if (!isModified()) {
        if (m_refused)
            platform::beep();
        return !m_refused;
    }
    double value = 0.0;
    if (!QXExpressionFormatter::sharedInstance().getObjectValueForStringRangeError(text(), &value,
                                                                                nullptr)) {
        // The text stays for correction; it counts as handled until the user edits it again.
        setModified(false);
        setRefused(true);
        platform::beep();
        return false;
    }
    setDoubleValue(value);
    return true;
}

void QXExpressionTextField::updateFormattedValue(const platform::Notification&)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    if (!isModified() && !m_refused)
        showValue();
    update();
}

void QXExpressionTextField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (isModified() || m_refused)) {
        setRefused(false);
        showValue();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void QXExpressionTextField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!m_refused)
        return;
    QPainter painter(this);
    painter.setPen(QPen(refusedFrameColor, 2));
    // The pen is 2 wide and centred on the outline, so an inset of 1 keeps the whole frame inside
    // the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QXExpressionTextField::setFormText(const QString&)
{
    showValue();
}

void QXExpressionTextField::showValue()
{
    // setText() also clears the modified flag, which is what settles the field after a commit or
    // an Escape.
    setText(QXExpressionFormatter::sharedInstance().stringForObjectValue(m_value));
}

void QXExpressionTextField::setRefused(bool refused)
{
    if (m_refused == refused)
        return;
    m_refused = refused;
    update();
}
