#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// The calculations of the three table tools, on values already in base scales.

// Dalton's law: the total pressure is the sum of the partial pressures.
double daltonsLawTotal(const std::vector<double>& partialPressures);

// One side of a reaction: each species' concentration and stoichiometric coefficient.
using QXReactionSide = std::vector<std::pair<double, quint64>>;

// The equilibrium expression: the product of the products' c^n over that of the reactants.
double equilibriumQuotient(const QXReactionSide& reactants, const QXReactionSide& products);

// The verdict on a quotient, as the key of its text in the default string table. Exact: no
// tolerance around 1. A quotient that is not a number has a verdict of its own.
QString equilibriumVerdictKey(double quotient);

inline constexpr const char* QXEquilibriumVerdictAtEquilibrium = "Reaction is at equilbrium.";
inline constexpr const char* QXEquilibriumVerdictReactantsFavored = "Reactants are favored.";
inline constexpr const char* QXEquilibriumVerdictProductsFavored = "Products are favored.";
inline constexpr const char* QXEquilibriumVerdictUndefined = "The quotient is undefined: check the concentrations.";

// Each amount's share of their sum, in percent (not-a-number for all when the sum is 0).
std::vector<double> moleFractionShares(const std::vector<double>& amounts);
