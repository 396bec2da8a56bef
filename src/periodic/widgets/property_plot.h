// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/axis_ticks.h"
#include "periodic/element_properties.h"
#include "periodic/property_maps.h"
#include "periodic/temperature_scale.h"
#include "periodic/widgets/periodic_table_export.h"

#include <QPainter>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <optional>
#include <vector>

// One property of the elements plotted against atomic number: a point per element with a figure
// (joined where neighbours both have one), the periods' boundaries as dashed lines, axes with the
// unit. Hovering names the element and its figure; a click chooses it.
class QXPropertyPlot : public QWidget {
    Q_OBJECT
public:
    explicit QXPropertyPlot(QWidget* parent = nullptr);

    // The map's figures of the records' elements; no map empties the plot.
    void setPropertyMap(const QXPropertyMap* map, const QVariantList& records, const QXElementPropertiesTable& properties,
                        const QXTemperatureScale& scale);
    const QXPropertyMap* propertyMap() const { return m_map; }

    // Where the element's point is drawn; none without a figure.
    std::optional<QPointF> pointOfElement(int atomicNumber) const;
    // The element whose point lies within a few points of position; 0 for none.
    int elementAt(const QPointF& position) const;
    // "Iron (Fe), 26: 1808 K" for the element at position; empty for none.
    QString toolTipAt(const QPointF& position) const;
    // The x of the boundary after the period that ends with this atomic number.
    double boundaryAfter(int atomicNumber) const;
    // The figures written along the vertical axis, low to high: round values.
    QStringList axisTickTexts() const;

    // The plot as a worksheet shows it: the title over the plot as it is now, laid out for a page,
    // in black on white.
    // It paints from this plot, which must outlive its use.
    QXWorksheetPicture worksheetPicture(const QString& title) const;
    // The plot in the palette's colours, laid out in a rectangle of size from the origin.
    void paintPlot(QPainter& painter, const QPalette& palette, const QSizeF& size) const;

    QSize sizeHint() const override { return {900, 260}; }
    QSize minimumSizeHint() const override { return {400, 160}; }

Q_SIGNALS:
    void elementChosen(int atomicNumber);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Point {
        int number = 0;
        QString label;  // "Iron (Fe)"
        std::optional<double> value;
        bool estimate = false;
    };
    void paintFigures(QPainter& painter, const QPalette& palette, const QRectF& area) const;
    // Where the axes meet and end in a plot of that size.
    QRectF plotArea(const QSizeF& size) const;
    double xOf(double atomicNumber, const QRectF& area) const;
    double yOf(double value, const QRectF& area) const;

    const QXPropertyMap* m_map = nullptr;
    QXTemperatureScale m_scale = QXTemperatureScale::kelvin();
    std::vector<Point> m_points;
    double m_dataLow = 0.0;  // the span of the figures, which gives the points their colours
    double m_dataHigh = 1.0;
    QXAxisTicks m_ticks;
    double m_low = 0.0;  // the axis's ends
    double m_high = 1.0;
};
