// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numbers/number_format.h"

#include <QString>

#include <optional>

// The least value a field accepts, and the words that a refusal of a lower one uses for it.
struct QXValueMinimum {
    std::optional<double> value;  // none: every value is accepted
    // The symbol of the scale when it is the scale's absolute zero; none for the minimum 0.
    std::optional<QString> absoluteZeroSymbol;
    // The value itself is excluded too: a quantity that must be positive (a coefficient).
    bool excludesValue = false;
    // The greatest value accepted, for a quantity with an upper bound too (a percentage).
    std::optional<double> maximum;

    static QXValueMinimum none() { return {}; }
    // The minimum of most quantities (masses, volumes, pressures, amounts, concentrations).
    static QXValueMinimum zero() { return {0.0, {}, false, {}}; }
    // Above 0: stoichiometric coefficients, mole ratios and known constants, where an empty
    // field (which reads 0) or 0 itself makes no sense.
    static QXValueMinimum positive() { return {0.0, {}, true, {}}; }
    // Above 0 and at most 100: a purity in percent.
    static QXValueMinimum percentage() { return {0.0, {}, true, 100.0}; }
    // Absolute zero (value) of a temperature scale whose symbol is given: "absolute zero,
    // −273.15 °C".
    static QXValueMinimum absoluteZero(double value, const QString& symbol);

    // The minimum of a quantity of the category, measured in the scale: absolute zero of the
    // scale for temperatures, none for heats (taken in or given off) and temperature changes
    // (a cooling is negative), 0 for everything else.
    static QXValueMinimum ofQuantity(const QString& category, const QString& scale);

    bool excludes(double number) const
    {
        return (value && (number < *value || (excludesValue && number == *value))) || (maximum && number > *maximum);
    }
    // Its words in English, as the command line writes them: "the minimum 0", "absolute zero,
    // −273.15 °C", "0 (the value must be positive)".
    QString description() const;
    // What a refusal of a value below it says, translated (and worded only then, so that a
    // minimum costs no translation until something is refused): "The value is below the
    // minimum 0." Its figure is written in format.
    QString refusal(QXNumberFormat format = QXNumberFormat::point()) const;
};
