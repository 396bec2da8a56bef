// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/number_format.h"

#include <QLocale>

QXNumberFormat QXNumberFormat::forLocale(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? comma() : point();
}
