// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/temperature_scale.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QObject>
#include <QPushButton>
#include <QSlider>

// The temperature at which the states table shows the elements: a slider in kelvin (0 to 6000),
// a field in the chosen scale, the scale pop-up (the Temperature category's scales; the choice
// is kept in the user defaults) and a button back to room temperature (298.15 K).
class QXStateTemperatureControl : public QObject {
    Q_OBJECT
public:
    QXStateTemperatureControl(QSlider* slider, QDoubleSpinBox* field, QComboBox* scaleMenu, QPushButton* roomButton,
                              QObject* parent = nullptr);

    double kelvin() const { return m_kelvin; }
    // Clamped to 0–6000 K; the slider and the field follow.
    void setKelvin(double kelvin);
    QXTemperatureScale scale() const { return m_scale; }

Q_SIGNALS:
    void temperatureChanged(double kelvin);
    // The user chose another scale: every temperature shown changes with it.
    void scaleChanged();

private:
    void showTemperature();
    void chooseScale(int index);

    QSlider* m_slider;
    QDoubleSpinBox* m_field;
    QComboBox* m_scaleMenu;
    QXTemperatureScale m_scale;
    double m_kelvin;
};
