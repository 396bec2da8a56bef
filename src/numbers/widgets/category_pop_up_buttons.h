/*
 * Fixes one scale category per button class: each constructor passes the parent widget and its
 * category key to QXScalePopUpButton. The classes hold no state of their own. Since moc does not
 * accept Q_OBJECT in class templates, one template over the key could not replace them.
 */
#pragma once

#include "numbers/scale_keys.h"
#include "numbers/widgets/scale_pop_up_button.h"

// The scale pop-up of each category.

class QXHeatPopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    // The parent is the sole argument, so code generated from a form can create the widget without
    // knowing about the key.
    explicit QXHeatPopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleHeatKey) {}
};

class QXMassPopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXMassPopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleMassKey) {}
};

class QXMolesPopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXMolesPopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleMolesKey) {}
};

class QXMassMolesPopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXMassMolesPopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleMassMolesKey) {}
};

class QXPressurePopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXPressurePopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScalePressureKey) {}
};

class QXSpecificHeatPopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXSpecificHeatPopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleSpecificHeatKey) {}
};

class QXTemperaturePopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXTemperaturePopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleTemperatureKey) {}
};

// Needs its own key beside the temperature one: QXValueMinimum::ofQuantity() sets no minimum for
// "Temperature Change", but absolute zero for "Temperature".
class QXTemperatureChangePopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXTemperatureChangePopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleTemperatureChangeKey) {}
};

class QXVolumePopUpButton : public QXScalePopUpButton {
    Q_OBJECT
public:
    explicit QXVolumePopUpButton(QWidget* parent = nullptr) : QXScalePopUpButton(parent, QXScaleVolumeKey) {}
};
