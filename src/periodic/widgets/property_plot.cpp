// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/property_plot.h"

#include "numbers/expression_formatter.h"
#include "periodic/widgets/periodic_table_button_cell.h"
#include "periodic/widgets/periodic_table_picture.h"
#include "platform/main_thread.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

namespace {

// A boundary is drawn half an element past an entry: 10 gives a line at 10.5, between elements 10
// and 11.
constexpr int kLastPeriodEnds[] = {2, 10, 18, 36, 54, 86};  // the noble gases close periods 1 to 6
// Measured in the widget's own coordinates from a point's centre; a distance of exactly 6 still
// counts as a hit.
constexpr double kHitRadius = 6.0;
// A worksheet's plot: taller than the window's, for a page; with room around it in an image.
constexpr QSizeF kWorksheetPlotSize(960.0, 520.0);
constexpr double kWorksheetPadding = 12.0;

}  // namespace

QXPropertyPlot::QXPropertyPlot(QWidget* parent) : QWidget(parent)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    setMouseTracking(true);
    setAccessibleName(tr("Plot of the property against atomic number"));
}

// Turns the records into the points that painting, hit testing and tool tips share. The map is
// kept as a pointer and read again by those later calls, so it must stay valid until another map
// or null replaces it. Null leaves no points, and only the background is painted.
void QXPropertyPlot::setPropertyMap(const QXPropertyMap* map, const QVariantList& records,
                                    const QXElementPropertiesTable& properties, const QXTemperatureScale& scale)
{
    m_map = map;
    m_scale = scale;
    m_points.clear();
    std::optional<QXValueRange> range;
    if (map) {
        range = propertyRange(*map, records, properties);
        for (const QVariant& entry : records) {
            const QVariantMap record = entry.toMap();
            const int number = record.value(QStringLiteral("elementNumber")).toInt();
            std::optional<double> value = map->value(record, properties.propertiesOfElement(number));
            if (value && map->isTemperature)
                value = scale.fromKelvin(*value);
            // An element without a figure still gets a point, with an empty value, because xOf
            // takes the length of the axis from the number of points.
            m_points.push_back({number,
                                QStringLiteral("%1 (%2)").arg(record.value(QStringLiteral("elementName")).toString(),
                                                              record.value(QStringLiteral("elementSymbol")).toString()),
                                value, propertyFigureIsEstimate(*map, number)});
        }
    }
    // The range is converted like the points, so both are in the displayed scale: in Celsius a low
    // of 14 K becomes -259.15. Without a range, 0 to 1 stands in.
    m_dataLow = range ? (map->isTemperature ? scale.fromKelvin(range->low) : range->low) : 0.0;
    m_dataHigh = range ? (map->isTemperature ? scale.fromKelvin(range->high) : range->high) : 1.0;
    // The axis runs from one round figure to another around the figures.
    m_ticks = roundAxisTicks(m_dataLow, m_dataHigh);
    m_low = m_ticks.low;
    m_high = m_ticks.high;
    update();
}

// Leaves margins in units of the font's line height for the axis texts: six lines left, one above,
// one right and two and a half below. With 16-pixel lines, a 600 by 300 size gives an area 488 by
// 244 starting at (96, 16).
QRectF QXPropertyPlot::plotArea(const QSizeF& size) const
{
    const double line = fontMetrics().height();
    return QRectF(6.0 * line, line, size.width() - 7.0 * line, size.height() - 3.5 * line);
}

// Puts element 1 on the left edge and the last on the right, which relies on the records being
// numbered from 1 without gaps. With 118 points and a width of 468, a step is 4 wide, so element
// 10 sits 36 from the left. The minimum of 2 keeps the divisor from being zero.
double QXPropertyPlot::xOf(double atomicNumber, const QRectF& area) const
{
    const double count = std::max<double>(double(m_points.size()), 2.0);
    return area.left() + (atomicNumber - 1.0) / (count - 1.0) * area.width();
}

double QXPropertyPlot::yOf(double value, const QRectF& area) const
{
    // Discovery years of 0 (antiquity) sit at the low end, as in the map.
    const double t = std::clamp((value - m_low) / (m_high - m_low), 0.0, 1.0);
    // Painter coordinates grow downwards, so the height is taken off the bottom: on an axis from 0
    // to 4000 and 200 high, 1000 lies 50 above it.
    return area.bottom() - t * area.height();
}

double QXPropertyPlot::boundaryAfter(int atomicNumber) const
{
    return xOf(atomicNumber + 0.5, plotArea(size()));
}

std::optional<QPointF> QXPropertyPlot::pointOfElement(int atomicNumber) const
{
    for (const Point& point : m_points)
        if (point.number == atomicNumber && point.value)
            return QPointF(xOf(point.number, plotArea(size())), yOf(*point.value, plotArea(size())));
    return std::nullopt;
}

// Returns the number of the nearest point within the hit radius, or 0 when there is none. The
// limit shrinks with each hit: points 5 and then 3 away yield the second, and equal distances
// yield the later one.
int QXPropertyPlot::elementAt(const QPointF& position) const
{
    const QRectF area = plotArea(size());
    int best = 0;
    double bestDistance = kHitRadius;
    for (const Point& point : m_points) {
        if (!point.value)
            continue;
        const double distance =
            std::hypot(position.x() - xOf(point.number, area), position.y() - yOf(*point.value, area));
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = point.number;
        }
    }
    return best;
}

QString QXPropertyPlot::toolTipAt(const QPointF& position) const
{
    const int number = elementAt(position);
    for (const Point& point : m_points) {
        if (point.number != number || !point.value || !m_map)
            continue;
        // Points hold the displayed scale, so a temperature goes back to kelvin before it is
        // formatted together with the scale.
        const double kelvin = m_map->isTemperature ? m_scale.toKelvin(*point.value) : *point.value;
        return tr("%1, %2: %3")
            .arg(point.label, QString::number(point.number),
                 propertyValueText(*m_map, kelvin, point.estimate, m_scale, true, QXExpressionFormatter::sharedInstance().numberFormat()));
    }
    return {};
}

bool QXPropertyPlot::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(QPointF(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void QXPropertyPlot::mouseReleaseEvent(QMouseEvent* event)
{
    const int number = event->button() == Qt::LeftButton ? elementAt(event->position()) : 0;
    // The base handler still runs after the signal, so a directly connected slot must not delete
    // the plot.
    if (number > 0)
        Q_EMIT elementChosen(number);
    QWidget::mouseReleaseEvent(event);
}

void QXPropertyPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPlot(painter, palette(), size());
}

QStringList QXPropertyPlot::axisTickTexts() const
{
    QStringList texts;
    for (const double value : m_ticks.values)
        texts.append(m_ticks.text(value, QXExpressionFormatter::sharedInstance().numberFormat()));
    return texts;
}

// The paint function captures this widget, so the plot must outlive the picture, and it draws
// whatever map and points are set when it runs.
QXWorksheetPicture QXPropertyPlot::worksheetPicture(const QString& title) const
{
    const double titleHeight = worksheetTitleHeight(font());
    QXWorksheetPicture picture;
    picture.title = title;
    picture.dpi = logicalDpiY();
    picture.size = kWorksheetPlotSize + QSizeF(2.0 * kWorksheetPadding, 2.0 * kWorksheetPadding + titleHeight);
    picture.paint = [this, title, titleHeight](QPainter& painter) {
        painter.save();
        painter.translate(kWorksheetPadding, kWorksheetPadding);
        paintWorksheetTitle(painter, font(), title, kWorksheetPlotSize.width());
        painter.translate(0.0, titleHeight);
        paintPlot(painter, worksheetPalette(), kWorksheetPlotSize);
        painter.restore();
    };
    return picture;
}

void QXPropertyPlot::paintPlot(QPainter& painter, const QPalette& palette, const QSizeF& size) const
{
    painter.save();
    // plotArea measures with the widget's font, so the painter must use the same one for the texts
    // to fit their margins, also on a worksheet.
    painter.setFont(font());
    painter.fillRect(QRectF(QPointF(0, 0), size), palette.color(QPalette::Base));
    if (m_map && !m_points.empty())
        paintFigures(painter, palette, plotArea(size));
    painter.restore();
}

// Needs a map, which paintPlot checks first.
void QXPropertyPlot::paintFigures(QPainter& painter, const QPalette& palette, const QRectF& area) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const auto xAt = [&](double atomicNumber) { return xOf(atomicNumber, area); };
    const auto yAt = [&](double value) { return yOf(value, area); };
    const QColor text = palette.color(QPalette::Text);
    QColor faint = text;
    faint.setAlphaF(0.35f);

    // The periods' boundaries.
    painter.setPen(QPen(faint, 1.0, Qt::DashLine));
    for (int end : kLastPeriodEnds)
        painter.drawLine(QPointF(xAt(end + 0.5), area.top()), QPointF(xAt(end + 0.5), area.bottom()));

    // The axes and their figures: round values on the vertical axis, every tenth element on the other.
    painter.setPen(QPen(text, 1.0));
    // The curve is drawn later with this brush still set; any other would fill the shape it
    // encloses.
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    const double line = fontMetrics().height();
    const QXNumberFormat format = QXExpressionFormatter::sharedInstance().numberFormat();
    for (const double value : m_ticks.values) {
        const double y = yAt(value);
        painter.drawLine(QPointF(area.left() - 4.0, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0.0, y - line / 2.0, area.left() - 8.0, line), Qt::AlignRight | Qt::AlignVCenter,
                         m_ticks.text(value, format));
    }
    for (int number = 10; number <= int(m_points.size()); number += 10) {
        const double x = xAt(number);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4.0));
        painter.drawText(QRectF(x - 20.0, area.bottom() + 4.0, 40.0, line), Qt::AlignCenter, QString::number(number));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + 4.0 + line, area.width(), line), Qt::AlignCenter,
                     tr("atomic number"));
    painter.save();
    painter.translate(line * 0.8, area.center().y());
    // Turned a quarter anticlockwise about the axis's middle, the title reads upwards, so its
    // rectangle is as wide as the area is high.
    painter.rotate(-90.0);
    painter.drawText(QRectF(-area.height() / 2.0, -line / 2.0, area.height(), line), Qt::AlignCenter,
                     propertyTitleWithUnitText(*m_map, m_scale));
    painter.restore();

    // The figures: joined where neighbours both have one, each point in its colour in the table.
    QPainterPath path;
    // A missing figure breaks the curve: with values for 1, 2 and 4 but not 3, a line joins 1 to 2
    // and a new stretch starts at 4.
    bool joined = false;
    for (const Point& point : m_points) {
        if (!point.value) {
            joined = false;
            continue;
        }
        const QPointF at(xAt(point.number), yAt(*point.value));
        joined ? path.lineTo(at) : path.moveTo(at);
        joined = true;
    }
    painter.setPen(QPen(faint, 1.2));
    painter.drawPath(path);
    painter.setPen(QPen(text, 0.8));
    // Colours span the figures' own range, not the rounded axis, so the lowest figure gets the
    // gradient's low end even when the axis starts below it.
    const QXValueRange figures{m_dataLow, m_dataHigh};
    for (const Point& point : m_points) {
        if (!point.value)
            continue;
        painter.setBrush(colorFromRgb(gradientColorForValue(*point.value, figures)));
        painter.drawEllipse(QPointF(xAt(point.number), yAt(*point.value)), 3.5, 3.5);
    }
}
