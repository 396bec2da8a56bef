// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/decimal_number.h"

#include <QString>

// The names an expression may use: functions of one bracketed argument and constants. Names are
// case-sensitive ("NA" is Avogadro's constant, "Na" means nothing).
namespace qx_names {

struct Name {
    const char* name;
    QXDecimalNumber (*function)(const QXDecimalNumber&);  // null for a constant
    QXDecimalNumber (*constant)();
};

// The name spelt exactly so, or null.
const Name* find(const QString& name);

// "unknown name 'Na'; did you mean NA?" (the suggestion when a name differs only in case),
// translated as the evaluator's.
QString unknownNameMessage(const QString& name);

}  // namespace qx_names
