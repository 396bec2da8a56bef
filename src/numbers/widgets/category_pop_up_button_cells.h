/*
 * Fixes one scale category per cell class: each constructor passes the parent and its category key
 * to QXScalePopUpButtonCell. The classes add no state or overrides of their own, so their
 * behaviour comes from that base and the key.
 */
#pragma once

#include "numbers/scale_keys.h"
#include "numbers/widgets/scale_pop_up_button_cell.h"

// The scale pop-up cell of each category, for table columns.

class QXHeatPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    // As a constructor argument, the key is available while the base is still being built, with no
    // virtual call needed.
    explicit QXHeatPopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleHeatKey) {}
};

class QXMassPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXMassPopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleMassKey) {}
};

class QXMolesPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXMolesPopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleMolesKey) {}
};

// A column that offers mass and mole scales uses this one key, not a mix of the two cells above.
class QXMassMolesPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXMassMolesPopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleMassMolesKey) {}
};

class QXPressurePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXPressurePopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScalePressureKey) {}
};

class QXSpecificHeatPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXSpecificHeatPopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleSpecificHeatKey) {}
};

class QXTemperaturePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXTemperaturePopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleTemperatureKey) {}
};

// Kept apart from temperatures because a difference converts without an offset: a change of 10 °C
// is 10 K, whereas a temperature of 10 °C is 283.15 K.
class QXTemperatureChangePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXTemperatureChangePopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleTemperatureChangeKey) {}
};

class QXVolumePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT
public:
    explicit QXVolumePopUpButtonCell(QObject* parent = nullptr) : QXScalePopUpButtonCell(parent, QXScaleVolumeKey) {}
};
