// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Formulas of the unit conversion tools, on base-scale values.
namespace conversion_formulas {

// A single-scale conversion: the value passes through its category's base scale unchanged.
double sameQuantity(double base);

// Amount of substance (base amount) from a mass (base mass) and a molar mass in base mass per
// base amount.
double amountFromMass(double mass, double molarMass);

// Mass (base mass) from a molar mass and an amount (base amount).
double massFromAmount(double molarMass, double amount);

}  // namespace conversion_formulas
