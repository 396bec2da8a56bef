// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/limiting_reagents_formulas.h"

#include "tools/positive_value.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace limiting_reagents_formulas {

// Works out which of two reactants runs out first and what is then used, left over and produced.
// Amounts come from reactantAmount and coefficients from coefficientsOf; a caller puts both into a
// Reaction, and limitingReagent compares amount over coefficient for each side. Its verdict then
// drives limitingName and excessName, which turn it into display text. Nothing is kept between
// calls, and a molar mass of 0 gives an amount of 0 instead of a division by zero.
double reactantAmount(int quantityType, double moles, double mass, double molarMass)
{
    if (quantityType != QuantityAsMass)
        return moles;
    return molarMass == 0 ? 0.0 : mass / molarMass;
}

Coefficients coefficientsOf(double typed1, double typed2, double typedProduct)
{
    // A braced list is evaluated left to right, so when several coefficients are bad the exception
    // names the leftmost one.
    return {requirePositive(typed1, QCoreApplication::translate("QXLimitingReagentsTool", "The coefficient of reactant 1")),
            requirePositive(typed2, QCoreApplication::translate("QXLimitingReagentsTool", "The coefficient of reactant 2")),
            requirePositive(typedProduct, QCoreApplication::translate("QXLimitingReagentsTool", "The coefficient of the product"))};
}

Outcome limitingReagent(const Reaction& reaction)
{
    // The binding goes by position, so these names must follow the declaration order of Reaction's
    // members; all are doubles, and a swap would still compile.
    const auto& [n1, n2, m1, m2, mp, c1, c2, cp] = reaction;
    const double r1 = n1 / c1;
    const double r2 = n2 / c2;
    Outcome outcome;
    // Written as !(c > 0) so that a coefficient that is not a number is rejected too, which c <= 0
    // would let through.
    if (!(c1 > 0) || !(c2 > 0) || !(cp > 0) || std::isnan(r1) || std::isnan(r2)) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        // Members left out of this list would fall back to their default of 0 and look like real
        // results, so all eight figures are given.
        outcome = {Verdict::Undecided, none, none, none, none, none, none, none, none};
        return outcome;
    }

    double limitingCoefficient = c1;
    // Equality is exact. Two amounts of 0 also land here, giving Balanced with no product.
    if (r1 == r2) {
        outcome.verdict = Verdict::Balanced;
        outcome.limitingUsedMoles = n1;
        outcome.limitingUsedMass = n1 * m1;
        outcome.excessUsedMoles = n2;
        outcome.excessUsedMass = n2 * m2;
        outcome.excessRemainingMoles = 0;
        outcome.excessRemainingMass = 0;
    } else if (r1 < r2) {
        outcome.verdict = Verdict::Reactant1;
        outcome.limitingUsedMoles = n1;
        outcome.limitingUsedMass = n1 * m1;
        // The ratio r1 is how many times the reaction can run. With n1 = 2, c1 = 2, n2 = 3 and c2
        // = 1, r1 is 1 and r2 is 3, so 1 mole of reactant 2 is used and 2 remain.
        outcome.excessUsedMoles = r1 * c2;
        outcome.excessUsedMass = outcome.excessUsedMoles * m2;
        outcome.excessRemainingMoles = n2 - outcome.excessUsedMoles;
        outcome.excessRemainingMass = outcome.excessRemainingMoles * m2;
    } else {
        outcome.verdict = Verdict::Reactant2;
        outcome.limitingUsedMoles = n2;
        outcome.limitingUsedMass = n2 * m2;
        outcome.excessUsedMoles = r2 * c1;
        outcome.excessUsedMass = outcome.excessUsedMoles * m1;
        outcome.excessRemainingMoles = n1 - outcome.excessUsedMoles;
        outcome.excessRemainingMass = outcome.excessRemainingMoles * m1;
        limitingCoefficient = c2;
    }
    // The divisor must belong to the reactant that limitingUsedMoles describes: c1 unless reactant
    // 2 limits. For 2 moles used, a coefficient of 2 and cp = 3, this gives 3 moles.
    outcome.productMoles = cp * outcome.limitingUsedMoles / limitingCoefficient;
    outcome.productMass = outcome.productMoles * mp;
    return outcome;
}

namespace {

// The reactant's name as the form shows it, in the user's language where the program has a
// translator; the names are marked where they are written so that the extraction finds them.
QString reagentName(const char* name)
{
    return QCoreApplication::translate("QXLimitingReagentsTool", name);
}

}  // namespace

QString limitingName(Verdict verdict, const ReactantNames& names)
{
    const QString first = names.reactant1.isEmpty()
                              ? reagentName(QT_TRANSLATE_NOOP("QXLimitingReagentsTool", "Reactant 1"))
                              : names.reactant1;
    const QString second = names.reactant2.isEmpty()
                               ? reagentName(QT_TRANSLATE_NOOP("QXLimitingReagentsTool", "Reactant 2"))
                               : names.reactant2;
    switch (verdict) {
    case Verdict::Balanced:
        return reagentName(QT_TRANSLATE_NOOP("QXLimitingReagentsTool", "None"));
    case Verdict::Reactant1:
        return first;
    case Verdict::Reactant2:
        return second;
    case Verdict::Undecided:
        break;
    }
    return QStringLiteral("—");
}

QString excessName(Verdict verdict, const ReactantNames& names)
{
    // The other reactant: swapped names and verdict name the same one.
    switch (verdict) {
    // Asking for the opposite verdict reuses the fallback names of limitingName.
    case Verdict::Reactant1:
        return limitingName(Verdict::Reactant2, names);
    case Verdict::Reactant2:
        return limitingName(Verdict::Reactant1, names);
    default:
        return limitingName(verdict, names);
    }
}

}  // namespace limiting_reagents_formulas
