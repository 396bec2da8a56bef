// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/value_minimum.h"

#include <QString>
#include <QStringList>

// Every tool's answer passes the test its quantity's entries pass: it must be a number, finite,
// and not below the quantity's minimum (0 for masses, volumes, amounts and the like, absolute
// zero for temperatures). An answer that fails is shown as "—" with the reason this gives.
struct QXResultCheck {
    QString title;             // the answer as the form names it: "Mass m", "Q"
    double value = 0;          // as it would be shown
    QString unit;              // the symbol of the scale it would be shown in; may be empty
    QXValueMinimum minimum;    // its quantity's
    QStringList zeroInputs;    // the entries that are 0, named as the user knows them
};

// Why the answer cannot be shown, in the user's words and language: "Q is infinite: [N2] is 0.",
// "Mass m would be −50.0 g: it cannot be negative."; empty when it can be shown. An infinite
// or undefined answer names the entries that are 0, the usual cause.
QString reasonAgainstResult(const QXResultCheck& result);
