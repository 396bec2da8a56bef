#include "periodic/widgets/periodic_table_button_cell.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>

namespace {

QFont systemFontOfSize(double pointSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    return font;
}

}  // namespace

QColor colorFromRgb(const QXRgbColor& color)
{
    return QColor::fromRgbF(float(color.red), float(color.green), float(color.blue), float(color.alpha));
}

QXPeriodicTableButtonCell::QXPeriodicTableButtonCell() : VK_backgroundColor(QColor(Qt::gray)) {}

void QXPeriodicTableButtonCell::setTitle(const QString& numberText, const QString& symbolText)
{
    m_numberText = numberText;
    m_symbolText = symbolText;
}

void QXPeriodicTableButtonCell::activateNormalCellProfile()
{
    m_enabled = true;
    VK_shouldDrawFocus = false;
}

void QXPeriodicTableButtonCell::activateFocusedCellProfile()
{
    m_enabled = true;
    VK_shouldDrawFocus = true;
}

void QXPeriodicTableButtonCell::activateExcludedCellProfile()
{
    m_enabled = false;
    VK_shouldDrawFocus = false;
}

void QXPeriodicTableButtonCell::takeColorFromColorMap(const QXColorScheme* scheme)
{
    const std::optional<QXRgbColor> color = colorForRecordInScheme(m_representedObject, scheme);
    setBackgroundColor(color ? std::optional<QColor>(colorFromRgb(*color)) : std::nullopt);
}

double QXPeriodicTableButtonCell::tintOpacity() const
{
    const double alpha = defaultBackgroundAlphaValue();
    return m_enabled ? alpha : alpha * disabledCellAlphaComponent();
}

QXCellTextAttributes QXPeriodicTableButtonCell::symbolAttributes()
{
    return {systemFontOfSize(QXPeriodicTableSymbolFontSize), QApplication::palette().color(QPalette::ButtonText),
            cellParagraphStyle()};
}

QXCellTextAttributes QXPeriodicTableButtonCell::numberAttributes()
{
    return {systemFontOfSize(QXPeriodicTableNumberFontSize), QColor(0x55, 0x55, 0x55), cellParagraphStyle()};
}

QColor QXPeriodicTableButtonCell::gridLineColor()
{
    return QColor(0x8c, 0x8c, 0x8c);
}

QXCellTitleStyle QXCellTitleStyle::current()
{
    QXCellTitleStyle style{QXPeriodicTableButtonCell::numberAttributes(), QXPeriodicTableButtonCell::symbolAttributes(),
                           0.0, 0.0, QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText)};
    style.numberLineHeight = QFontMetricsF(style.number.font).height();
    style.symbolLineHeight = QFontMetricsF(style.symbol.font).height();
    return style;
}

void QXPeriodicTableButtonCell::drawWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                                              const QXCellTitleStyle& style) const
{
    if (m_transparent)
        return;
    if (m_bordered) {
        painter.save();
        painter.setPen(QPen(gridLineColor(), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.restore();
        drawInteriorWithFrame(painter, frame.adjusted(1.0, 1.0, -1.0, -1.0), highlighted, style);
    } else {
        drawInteriorWithFrame(painter, frame, highlighted, style);
    }
}

void QXPeriodicTableButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                                                      const QXCellTitleStyle& style) const
{
    painter.save();
    painter.fillRect(frame, highlighted ? QColor(0xc8, 0xc8, 0xc8) : QColor(Qt::white));

    // The title: the number over the symbol, the two lines centred together.
    const double top = frame.y() + (frame.height() - style.numberLineHeight - style.symbolLineHeight) / 2.0;
    painter.setFont(style.number.font);
    painter.setPen(m_enabled ? style.number.color : style.disabledText);
    painter.drawText(QRectF(frame.x(), top, frame.width(), style.numberLineHeight),
                     int(style.number.alignment | Qt::AlignVCenter), m_numberText);
    painter.setFont(style.symbol.font);
    painter.setPen(m_enabled ? style.symbol.color : style.disabledText);
    painter.drawText(QRectF(frame.x(), top + style.numberLineHeight, frame.width(), style.symbolLineHeight),
                     int(style.symbol.alignment | Qt::AlignVCenter), m_symbolText);

    const double alpha = tintOpacity();
    if (VK_shouldDrawFocus) {
        QColor black(Qt::black);
        black.setAlphaF(float(alpha));
        painter.setPen(QPen(black, QXPeriodicTableFocusLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(QXPeriodicTableFocusInset, QXPeriodicTableFocusInset,
                                        -QXPeriodicTableFocusInset, -QXPeriodicTableFocusInset));
    }
    if (VK_backgroundColor) {
        QColor tint = *VK_backgroundColor;
        tint.setAlphaF(float(alpha * VK_backgroundColor->alphaF()));
        painter.fillRect(frame, tint);
    }
    painter.restore();
}
