// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Textbook equations balanced in exact arithmetic, and the equations that cannot be balanced
// in one way with positive coefficients, each refused with the species or element at fault.
#include "tools/equation_balancer.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace eb = equation_balancer;

struct BalanceCase {
    const char* name;
    const char* equation;
    eb::Medium medium;
    const char* expected;  // the balanced equation, or a part of the refusal
};

class Balancing : public ::testing::TestWithParam<BalanceCase> {};

// Every element and the charge come out the same on both sides.
void expectConserved(const eb::Equation& equation)
{
    std::map<QString, mpq_class> total;
    auto add = [&](const std::vector<eb::Term>& terms, int sign) {
        for (const eb::Term& term : terms) {
            EXPECT_GT(term.coefficient, 0) << term.species.text.toStdString();
            for (const auto& [symbol, count] : term.species.counts)
                total[symbol] += count * term.coefficient * sign;
            total[QStringLiteral("charge")] += term.species.charge * term.coefficient * sign;
        }
    };
    add(equation.reactants, 1);
    add(equation.products, -1);
    for (const auto& [what, left] : total)
        EXPECT_EQ(left, 0) << what.toStdString();
}

TEST_P(Balancing, GivesTheSmallestWholeCoefficientsOrSaysWhyNot)
{
    const BalanceCase& c = GetParam();
    const eb::Outcome outcome = eb::balance(QString::fromUtf8(c.equation), c.medium);
    if (outcome.succeeded()) {
        EXPECT_EQ(outcome.equation->text(), QString::fromUtf8(c.expected));
        expectConserved(*outcome.equation);
    } else {
        EXPECT_TRUE(outcome.failure.contains(QString::fromUtf8(c.expected))) << outcome.failure.toStdString();
    }
    for (const eb::Equation& part : outcome.independentReactions)
        expectConserved(part);
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, Balancing,
    ::testing::Values(
        // The blast furnace's reduction of haematite, in every general chemistry text.
        BalanceCase{"IronOreByCarbonMonoxide", "Fe2O3 + CO -> Fe + CO2", eb::Medium::AsWritten,
                    "Fe2O3 + 3 CO → 2 Fe + 3 CO2"},
        BalanceCase{"CombustionOfPropaneWithOtherArrow", "C3H8 + O2 → CO2 + H2O", eb::Medium::AsWritten,
                    "C3H8 + 5 O2 → 3 CO2 + 4 H2O"},
        // Large coefficients: the oxidation of octane.
        BalanceCase{"OctaneWithEquals", "C8H18 + O2 = CO2 + H2O", eb::Medium::AsWritten,
                    "2 C8H18 + 25 O2 → 16 CO2 + 18 H2O"},
        // Potassium ferrocyanide and permanganate, the standard hard exercise of nine species.
        BalanceCase{"FerrocyanideAndPermanganate",
                    "K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O", eb::Medium::AsWritten,
                    "10 K4Fe(CN)6 + 122 KMnO4 + 299 H2SO4 → 162 KHSO4 + 5 Fe2(SO4)3 + 122 MnSO4 + 60 HNO3 + 60 CO2 + 188 H2O"},
        BalanceCase{"TypedCoefficientsAndStatesAreIgnored", "2 H2(g) + 3O2(g) <=> H2O(l)", eb::Medium::AsWritten,
                    "2 H2(g) + O2(g) → 2 H2O(l)"},
        // The dichromate titration of iron(II) (Harris, Quantitative Chemical Analysis, the
        // dichromate titrations; OpenStax Chemistry 2e, 17.1).
        BalanceCase{"DichromateAndIronTwo", "Cr2O7^2- + Fe^2+ + H^+ ⇌ Cr^3+ + Fe^3+ + H2O", eb::Medium::AsWritten,
                    "Cr2O7^2- + 6 Fe^2+ + 14 H^+ → 2 Cr^3+ + 6 Fe^3+ + 7 H2O"},
        BalanceCase{"ChargesInBraces", "Fe{3+} + e{-} -> Fe{2+}", eb::Medium::AsWritten, "Fe{3+} + e{-} → Fe{2+}"},
        // The zinc half-reaction of the Daniell cell.
        BalanceCase{"ZincHalfReaction", "Zn^2+ + e^- -> Zn", eb::Medium::AsWritten, "Zn^2+ + 2 e^- → Zn"},
        BalanceCase{"Hydrate", "CuSO4.5H2O -> CuSO4 + H2O", eb::Medium::AsWritten,
                    "CuSO4.5H2O → CuSO4 + 5 H2O"},
        // Gypsum to plaster of Paris: a hydrate's decimal coefficient, exactly.
        BalanceCase{"HydrateDecimalCounts", "CaSO4·2H2O -> CaSO4·0.5H2O + H2O", eb::Medium::AsWritten,
                    "2 CaSO4·2H2O → 2 CaSO4·0.5H2O + 3 H2O"},
        // Permanganate and oxalate in basic solution, the skeleton of the half-reaction
        // method's worked examples (OpenStax Chemistry 2e, 17.1).
        BalanceCase{"PermanganateOxalateInBase", "MnO4^- + C2O4^2- -> MnO2 + CO2", eb::Medium::Basic,
                    "2 MnO4^- + 3 C2O4^2- + 4 H2O → 2 MnO2 + 6 CO2 + 8 OH^-"},
        BalanceCase{"PermanganateOxalateInAcid", "MnO4^- + C2O4^2- -> Mn^2+ + CO2", eb::Medium::Acidic,
                    "2 MnO4^- + 5 C2O4^2- + 16 H^+ → 2 Mn^2+ + 10 CO2 + 8 H2O"},
        // A half-reaction takes electrons as well.
        BalanceCase{"PermanganateHalfReactionInAcid", "MnO4^- -> Mn^2+", eb::Medium::Acidic,
                    "MnO4^- + 8 H^+ + 5 e^- → Mn^2+ + 4 H2O"},
        BalanceCase{"DichromateHalfReactionWithTypedWater", "Cr2O7^2- -> Cr^3+ + H2O", eb::Medium::Acidic,
                    "Cr2O7^2- + 14 H^+ + 6 e^- → 2 Cr^3+ + 7 H2O"},
        // Carbon burning to both oxides: any mixture balances.
        BalanceCase{"TwoOxidesOfCarbonAreNotUnique", "C + O2 -> CO + CO2", eb::Medium::AsWritten,
                    "not unique: the equation splits into 2 independent reactions, which may run in any "
                    "proportion: 2 C + O2 → 2 CO; C + O2 → CO2."},
        BalanceCase{"ElementOnOneSide", "CH4 -> CO2 + H2O", eb::Medium::AsWritten,
                    "cannot be balanced: O appears on one side only."},
        BalanceCase{"ChargeOnOneSide", "Fe -> Fe^2+", eb::Medium::AsWritten,
                    "cannot be balanced: the charge appears on one side only."},
        BalanceCase{"NoCommonSolution", "NO2 -> N2O", eb::Medium::AsWritten, "cannot be balanced: "},
        BalanceCase{"SpeciesThatTakesNoPart", "H2 + O2 + He -> H2O", eb::Medium::AsWritten,
                    "He would need a coefficient of 0"},
        BalanceCase{"SpeciesOnTheWrongSide", "H2O + O2 -> H2", eb::Medium::AsWritten,
                    "O2 would need a negative coefficient (it belongs on the other side)"},
        BalanceCase{"NoArrow", "H2 + O2", eb::Medium::AsWritten, "No arrow"},
        BalanceCase{"TwoArrows", "A -> B -> C", eb::Medium::AsWritten, "More than one arrow"},
        BalanceCase{"EmptySpecies", "H2 + + O2 -> H2O", eb::Medium::AsWritten, "between two plus signs"},
        BalanceCase{"NothingAfterAPlus", "H2 + O2 + -> H2O", eb::Medium::AsWritten, "missing after a plus sign"},
        BalanceCase{"NothingBeforeAPlus", "H2 + O2 -> + H2O", eb::Medium::AsWritten, "missing before a plus sign"},
        BalanceCase{"NoProducts", "H2 + O2 ->", eb::Medium::AsWritten, "The products are missing."},
        BalanceCase{"UnknownElement", "Xx + O2 -> XxO2", eb::Medium::AsWritten, "“Xx” cannot be read"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
