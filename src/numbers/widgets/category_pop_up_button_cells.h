#pragma once

#include "numbers/widgets/scale_pop_up_button_cell.h"

// The scale pop-up cell of each category, for table columns.

class QXHeatPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXHeatPopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};

class QXMassPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXMassPopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};

class QXMolesPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXMolesPopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};

class QXMassMolesPopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXMassMolesPopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};

class QXPressurePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXPressurePopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};

class QXTemperaturePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXTemperaturePopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};

class QXVolumePopUpButtonCell : public QXScalePopUpButtonCell {
    Q_OBJECT

public:
    explicit QXVolumePopUpButtonCell(QObject* parent = nullptr);
    QString category() const override;
};
