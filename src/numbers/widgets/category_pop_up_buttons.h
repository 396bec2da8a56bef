#pragma once

#include "numbers/widgets/scale_pop_up_button.h"

// The scale pop-up of each category.

class QXHeatPopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXHeatPopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};

class QXMassPopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXMassPopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};

class QXMolesPopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXMolesPopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};

class QXMassMolesPopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXMassMolesPopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};

class QXPressurePopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXPressurePopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};

class QXTemperaturePopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXTemperaturePopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};

class QXVolumePopUpButton : public QXScalePopUpButton {
    Q_OBJECT

public:
    explicit QXVolumePopUpButton(QWidget* parent = nullptr);
    QString category() const override;
};
