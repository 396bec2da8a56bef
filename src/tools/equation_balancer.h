// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/reaction_participant.h"

#include <gmpxx.h>

#include <QString>

#include <vector>

// Balances a chemical equation typed as "Fe2O3 + CO -> Fe + CO2" (also →, =, <=>, ⇌): each
// element and the charge give one linear condition on the coefficients, whose null space is
// found in exact rational arithmetic. The answer is the smallest whole positive coefficients,
// when they exist and are unique.
namespace equation_balancer {

// Completion of a half-reaction or redox skeleton with the ions and water of its solution.
enum class Medium {
    AsWritten,
    Acidic,  // H^+ and H2O (and e^- for a half-reaction) added where needed
    Basic,   // OH^- and H2O (and e^-)
};

struct Term {
    mpz_class coefficient;
    QXReactionParticipant species;
};

struct Equation {
    std::vector<Term> reactants;
    std::vector<Term> products;
    // "Fe2O3 + 3 CO → 2 Fe + 3 CO2": coefficients of 1 left out.
    QString text() const;
};

struct Outcome {
    // Set when the equation balances in exactly one way.
    std::optional<Equation> equation;
    // Why it does not: unreadable, "cannot be balanced" (naming the element, the charge or the
    // species at fault), or "not unique".
    QString failure;
    // For a balance that is not unique: independent reactions it splits into, each with only
    // the species it uses.
    std::vector<Equation> independentReactions;

    bool succeeded() const { return equation.has_value(); }
};

Outcome balance(const QString& equation, Medium medium = Medium::AsWritten);

}  // namespace equation_balancer
