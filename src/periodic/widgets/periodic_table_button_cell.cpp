#include "periodic/widgets/periodic_table_button_cell.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>

QFont systemFontOfSize(double pointSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    return font;
}

QStaticText preparedStaticText(const QString& text, const QFont& font)
{
    QStaticText staticText(text);
    staticText.setTextFormat(Qt::PlainText);
    staticText.prepare(QTransform(), font);
    return staticText;
}

QColor colorFromRgb(const QXRgbColor& color)
{
    return QColor::fromRgbF(float(color.red), float(color.green), float(color.blue), float(color.alpha));
}

QXPeriodicTableButtonCell::QXPeriodicTableButtonCell() : VK_backgroundColor(QColor(Qt::gray)) {}

void QXPeriodicTableButtonCell::setTitle(const QString& numberText, const QString& symbolText)
{
    m_numberText = numberText;
    m_symbolText = symbolText;
    m_titleCache.valid = false;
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
        // The square border: a one-point line on the frame's edges, shared with the neighbours.
        painter.fillRect(frame, gridLineColor());
        drawInteriorWithFrame(painter, frame.adjusted(1.0, 1.0, -1.0, -1.0), highlighted, style);
    } else {
        drawInteriorWithFrame(painter, frame, highlighted, style);
    }
}

namespace {

// below with over laid on top at opacity alpha, as one opaque colour.
QColor composited(const QColor& below, const QColor& over, double alpha)
{
    const auto mix = [alpha](float b, float o) { return float(b * (1.0 - alpha) + o * alpha); };
    return QColor::fromRgbF(mix(below.redF(), over.redF()), mix(below.greenF(), over.greenF()),
                            mix(below.blueF(), over.blueF()));
}

}  // namespace

void QXPeriodicTableButtonCell::prepareTitle(const QXCellTitleStyle& style) const
{
    if (m_titleCache.valid && m_titleCache.numberFont == style.number.font && m_titleCache.symbolFont == style.symbol.font)
        return;
    m_titleCache = {true, style.number.font, style.symbol.font, preparedStaticText(m_numberText, style.number.font),
                    preparedStaticText(m_symbolText, style.symbol.font)};
}

void QXPeriodicTableButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                                                      const QXCellTitleStyle& style) const
{
    // The tint lies over everything drawn inside the cell at its opacity; each colour is
    // composited with it here, so the cell paints opaque colours only.
    const double alpha = tintOpacity();
    const QColor tint = VK_backgroundColor.value_or(QColor());
    const double tintAlpha = VK_backgroundColor ? alpha * tint.alphaF() : 0.0;
    const auto tinted = [&](const QColor& below) { return tintAlpha > 0.0 ? composited(below, tint, tintAlpha) : below; };

    const QColor ground = highlighted ? QColor(0xc8, 0xc8, 0xc8) : QColor(Qt::white);
    painter.fillRect(frame, tinted(ground));

    // The title: the number over the symbol, the two lines centred together.
    prepareTitle(style);
    const double top = frame.y() + (frame.height() - style.numberLineHeight - style.symbolLineHeight) / 2.0;
    const double centre = frame.center().x();
    painter.setPen(tinted(m_enabled ? style.number.color : style.disabledText));
    painter.setFont(style.number.font);
    painter.drawStaticText(QPointF(centre - m_titleCache.number.size().width() / 2.0,
                                   top + (style.numberLineHeight - m_titleCache.number.size().height()) / 2.0),
                           m_titleCache.number);
    painter.setPen(tinted(m_enabled ? style.symbol.color : style.disabledText));
    painter.setFont(style.symbol.font);
    painter.drawStaticText(QPointF(centre - m_titleCache.symbol.size().width() / 2.0,
                                   top + style.numberLineHeight +
                                       (style.symbolLineHeight - m_titleCache.symbol.size().height()) / 2.0),
                           m_titleCache.symbol);

    if (VK_shouldDrawFocus) {
        // A line of QXPeriodicTableFocusLineWidth centred on the frame inset by QXPeriodicTableFocusInset.
        const double outer = QXPeriodicTableFocusInset - QXPeriodicTableFocusLineWidth / 2.0;
        const double width = QXPeriodicTableFocusLineWidth;
        const QRectF band = frame.adjusted(outer, outer, -outer, -outer);
        const QColor line = tinted(composited(ground, Qt::black, alpha));
        painter.fillRect(QRectF(band.left(), band.top(), band.width(), width), line);
        painter.fillRect(QRectF(band.left(), band.bottom() - width, band.width(), width), line);
        painter.fillRect(QRectF(band.left(), band.top() + width, width, band.height() - 2 * width), line);
        painter.fillRect(QRectF(band.right() - width, band.top() + width, width, band.height() - 2 * width), line);
    }
}
