// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// The limiting reagent of c1 R1 + c2 R2 → cp P, on base-scale values: amounts in moles, masses
// in grams, molar masses in grams per mole.
namespace limiting_reagents_formulas {

// How a reactant's quantity is given: the tags of its radio buttons.
inline constexpr int QuantityInMoles = 0;
inline constexpr int QuantityAsMass = 1;

// A reactant's amount: its moles, or its mass over its molar mass (0 when the molar mass is 0).
double reactantAmount(int quantityType, double moles, double mass, double molarMass);
// The three coefficients as typed (fractions count: ½ is 0.5), each a positive number; a
// QXException names the first that is empty, 0 or negative.
struct Coefficients {
    double c1, c2, cp;
};
Coefficients coefficientsOf(double typed1, double typed2, double typedProduct);

enum class Verdict {
    Balanced,   // both run out together: "None" limits
    Reactant1,  // reactant 1 limits
    Reactant2,  // reactant 2 limits
    Undecided,  // a coefficient that is not positive, or ratios that cannot be compared
};

struct Reaction {
    double n1 = 0, n2 = 0;          // amounts of the reactants
    double m1 = 0, m2 = 0, mp = 0;  // molar masses
    double c1 = 1, c2 = 1, cp = 1;  // coefficients, as coefficientsOf gives them
};

struct Outcome {
    Verdict verdict = Verdict::Undecided;
    // Every figure is not a number when the verdict is Undecided.
    double limitingUsedMoles = 0, limitingUsedMass = 0;
    double excessUsedMoles = 0, excessUsedMass = 0;
    double excessRemainingMoles = 0, excessRemainingMass = 0;
    double productMoles = 0, productMass = 0;
};

Outcome limitingReagent(const Reaction& reaction);

// The reactants' names as the form gives them: their formulas where the molar-mass fields hold
// formulas, else "Reactant 1" and "Reactant 2".
struct ReactantNames {
    QString reactant1, reactant2;
};
// A reactant's name, or "None"; a dash for an undecided reaction.
QString limitingName(Verdict verdict, const ReactantNames& names = {});
QString excessName(Verdict verdict, const ReactantNames& names = {});

}  // namespace limiting_reagents_formulas
