// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/widgets/state_temperature_control.h"

#include "periodic/state_of_matter.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

// Keeps one temperature in kelvin and shows it in the slider and the field. Both widgets and the
// button feed setKelvin, which clamps, stores, refreshes the widgets and then emits
// temperatureChanged. A new scale alters only the way the figure is shown, so it emits
// scaleChanged instead.
QXStateTemperatureControl::QXStateTemperatureControl(QSlider* slider, QDoubleSpinBox* field, QComboBox* scaleMenu,
                                                     QPushButton* roomButton, QObject* parent)
    : QObject(parent), m_slider(slider), m_field(field), m_scaleMenu(scaleMenu), m_scale(QXTemperatureScale::chosen()),
      m_kelvin(QXRoomTemperature)
{
    m_slider->setRange(0, int(QXStateTemperatureMaximum));
    {
        const QSignalBlocker blocker(m_scaleMenu);
        for (const QString& name : QXTemperatureScale::scaleNames())
            m_scaleMenu->addItem(QXTemperatureScale::named(name).symbol(), name);
        // findData gives -1 for a name not in the list; the first scale is then selected.
        m_scaleMenu->setCurrentIndex(std::max(0, m_scaleMenu->findData(m_scale.name())));
    }
    showTemperature();
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        // A slider step that only rounds the field's figure leaves the figure as typed.
        if (value != int(std::lround(m_kelvin)))
            setKelvin(value);
    });
    connect(m_field, &QDoubleSpinBox::valueChanged, this, [this](double value) { setKelvin(m_scale.toKelvin(value)); });
    connect(m_scaleMenu, &QComboBox::currentIndexChanged, this, &QXStateTemperatureControl::chooseScale);
    connect(roomButton, &QPushButton::clicked, this, [this] { setKelvin(QXRoomTemperature); });
}

void QXStateTemperatureControl::setKelvin(double kelvin)
{
    // Clamping alone would let NaN through, so figures that are not finite become room temperature
    // first; 7000 becomes 6000.
    kelvin = std::clamp(std::isfinite(kelvin) ? kelvin : QXRoomTemperature, 0.0, QXStateTemperatureMaximum);
    // The field's two decimals give back a figure a hundredth off; such a figure is the same one.
    if (std::abs(kelvin - m_kelvin) < 1e-9)
        return;
    m_kelvin = kelvin;
    showTemperature();
    Q_EMIT temperatureChanged(m_kelvin);
}

void QXStateTemperatureControl::showTemperature()
{
    // Unblocked, the rounded values set below would come back through setKelvin and could replace
    // the exact figure.
    const QSignalBlocker sliderBlocker(m_slider);
    const QSignalBlocker fieldBlocker(m_field);
    m_slider->setValue(int(std::lround(m_kelvin)));
    // The range comes before the value, because a spin box forces its value into the range it has
    // at that moment.
    m_field->setRange(m_scale.fromKelvin(0.0), m_scale.fromKelvin(QXStateTemperatureMaximum));
    m_field->setSuffix(u' ' + m_scale.symbol());
    m_field->setValue(m_scale.fromKelvin(m_kelvin));
}

void QXStateTemperatureControl::chooseScale(int index)
{
    const QString name = m_scaleMenu->itemData(index).toString();
    if (name.isEmpty() || name == m_scale.name())
        return;
    QXTemperatureScale::setChosen(name);
    m_scale = QXTemperatureScale::named(name);
    showTemperature();
    Q_EMIT scaleChanged();
}
