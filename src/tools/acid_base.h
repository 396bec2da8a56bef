// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// pH of acids, bases and buffers in water, solved exactly from the charge balance with water's
// own ions: every dissolved species is written as a function of [H3O+], which makes the charge
// balance a monotone equation in [H3O+]. Concentrations are in moles per litre.
namespace acid_base {

inline constexpr double kDefaultPKw = 14.00;  // at 25 °C
// The textbook's test for a weak acid's or base's shortcut: the ionised part stays below 5 %.
inline constexpr double kApproximationLimit = 0.05;

// pH, pOH, [H3O+] and [OH-], each following from any other and pKw.
struct Scale {
    double pH = 0, pOH = 0, hydronium = 0, hydroxide = 0;
};
Scale fromPH(double pH, double pKw = kDefaultPKw);
Scale fromPOH(double pOH, double pKw = kDefaultPKw);
Scale fromHydronium(double hydronium, double pKw = kDefaultPKw);
Scale fromHydroxide(double hydroxide, double pKw = kDefaultPKw);

// An acid HnX and its conjugate bases at a total concentration, with its dissociation
// constants Ka1 ≥ Ka2 …; the fully protonated form carries the charge given (0 for HA, +1 for
// the conjugate acid BH+ of a neutral base).
struct WeakSystem {
    double total = 0;
    std::vector<double> ka;
    int protonatedCharge = 0;
};

// What is dissolved: weak systems and fully dissociated ions (Na+ from NaOH or a salt, Cl- from
// HCl), in equivalents per litre.
struct Mixture {
    std::vector<WeakSystem> weak;
    double strongCations = 0;
    double strongAnions = 0;
};

// [H3O+] where the charge balance holds, to 1e-12 relative.
double hydroniumConcentration(const Mixture& mixture, double kw);

struct Answer {
    Scale scale;
    double approximatePH = 0;      // the textbook's shortcut
    // What the 5 % test compares: the part ionised (or, for a strong acid or base, the part
    // water's own ions add), as a share of the concentration; not a number past capacity.
    double approximationShare = 0;
    bool approximationHolds = false;
    // A buffer past its capacity: the excess strong acid or base sets the pH.
    bool pastCapacity = false;
    double excessStrong = 0;       // moles of the excess strong species
};

Answer strongAcid(double concentration, double pKw = kDefaultPKw);
Answer strongBase(double concentration, double pKw = kDefaultPKw);
// ka: Ka1 (, Ka2, Ka3) of a (polyprotic) acid; the shortcut uses Ka1 alone.
Answer weakAcid(double concentration, const std::vector<double>& ka, double pKw = kDefaultPKw);
Answer weakBase(double concentration, double kb, double pKw = kDefaultPKw);

// A buffer of a weak acid HA and its conjugate base A- (as its sodium salt) at the
// concentrations given, in a volume (litres) to which a volume of a strong acid (negative
// concentration) or strong base (positive) may be added.
struct Buffer {
    double pKa = 0;
    double acidConcentration = 0, baseConcentration = 0, volume = 0;
    double addedConcentration = 0, addedVolume = 0;  // > 0 strong base, < 0 strong acid
};
Answer buffer(const Buffer& buffer, double pKw = kDefaultPKw);

// How dissociation constants are given.
enum class ConstantForm { Ka, PKa, Kb, PKb };
// The constants of a weak acid (Ka1, Ka2 …) or of a weak base (Kb) from values given in any
// form: p-values are turned into constants, and the constant of the conjugate partner by
// Ka Kb = Kw. Several values only for an acid's Ka or pKa; else a QXException says so.
std::vector<double> constantsFor(bool acid, ConstantForm form, const std::vector<double>& given,
                                 double pKw = kDefaultPKw);

// Converts between a constant and its p-form, and between Ka and Kb of a conjugate pair.
double pOf(double k);
double kOf(double p);
double conjugateConstant(double k, double pKw = kDefaultPKw);

}  // namespace acid_base
