// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The value of a --molar-mass option, read as the program's molar-mass fields read theirs: a
// formula gives its molar mass ("H2O" is 18.015 g/mol), other text is an expression ("58.44",
// "2*18.015"). Text that is neither throws a QXException with the reason.
double molarMassOption(const QString& text);
