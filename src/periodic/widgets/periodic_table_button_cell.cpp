// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/widgets/periodic_table_button_cell.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>

#include "periodic/color_science.h"

// Draws one cell of the periodic table grid, mixing tint and ground into one colour before
// painting instead of laying a translucent tint over the cell. The cell's flags and tint meet in
// tintOpacity() and interiorColor(); the title's colours and the focus frame are then chosen
// against that result. QXCellTitleStyle holds the fonts, line heights and palette colours, so one
// style can serve many cells. Each cell caches its laid-out title: setters that change a text drop
// the cache, and prepareTitle() must run before the texts are drawn.
QFont systemFontOfSize(double pointSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(pointSize);
    return font;
}

QStaticText preparedStaticText(const QString& text, const QFont& font)
{
    QStaticText staticText(text);
    // The default format would guess, and could take a text with angle brackets for markup.
    staticText.setTextFormat(Qt::PlainText);
    // Laid out ahead for an untransformed painter in this font; drawing in another font makes Qt
    // lay the text out again.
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
    // Dropped because the cache is checked by fonts alone and would go on showing the old title.
    m_titleCache.reset();
}

void QXPeriodicTableButtonCell::setValueText(const QString& valueText)
{
    // Setting the same figure again keeps the finished layout.
    if (valueText == m_valueText)
        return;
    m_valueText = valueText;
    m_titleCache.reset();
}

void QXPeriodicTableButtonCell::activateNormalCellProfile()
{
    // Each profile sets both flags, so a cell can go from one profile to another in any order with
    // nothing left over.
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
    // Being disabled cuts the tint to a quarter and switches the title to the disabled text
    // colour.
    m_enabled = false;
    VK_shouldDrawFocus = false;
}

void QXPeriodicTableButtonCell::takeColorFromColorMap(const QXColorScheme* scheme)
{
    // Reads the record as it is now: set the represented object first, and call this again after
    // changing it. Where the scheme gives no colour, the tint is emptied and the bare ground
    // shows.
    const std::optional<QXRgbColor> color = colorForRecordInScheme(m_representedObject, scheme);
    setBackgroundColor(color ? std::optional<QColor>(colorFromRgb(*color)) : std::nullopt);
}

double QXPeriodicTableButtonCell::tintOpacity() const
{
    // A normal cell gets 0.7 and a disabled one 0.7 * 0.25 = 0.175; with an opaque tint these are
    // 1.0 and 0.25.
    const double alpha = m_opaqueTint ? 1.0 : defaultBackgroundAlphaValue();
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

QXCellTitleStyle QXCellTitleStyle::current(const QPalette& palette)
{
    // The three heights start at zero and are measured below, once the fonts are in place.
    QXCellTitleStyle style{QXPeriodicTableButtonCell::numberAttributes(),
                           QXPeriodicTableButtonCell::symbolAttributes(),
                           {systemFontOfSize(QXPeriodicTableValueFontSize), palette.color(QPalette::Text),
                            QXPeriodicTableButtonCell::cellParagraphStyle()},
                           0.0,
                           0.0,
                           0.0,
                           palette.color(QPalette::Disabled, QPalette::ButtonText),
                           palette.color(QPalette::Base)};
    // symbolAttributes() takes the application's button text colour, but the symbol stands on this
    // palette's base colour, whose matching foreground is Text.
    style.symbol.color = palette.color(QPalette::Text);
    style.numberLineHeight = QFontMetricsF(style.number.font).height();
    style.symbolLineHeight = QFontMetricsF(style.symbol.font).height();
    style.valueLineHeight = QFontMetricsF(style.value.font).height();
    return style;
}

QXCellTitleStyle QXCellTitleStyle::current()
{
    return current(QApplication::palette());
}

void QXPeriodicTableButtonCell::drawWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                                              const QXCellTitleStyle& style) const
{
    // Leaves the whole frame untouched, border included.
    if (m_transparent)
        return;
    if (m_bordered) {
        // The square border: a one-point line on the frame's edges, shared with the neighbours.
        painter.fillRect(frame, gridLineColor());
        // The fill above covers the whole frame and the interior then covers all but its rim: a
        // frame of 40 by 40 keeps an interior of 38 by 38.
        drawInteriorWithFrame(painter, frame.adjusted(1.0, 1.0, -1.0, -1.0), highlighted, style);
    } else {
        drawInteriorWithFrame(painter, frame, highlighted, style);
    }
}

namespace {

QXRgbColor rgbOf(const QColor& color)
{
    // The colour's own alpha is dropped here; where it counts, the caller must work it into the
    // opacity it passes to composited().
    return {color.redF(), color.greenF(), color.blueF(), 1.0};
}

QColor composited(const QColor& below, const QColor& over, double alpha)
{
    return colorFromRgb(compositedColor(rgbOf(below), rgbOf(over), alpha));
}

// The wished colour where it reads on ground, else black or white.
QColor readableOn(const QColor& ground, const QColor& wish)
{
    return colorFromRgb(readableTextColor(rgbOf(ground), rgbOf(wish)));
}

}  // namespace

QColor QXPeriodicTableButtonCell::interiorColor(const QXCellTitleStyle& style, bool highlighted) const
{
    // A pressed cell darkens (on a light ground) or lightens (on a dark one) by a fifth.
    const QColor ground = highlighted ? composited(style.ground, style.ground.lightnessF() > 0.5 ? Qt::black : Qt::white, 0.2)
                                      : style.ground;
    if (!VK_backgroundColor)
        return ground;
    // The tint's own alpha scales the cell's opacity: a half-transparent tint on a normal cell
    // covers 0.7 * 0.5 = 0.35 of the ground.
    return composited(ground, *VK_backgroundColor, tintOpacity() * VK_backgroundColor->alphaF());
}

QColor QXPeriodicTableButtonCell::numberColor(const QXCellTitleStyle& style, bool highlighted) const
{
    // The disabled colour is used as the palette gives it, with no adjustment for contrast, so
    // that an excluded cell stays faint.
    return m_enabled ? readableOn(interiorColor(style, highlighted), style.number.color) : style.disabledText;
}

QColor QXPeriodicTableButtonCell::symbolColor(const QXCellTitleStyle& style, bool highlighted) const
{
    return m_enabled ? readableOn(interiorColor(style, highlighted), style.symbol.color) : style.disabledText;
}

void QXPeriodicTableButtonCell::prepareTitle(const QXCellTitleStyle& style) const
{
    // Fonts are the whole key: a change of text resets the cache in its setter, and colours are
    // not part of the layout, since the pen is set at each drawing.
    if (m_titleCache && m_titleCache->numberFont == style.number.font && m_titleCache->symbolFont == style.symbol.font &&
        m_titleCache->valueFont == style.value.font)
        return;
    m_titleCache = TitleCache{style.number.font,
                              style.symbol.font,
                              style.value.font,
                              preparedStaticText(m_numberText, style.number.font),
                              preparedStaticText(m_symbolText, style.symbol.font),
                              preparedStaticText(m_valueText, style.value.font)};
}

void QXPeriodicTableButtonCell::drawInteriorWithFrame(QPainter& painter, const QRectF& frame, bool highlighted,
                                                      const QXCellTitleStyle& style) const
{
    // The tint lies over everything drawn inside the cell at its opacity; each colour is
    // composited with it here, so the cell paints opaque colours only. The title's colours are
    // chosen against the tinted ground, so that they read on every tint and palette.
    const QColor interior = interiorColor(style, highlighted);
    painter.fillRect(frame, interior);

    // The title: the number over the symbol (over the value), the lines centred together.
    prepareTitle(style);
    const bool hasValue = !m_valueText.isEmpty();
    // Zero without a figure, so that number and symbol alone are centred in the cell.
    const double valueHeight = hasValue ? style.valueLineHeight : 0.0;
    // In a frame 50 high with lines of 14, 17 and 12, the title starts (50 - 43) / 2 = 3.5 below
    // the top; without the value it starts at 9.5.
    const double top = frame.y() + (frame.height() - style.numberLineHeight - style.symbolLineHeight - valueHeight) / 2.0;
    const double centre = frame.center().x();
    const auto drawLine = [&](const QStaticText& text, const QFont& font, const QColor& color, double lineTop,
                              double lineHeight) {
        // Pen and font are not restored afterwards, so a caller that needs its own must set them
        // again.
        painter.setPen(color);
        painter.setFont(font);
        // Centres the text in its line by its laid-out height, which may differ from the line
        // height taken from the font's metrics.
        painter.drawStaticText(QPointF(centre - text.size().width() / 2.0, lineTop + (lineHeight - text.size().height()) / 2.0),
                               text);
    };
    drawLine(m_titleCache->number, style.number.font, numberColor(style, highlighted), top, style.numberLineHeight);
    drawLine(m_titleCache->symbol, style.symbol.font, symbolColor(style, highlighted), top + style.numberLineHeight,
             style.symbolLineHeight);
    if (hasValue)
        drawLine(m_titleCache->value, style.value.font, symbolColor(style, highlighted),
                 top + style.numberLineHeight + style.symbolLineHeight, style.valueLineHeight);

    if (VK_shouldDrawFocus) {
        // A line of QXPeriodicTableFocusLineWidth centred on the frame inset by QXPeriodicTableFocusInset,
        // in the title's colour at the tint's opacity: a search hit's frame shows on every ground.
        const double outer = QXPeriodicTableFocusInset - QXPeriodicTableFocusLineWidth / 2.0;
        const double width = QXPeriodicTableFocusLineWidth;
        const QRectF band = frame.adjusted(outer, outer, -outer, -outer);
        // Uses the default 0.7 and not tintOpacity(), so the frame is equally strong on disabled
        // cells and on opaque tints.
        const QColor line = composited(interior, readableOn(interior, Qt::black), defaultBackgroundAlphaValue());
        painter.fillRect(QRectF(band.left(), band.top(), band.width(), width), line);
        painter.fillRect(QRectF(band.left(), band.bottom() - width, band.width(), width), line);
        // The side strips run between the top and bottom ones, so the corners are painted once: a
        // band 38 high has sides of 38 - 2 * 4 = 30.
        painter.fillRect(QRectF(band.left(), band.top() + width, width, band.height() - 2 * width), line);
        painter.fillRect(QRectF(band.right() - width, band.top() + width, width, band.height() - 2 * width), line);
    }
}
