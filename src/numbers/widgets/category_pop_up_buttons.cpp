/*
 * Ties each scale pop-up button class to one category. Construction runs in two steps, the base
 * with its parent widget and then installScaleMenu(), and category() supplies the key as a
 * QString. Only the key varies between the classes.
 */
#include "numbers/widgets/category_pop_up_buttons.h"

#include "numbers/scale_keys.h"

QXHeatPopUpButton::QXHeatPopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    // Must follow the base constructor: until that has finished, the object is not yet a
    // QXHeatPopUpButton and virtual calls would miss its functions.
    installScaleMenu();
}

QString QXHeatPopUpButton::category() const
{
    // Builds a new string from the Latin-1 key on every call, so the caller owns the result.
    return QString::fromLatin1(QXScaleHeatKey);
}

QXMassPopUpButton::QXMassPopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    installScaleMenu();
}

QString QXMassPopUpButton::category() const
{
    return QString::fromLatin1(QXScaleMassKey);
}

QXMolesPopUpButton::QXMolesPopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    installScaleMenu();
}

QString QXMolesPopUpButton::category() const
{
    return QString::fromLatin1(QXScaleMolesKey);
}

QXMassMolesPopUpButton::QXMassMolesPopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    installScaleMenu();
}

QString QXMassMolesPopUpButton::category() const
{
    return QString::fromLatin1(QXScaleMassMolesKey);
}

QXPressurePopUpButton::QXPressurePopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    installScaleMenu();
}

QString QXPressurePopUpButton::category() const
{
    return QString::fromLatin1(QXScalePressureKey);
}

QXTemperaturePopUpButton::QXTemperaturePopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    installScaleMenu();
}

QString QXTemperaturePopUpButton::category() const
{
    // Stands for temperatures themselves, not for differences between them.
    return QString::fromLatin1(QXScaleTemperatureKey);
}

QXVolumePopUpButton::QXVolumePopUpButton(QWidget* parent)
    : QXScalePopUpButton(parent)
{
    installScaleMenu();
}

QString QXVolumePopUpButton::category() const
{
    return QString::fromLatin1(QXScaleVolumeKey);
}
