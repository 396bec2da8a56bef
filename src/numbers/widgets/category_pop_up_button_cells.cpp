/*
 * Ties each scale pop-up cell class to one category. The constructors build the base with the
 * parent and then call installScaleMenu(), while category() returns the class's key as a QString.
 * The classes differ only in that key.
 */
#include "numbers/widgets/category_pop_up_button_cells.h"

#include "numbers/scale_keys.h"

QXHeatPopUpButtonCell::QXHeatPopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    // Called from this body rather than left to the base constructor, during which a virtual call
    // would not yet reach this class's own functions.
    installScaleMenu();
}

QString QXHeatPopUpButtonCell::category() const
{
    // The key is widened byte by byte as Latin-1, so it must not hold UTF-8 sequences.
    return QString::fromLatin1(QXScaleHeatKey);
}

QXMassPopUpButtonCell::QXMassPopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    installScaleMenu();
}

QString QXMassPopUpButtonCell::category() const
{
    return QString::fromLatin1(QXScaleMassKey);
}

QXMolesPopUpButtonCell::QXMolesPopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    installScaleMenu();
}

QString QXMolesPopUpButtonCell::category() const
{
    return QString::fromLatin1(QXScaleMolesKey);
}

QXMassMolesPopUpButtonCell::QXMassMolesPopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    installScaleMenu();
}

QString QXMassMolesPopUpButtonCell::category() const
{
    // Mass and moles together have a key of their own, separate from the two single ones.
    return QString::fromLatin1(QXScaleMassMolesKey);
}

QXPressurePopUpButtonCell::QXPressurePopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    installScaleMenu();
}

QString QXPressurePopUpButtonCell::category() const
{
    return QString::fromLatin1(QXScalePressureKey);
}

QXTemperaturePopUpButtonCell::QXTemperaturePopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    installScaleMenu();
}

QString QXTemperaturePopUpButtonCell::category() const
{
    return QString::fromLatin1(QXScaleTemperatureKey);
}

QXVolumePopUpButtonCell::QXVolumePopUpButtonCell(QObject* parent)
    : QXScalePopUpButtonCell(parent)
{
    installScaleMenu();
}

QString QXVolumePopUpButtonCell::category() const
{
    return QString::fromLatin1(QXScaleVolumeKey);
}
