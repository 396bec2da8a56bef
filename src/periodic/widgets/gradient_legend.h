// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/property_maps.h"
#include "periodic/temperature_scale.h"

#include <QPainter>
#include <QWidget>

#include <optional>

// The legend of a property map: its title and unit, the gradient as a bar with the figures at
// its ends and round figures between, and the swatch of the elements without a figure.
class QXGradientLegend : public QWidget {
    Q_OBJECT
public:
    explicit QXGradientLegend(QWidget* parent = nullptr);

    // What the legend shows; no map leaves it empty.
    void setPropertyMap(const QXPropertyMap* map, const std::optional<QXValueRange>& range,
                        const QXTemperatureScale& scale);
    const QXPropertyMap* propertyMap() const { return m_map; }
    // The figures written along the bar, low to high: the figures of its ends, and between them
    // round values (1000, 2000, 3000 K) at their places (0 to 1 along the bar).
    struct Tick {
        double position;
        QString text;
    };
    QList<Tick> ticks() const;
    QStringList tickTexts() const;
    QString titleText() const;
    // Paints the legend into area of another device (a worksheet), its lines and text in text.
    void paintLegend(QPainter& painter, const QRect& area, const QColor& text) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QXPropertyMap* m_map = nullptr;
    std::optional<QXValueRange> m_range;
    QXTemperatureScale m_scale = QXTemperatureScale::kelvin();
};
