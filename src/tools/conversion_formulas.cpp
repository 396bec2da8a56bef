// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/conversion_formulas.h"

namespace conversion_formulas {

double sameQuantity(double base)
{
    return base;
}

double amountFromMass(double mass, double molarMass)
{
    return mass / molarMass;
}

double massFromAmount(double molarMass, double amount)
{
    return molarMass * amount;
}

}  // namespace conversion_formulas
