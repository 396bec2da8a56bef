// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

// The calculations of the three table tools, on values already in base scales. Each value is
// taken as the decimal it was typed as (its shortest numeral) and worked out in 38-digit decimal
// arithmetic, so that an exact decimal answer (0.78125) is not shown rounded from its binary
// neighbour (0.78124999999999989). Results beyond that arithmetic's range raise QXException.

// Dalton's law: the total pressure is the sum of the partial pressures.
double daltonsLawTotal(const std::vector<double>& partialPressures);

// One species of a reaction: its name (for messages), concentration and stoichiometric
// coefficient, which counts as typed (½ O2 is 0.5).
struct QXSpecies {
    QString name;
    double concentration = 0;
    double coefficient = 1;
};
using QXReactionSide = std::vector<QXSpecies>;

// The equilibrium expression: the product of the products' c^n over that of the reactants.
// Every coefficient must be positive: a QXException names the first one that is not.
double equilibriumQuotient(const QXReactionSide& reactants, const QXReactionSide& products);

// The verdict on a quotient, as the key of its text in the default string table. Exact: no
// tolerance around 1. A quotient that is not a number has a verdict of its own.
QString equilibriumVerdictKey(double quotient);

// The verdict when the equilibrium constant K is known: where the quotient Q stands against K.
// Q and K agree when they differ by no more than floating-point rounding (a relative 1e-12),
// since Q is computed and K typed. K must be positive (a QXException says so otherwise).
QString equilibriumComparisonKey(double quotient, double constant);

inline constexpr const char* QXEquilibriumVerdictAtEquilibrium = "Reaction is at equilbrium.";
inline constexpr const char* QXEquilibriumVerdictReactantsFavored = "Reactants are favored.";
inline constexpr const char* QXEquilibriumVerdictProductsFavored = "Products are favored.";
inline constexpr const char* QXEquilibriumVerdictUndefined = "The quotient is undefined: check the concentrations.";
inline constexpr const char* QXEquilibriumQuotientBelowConstant = "Q < K: the reaction proceeds toward the products";
inline constexpr const char* QXEquilibriumQuotientAboveConstant = "Q > K: toward the reactants";
inline constexpr const char* QXEquilibriumQuotientAtConstant = "Q = K: at equilibrium";

// Each amount's share of their sum, in percent (not-a-number for all when the sum is 0).
std::vector<double> moleFractionShares(const std::vector<double>& amounts);
