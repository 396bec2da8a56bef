// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/gradient_legend.h"

#include "numbers/expression_formatter.h"
#include "periodic/axis_ticks.h"
#include "periodic/widgets/periodic_table_button_cell.h"
#include "platform/main_thread.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// Works out and paints the legend of a property map from the map, an optional value range and a
// temperature scale, which setPropertyMap() replaces together. ticks() turns them into positions
// and texts, and the accessible description, tickTexts() and the painting take their figures from
// there. The widget's own painting and that on other devices share paintLegend(), whose vertical
// steps must add up to the height in sizeHint().
constexpr int kMargin = 6;
constexpr int kBarHeight = 22;
constexpr double kEndRoom = 0.12;  // of the bar's width, kept clear of a round figure beside each end

}  // namespace

QXGradientLegend::QXGradientLegend(QWidget* parent) : QWidget(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void QXGradientLegend::setPropertyMap(const QXPropertyMap* map, const std::optional<QXValueRange>& range,
                                      const QXTemperatureScale& scale)
{
    // Just the pointer is kept, so the map must live until another one, or null, is set.
    m_map = map;
    m_range = range;
    m_scale = scale;
    const QStringList figures = tickTexts();
    setAccessibleDescription(m_map && !figures.isEmpty()
                                 ? tr("%1: %2").arg(titleText(), QStringList{figures.first(), figures.last()}.join(tr(" to ")))
                                 : titleText());
    updateGeometry();
    update();
}

QString QXGradientLegend::titleText() const
{
    return m_map ? propertyTitleWithUnitText(*m_map, m_scale) : QString();
}

QList<QXGradientLegend::Tick> QXGradientLegend::ticks() const
{
    QList<Tick> ticks;
    // Without a range there are no figures, and paintLegend() draws the bar as an empty frame.
    if (!m_map || !m_range)
        return ticks;
    // The ends as the cells write them; between them the round figures of the scale shown, each
    // far enough from an end to be read apart from it.
    const auto shown = [this](double value) { return m_map->isTemperature ? m_scale.fromKelvin(value) : value; };
    // Round values are sought in the scale shown, since a round number of kelvins need not be
    // round there: 300 K is 26.85 °C.
    const double low = shown(m_range->low), high = shown(m_range->high);
    const QXNumberFormat format = QXExpressionFormatter::sharedInstance().numberFormat();
    ticks.append({0.0, propertyValueText(*m_map, m_range->low, false, m_scale, false, format)});
    // Equal ends leave the single tick at 0.0 and keep the division below from dividing by zero.
    if (high > low) {
        const QXAxisTicks round = roundAxisTicks(low, high);
        for (const double value : round.values) {
            // On a bar from 0 to 100, a round 10 lies at 0.10 and is dropped for the end's figure,
            // while 20 at 0.20 is kept.
            const double position = (value - low) / (high - low);
            if (position >= kEndRoom && position <= 1.0 - kEndRoom)
                ticks.append({position, round.text(value, format)});
        }
        ticks.append({1.0, propertyValueText(*m_map, m_range->high, false, m_scale, false, format)});
    }
    return ticks;
}

QStringList QXGradientLegend::tickTexts() const
{
    QStringList texts;
    for (const Tick& tick : ticks())
        texts.append(tick.text);
    return texts;
}

QSize QXGradientLegend::sizeHint() const
{
    const int line = fontMetrics().height();
    // The terms follow paintLegend() from top to bottom: title, bar, figures, swatch row. With a
    // line height of 16 they give 98; a change to a gap there must be made here too.
    return {250, kMargin + line + 4 + kBarHeight + 2 + line + 10 + line + kMargin};
}

QSize QXGradientLegend::minimumSizeHint() const
{
    return {160, sizeHint().height()};
}

void QXGradientLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLegend(painter, rect(), palette().color(QPalette::WindowText));
}

void QXGradientLegend::paintLegend(QPainter& painter, const QRect& area, const QColor& text) const
{
    if (!m_map)
        return;
    // The painter may belong to a caller, so its origin, font and pen are put back at the end.
    painter.save();
    painter.translate(area.topLeft());
    // Another device's painter brings its own font, but the widths below are measured in the
    // widget's.
    painter.setFont(font());
    const int width = area.width();
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    painter.setPen(text);

    int y = kMargin;
    painter.drawText(QRect(kMargin, y, width - 2 * kMargin, line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(titleText(), Qt::ElideRight, width - 2 * kMargin));
    y += line + 4;

    // The bar: the gradient sampled finely, framed; half a tick label's width in from each side.
    const QList<Tick> ticks = this->ticks();
    // Figures are centred on their ticks, so the end ones reach past the bar by half their width.
    // If the wider is 60, the inset is 60 / 2 + 2 = 32, and an area 250 wide keeps a bar of 186.
    const int inset = std::max(kMargin, ticks.isEmpty() ? 0 : (std::max(metrics.horizontalAdvance(ticks.first().text),
                                                                        metrics.horizontalAdvance(ticks.last().text)) / 2 + 2));
    const QRect bar(inset, y, std::max(10, width - 2 * inset), kBarHeight);
    if (m_range) {
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        // Qt blends linearly between stops, so 21 of them, 0.05 apart, follow a gradient that is
        // not linear itself.
        for (int i = 0; i <= 20; ++i)
            gradient.setColorAt(i / 20.0, colorFromRgb(gradientColor(i / 20.0)));
        painter.fillRect(bar, gradient);
    }
    painter.setPen(QPen(text, 1.0));
    // A one-pixel outline falls one pixel beyond the right and bottom of its rectangle; the
    // adjustment keeps it on the bar.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    y += kBarHeight + 2;
    for (const Tick& tick : ticks) {
        // The factor is the width less one, so that position 1.0 lands on the bar's last pixel and
        // not beside it.
        const int x = bar.left() + int(std::lround((bar.width() - 1) * tick.position));
        painter.drawLine(x, bar.bottom(), x, bar.bottom() + 2);
        const int w = metrics.horizontalAdvance(tick.text);
        painter.drawText(QRect(x - w / 2 - 1, y, w + 2, line), Qt::AlignCenter, tick.text);
    }
    y += line + 10;

    // The swatch of the elements without a figure.
    const QRect swatch(kMargin, y + (line - 14) / 2, 28, 14);
    painter.fillRect(swatch, colorFromRgb(noDataColor()));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(swatch.right() + 8, y, width - swatch.right() - 8 - kMargin, line),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("no data"));
    painter.restore();
}
