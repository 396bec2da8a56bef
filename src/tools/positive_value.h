// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A value that only makes sense when positive: a stoichiometric coefficient (counted as typed,
// ½ O2 is 0.5) or a known equilibrium constant. An empty field reads 0, so 0 stands for
// "empty or 0".
//
// The value itself, or a QXException (an invalid argument) whose reason names the value by its
// subject ("The coefficient of reactant 1") and says what it is instead.
double requirePositive(double typed, const QString& subject);
