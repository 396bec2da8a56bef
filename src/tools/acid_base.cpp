// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/acid_base.h"

#include "numbers/qx_exception.h"
#include "tools/positive_value.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace acid_base {

namespace {

// These functions belong to no class that could supply a translation context, so the context is
// named here; a text without a translation comes back as written.
QString tr(const char* text)
{
    return QCoreApplication::translate("QXAcidBaseTool", text);
}

double positiveConcentration(double c)
{
    return requirePositive(c, tr("The concentration"));
}

// A value that may be 0 but not negative (an amount left out of a buffer).
double notNegative(double value, const QString& subject)
{
    // Zero is answered before the check, so requirePositive sees just the other values.
    return value == 0 ? 0 : requirePositive(value, subject);
}

// The mean charge of a weak system's species at [H3O+] = h: the fractions α_j of the forms
// that have lost j protons are proportional to h^(n-j) Ka1…Kaj, worked out in logarithms so
// that neither a tiny h nor a large one overflows.
double meanCharge(const WeakSystem& system, double h)
{
    const std::size_t n = system.ka.size();
    std::vector<double> logTerms(n + 1);
    double logProduct = 0;
    for (std::size_t j = 0; j <= n; ++j) {
        if (j > 0)
            logProduct += std::log(system.ka[j - 1]);
        // With two constants the terms are 2 log h, log h + log Ka1, and log Ka1 + log Ka2. The
        // constants and h must be positive for the logarithms to be finite.
        logTerms[j] = static_cast<double>(n - j) * std::log(h) + logProduct;
    }
    // Measured against the largest, that term becomes exp(0) = 1, so the sum is at least 1 and the
    // division below cannot be by zero; far smaller terms fade to 0 without harm.
    const double largest = *std::max_element(logTerms.begin(), logTerms.end());
    double sum = 0, weighted = 0;
    for (std::size_t j = 0; j <= n; ++j) {
        const double term = std::exp(logTerms[j] - largest);
        sum += term;
        // Each lost proton lowers the charge by one. For HA at h = Ka both terms are 1, with
        // charges 0 and -1, so the mean charge is -1/2.
        weighted += term * (system.protonatedCharge - static_cast<double>(j));
    }
    return weighted / sum;
}

// Positive charge less negative charge; increases with h.
double chargeExcess(const Mixture& mixture, double kw, double h)
{
    // Hydroxide is no unknown of its own: it is kw / h, which leaves h as the one variable.
    double charge = h - kw / h + mixture.strongCations - mixture.strongAnions;
    for (const WeakSystem& system : mixture.weak)
        charge += system.total * meanCharge(system, h);
    return charge;
}

// Fills in the exact scale; the shortcut's fields keep their defaults until the calling function
// sets them.
Answer answerFor(const Mixture& mixture, double pKw)
{
    Answer answer;
    answer.scale = fromHydronium(hydroniumConcentration(mixture, kOf(pKw)), pKw);
    return answer;
}

}  // namespace

Scale fromPH(double pH, double pKw)
{
    // The values stand in the order of Scale's fields. pH 3 at pKw 14 gives pOH 11, [H3O+] = 1e-3
    // and [OH-] = 1e-11.
    return {pH, pKw - pH, kOf(pH), kOf(pKw - pH)};
}

Scale fromPOH(double pOH, double pKw)
{
    return fromPH(pKw - pOH, pKw);
}

Scale fromHydronium(double hydronium, double pKw)
{
    requirePositive(hydronium, tr("[H3O+]"));
    Scale scale = fromPH(pOf(hydronium), pKw);
    // Puts the given value back, since the way through log10 and pow may change its last digits.
    scale.hydronium = hydronium;
    return scale;
}

Scale fromHydroxide(double hydroxide, double pKw)
{
    requirePositive(hydroxide, tr("[OH-]"));
    Scale scale = fromPOH(pOf(hydroxide), pKw);
    scale.hydroxide = hydroxide;
    return scale;
}

double hydroniumConcentration(const Mixture& mixture, double kw)
{
    // Bisection on log h: the excess charge is negative at the low end (hydroxide wins) and
    // positive at the high end.
    double low = 1e-40, high = 1e10;
    // The bracket spans 50 powers of ten, so the middle is the geometric mean, which halves the
    // logarithmic width. About 51 rounds bring the ends within 1e-13 of each other; that is well
    // above the spacing of doubles, so the loop ends. A root outside the bracket would make the
    // result settle at one end.
    while (high / low - 1 > 1e-13) {
        const double middle = std::sqrt(low * high);
        (chargeExcess(mixture, kw, middle) < 0 ? low : high) = middle;
    }
    return std::sqrt(low * high);
}

double pOf(double k)
{
    return -std::log10(k);
}

double kOf(double p)
{
    return std::pow(10.0, -p);
}

// Works in both directions: at pKw 14 a Kb of 1.8e-5 gives a Ka of 5.6e-10, and that Ka gives the
// Kb back.
double conjugateConstant(double k, double pKw)
{
    return kOf(pKw) / k;
}

std::vector<double> constantsFor(bool acid, ConstantForm form, const std::vector<double>& given, double pKw)
{
    const bool pForm = form == ConstantForm::PKa || form == ConstantForm::PKb;
    const bool acidForm = form == ConstantForm::Ka || form == ConstantForm::PKa;
    if (given.size() > 1 && !(acid && acidForm))
        throw QXException(QString::fromLatin1(QXInvalidArgumentException),
                          acid ? tr("Ka2 and Ka3 are given as Ka or pKa values.")
                               : tr("A base takes one constant."));
    std::vector<double> constants;
    for (const double value : given) {
        const double k = pForm ? kOf(value) : value;
        // A constant of the species' own kind is kept, one of its partner converted. A base given
        // as pKa 9.25 becomes Ka = 5.6e-10 first, then Kb = 1.8e-5.
        constants.push_back(acid == acidForm ? k : conjugateConstant(k, pKw));
    }
    return constants;
}

Answer strongAcid(double concentration, double pKw)
{
    positiveConcentration(concentration);
    // The acid enters as its anions alone; the matching H3O+ comes out of the charge balance.
    Answer answer = answerFor({{}, 0, concentration}, pKw);
    answer.approximatePH = pOf(concentration);
    // At 1e-7 mol/L the exact [H3O+] is 1.62e-7, a share of 0.62, so the shortcut's pH of 7 does
    // not hold; at 0.01 mol/L the share is about 1e-10.
    answer.approximationShare = std::abs(answer.scale.hydronium - concentration) / concentration;
    answer.approximationHolds = answer.approximationShare <= kApproximationLimit;
    return answer;
}

Answer strongBase(double concentration, double pKw)
{
    positiveConcentration(concentration);
    Answer answer = answerFor({{}, concentration, 0}, pKw);
    // The shortcut takes [OH-] as the concentration: 0.01 mol/L gives pOH 2, hence pH 12 at pKw
    // 14.
    answer.approximatePH = pKw - pOf(concentration);
    answer.approximationShare = std::abs(answer.scale.hydroxide - concentration) / concentration;
    answer.approximationHolds = answer.approximationShare <= kApproximationLimit;
    return answer;
}

Answer weakAcid(double concentration, const std::vector<double>& ka, double pKw)
{
    positiveConcentration(concentration);
    // Without constants there would be no ka.front() for the shortcut below, so an empty list is
    // put to the same check as a Ka of 0.
    if (ka.empty())
        requirePositive(0, tr("Ka"));
    for (std::size_t i = 0; i < ka.size(); ++i)
        requirePositive(ka[i], ka.size() == 1 ? tr("Ka") : tr("Ka%1").arg(i + 1));
    Answer answer = answerFor({{{concentration, ka, 0}}, 0, 0}, pKw);
    // From Ka = x² / (c - x) with x neglected beside c. For 0.1 mol/L and Ka = 1.8e-5, x is
    // 1.34e-3: pH 2.87 and a share of 1.3 %, within the limit.
    const double x = std::sqrt(ka.front() * concentration);
    answer.approximatePH = pOf(x);
    answer.approximationShare = x / concentration;
    answer.approximationHolds = answer.approximationShare <= kApproximationLimit;
    return answer;
}

Answer weakBase(double concentration, double kb, double pKw)
{
    positiveConcentration(concentration);
    requirePositive(kb, tr("Kb"));
    // The base is solved as its conjugate acid: BH+ carries +1 and loses one proton to become
    // neutral B, so no strong ions are needed to balance the charge.
    Answer answer = answerFor({{{concentration, {conjugateConstant(kb, pKw)}, 1}}, 0, 0}, pKw);
    const double x = std::sqrt(kb * concentration);
    answer.approximatePH = pKw - pOf(x);
    answer.approximationShare = x / concentration;
    answer.approximationHolds = answer.approximationShare <= kApproximationLimit;
    return answer;
}

Answer buffer(const Buffer& b, double pKw)
{
    notNegative(b.acidConcentration, tr("The acid's concentration"));
    notNegative(b.baseConcentration, tr("The conjugate base's concentration"));
    notNegative(b.addedVolume, tr("The added volume"));
    // Concentrations after mixing refer to this total volume, whereas the moles below come from
    // the buffer's volume before the addition.
    const double volume = requirePositive(b.volume, tr("The volume")) + b.addedVolume;
    // A pKa may be zero or negative, so it is tested for being finite and not for its sign.
    if (!std::isfinite(b.pKa))
        requirePositive(std::nan(""), tr("pKa"));
    const double acidMoles = b.acidConcentration * b.volume;
    const double baseMoles = b.baseConcentration * b.volume;
    const double addedMoles = b.addedConcentration * b.addedVolume;  // > 0 base, < 0 acid
    Mixture mixture;
    // Acid and base form one system, since the balance itself decides how the total divides
    // between HA and A-.
    mixture.weak.push_back({(acidMoles + baseMoles) / volume, {kOf(b.pKa)}, 0});
    // The salt's sodium ions count as strong cations together with those of an added base; without
    // them the A- put in would have no counter-charge.
    mixture.strongCations = (baseMoles + std::max(addedMoles, 0.0)) / volume;
    mixture.strongAnions = std::max(-addedMoles, 0.0) / volume;
    Answer answer = answerFor(mixture, pKw);

    // The strong addition turns acid into base (or back) mole for mole.
    const double acidLeft = acidMoles - addedMoles;
    // With 0.1 mol of each and 0.01 mol of base added, 0.09 mol of acid and 0.11 mol of base
    // remain, which puts the shortcut 0.09 above the pKa. The two remainders add up to the
    // original total, so they cannot both be negative.
    const double baseLeft = baseMoles + addedMoles;
    if (acidLeft < 0) {
        answer.pastCapacity = true;
        answer.excessStrong = -acidLeft;
        // The leftover strong base is taken as [OH-] in the mixed volume.
        answer.approximatePH = pKw - pOf(-acidLeft / volume);
    } else if (baseLeft < 0) {
        answer.pastCapacity = true;
        answer.excessStrong = -baseLeft;
        answer.approximatePH = pOf(-baseLeft / volume);
    } else {
        answer.approximatePH = b.pKa + std::log10(baseLeft / acidLeft);
    }
    const double ionised = std::abs(answer.scale.hydronium - answer.scale.hydroxide) * volume;
    // The water's imbalance is compared with the scarcer partner, the one whose ratio it would
    // shift most.
    answer.approximationShare = answer.pastCapacity ? std::nan("") : ionised / std::min(acidLeft, baseLeft);
    answer.approximationHolds = !answer.pastCapacity && answer.approximationShare <= kApproximationLimit;
    return answer;
}

}  // namespace acid_base
