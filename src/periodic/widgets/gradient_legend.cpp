// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/gradient_legend.h"

#include "periodic/widgets/periodic_table_button_cell.h"
#include "platform/main_thread.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kMargin = 6;
constexpr int kBarHeight = 22;
constexpr int kTicks = 5;

}  // namespace

QXGradientLegend::QXGradientLegend(QWidget* parent) : QWidget(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void QXGradientLegend::setPropertyMap(const QXPropertyMap* map, const std::optional<QXValueRange>& range,
                                      const QXTemperatureScale& scale)
{
    m_map = map;
    m_range = range;
    m_scale = scale;
    setAccessibleDescription(m_map ? tr("%1: %2").arg(titleText(), tickTexts().join(tr(" to "))) : QString());
    updateGeometry();
    update();
}

QString QXGradientLegend::titleText() const
{
    return m_map ? propertyTitleWithUnitText(*m_map, m_scale) : QString();
}

QStringList QXGradientLegend::tickTexts() const
{
    QStringList texts;
    if (!m_map || !m_range)
        return texts;
    for (int i = 0; i < kTicks; ++i) {
        const double value = m_range->low + (m_range->high - m_range->low) * i / (kTicks - 1);
        texts.append(propertyValueText(*m_map, value, false, m_scale, false));
    }
    return texts;
}

QSize QXGradientLegend::sizeHint() const
{
    const int line = fontMetrics().height();
    return {250, kMargin + line + 4 + kBarHeight + 2 + line + 10 + line + kMargin};
}

QSize QXGradientLegend::minimumSizeHint() const
{
    return {160, sizeHint().height()};
}

void QXGradientLegend::paintEvent(QPaintEvent*)
{
    if (!m_map)
        return;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(text);

    int y = kMargin;
    painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, line), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(titleText(), Qt::ElideRight, width() - 2 * kMargin));
    y += line + 4;

    // The bar: the gradient sampled finely, framed; half a tick label's width in from each side.
    const QStringList ticks = tickTexts();
    const int inset = std::max(kMargin, ticks.isEmpty() ? 0 : (std::max(metrics.horizontalAdvance(ticks.first()),
                                                                        metrics.horizontalAdvance(ticks.last())) / 2 + 2));
    const QRect bar(inset, y, std::max(10, width() - 2 * inset), kBarHeight);
    if (m_range) {
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        for (int i = 0; i <= 20; ++i)
            gradient.setColorAt(i / 20.0, colorFromRgb(gradientColor(i / 20.0)));
        painter.fillRect(bar, gradient);
    }
    painter.setPen(QPen(text, 1.0));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    y += kBarHeight + 2;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const int x = bar.left() + int(bar.width() * double(i) / double(ticks.size() - 1));
        painter.drawLine(x, bar.bottom(), x, bar.bottom() + 2);
        const int w = metrics.horizontalAdvance(ticks[i]);
        painter.drawText(QRect(x - w / 2 - 1, y, w + 2, line), Qt::AlignCenter, ticks[i]);
    }
    y += line + 10;

    // The swatch of the elements without a figure.
    const QRect swatch(kMargin, y + (line - 14) / 2, 28, 14);
    painter.fillRect(swatch, colorFromRgb(noDataColor()));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(swatch.right() + 8, y, width() - swatch.right() - 8 - kMargin, line),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("no data"));
}
