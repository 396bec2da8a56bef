// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mass of solid to weigh out for a solution of a target concentration made up to a volume,
// on base-scale values: grams, litres, grams per mole. A purity below 100 % asks for more solid.
namespace solution_preparation {

// m = c * V * M / (purity / 100), c in moles per litre.
double massForMolarity(double molarity, double volume, double molarMass, double purityPercent);
// m = ρ * V / (purity / 100), ρ in grams per litre.
double massForMassConcentration(double massConcentration, double volume, double purityPercent);

}  // namespace solution_preparation
