// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/empirical_formula.h"

#include "formulas/atomic_mass_table.h"
#include "formulas/molar_mass_calculation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace empirical_formula {

namespace {

// The context is given by hand because these are free functions.
QString tr(const char* text)
{
    return QCoreApplication::translate("QXEmpiricalFormulaTool", text);
}

// The element sequence of IUPAC's Nomenclature of Inorganic Chemistry (2005), Table VI,
// followed from its start: of two elements, the one met later is the more electropositive and
// is written first (Fe2O3, P2O5, NH3, H2O).
constexpr const char* kSequence[] = {
    "F", "Cl", "Br", "I", "At", "Ts", "O", "S", "Se", "Te", "Po", "Lv", "H",
    "N", "P", "As", "Sb", "Bi", "Mc", "C", "Si", "Ge", "Sn", "Pb", "Fl",
    "B", "Al", "Ga", "In", "Tl", "Nh", "Zn", "Cd", "Hg", "Cn", "Cu", "Ag", "Au", "Rg",
    "Ni", "Pd", "Pt", "Ds", "Co", "Rh", "Ir", "Mt", "Fe", "Ru", "Os", "Hs",
    "Mn", "Tc", "Re", "Bh", "Cr", "Mo", "W", "Sg", "V", "Nb", "Ta", "Db", "Ti", "Zr", "Hf", "Rf",
    "Sc", "Y", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu",
    "Ac", "Th", "Pa", "U", "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr",
    "Be", "Mg", "Ca", "Sr", "Ba", "Ra", "Li", "Na", "K", "Rb", "Cs", "Fr",
    "He", "Ne", "Ar", "Kr", "Xe", "Rn", "Og",
};

// The position in kSequence, matched with case; -1 for a symbol not listed, which formulaOrder's
// descending sort then places last.
int sequenceIndex(const QString& symbol)
{
    for (std::size_t i = 0; i < std::size(kSequence); ++i)
        if (symbol == QLatin1String(kSequence[i]))
            return static_cast<int>(i);
    return -1;
}

// Each symbol in order must have a row, because the search result is used without a test;
// empiricalFormula ensures this by building the order from the rows themselves. A factor of 6
// turns CH2O into C6H12O6, and a count of 1 is not written.
QString formulaText(const QList<ElementRow>& rows, const QStringList& order, int factor)
{
    QString text;
    for (const QString& symbol : order) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ElementRow& r) { return r.symbol == symbol; });
        const int count = row->count * factor;
        text += symbol + (count == 1 ? QString() : QString::number(count));
    }
    return text;
}

}  // namespace

QStringList formulaOrder(QStringList symbols)
{
    if (symbols.contains(u"C")) {
        std::sort(symbols.begin(), symbols.end(), [](const QString& a, const QString& b) {
            // Carbon ranks 0, hydrogen 1 and the rest 2, so N, H, O, C becomes C, H, N, O; equal
            // ranks fall back to the alphabet.
            auto rank = [](const QString& s) { return s == u"C" ? 0 : s == u"H" ? 1 : 2; };
            return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
        });
    } else {
        // Descending, because the sequence starts at the most electronegative end: Fe stands later
        // than O in it and so is written first.
        std::stable_sort(symbols.begin(), symbols.end(), [](const QString& a, const QString& b) {
            return sequenceIndex(a) > sequenceIndex(b);
        });
    }
    return symbols;
}

// Checks the entries, works out a value left to difference, turns values into moles and mole
// ratios, looks for a multiplier that makes the ratios whole, and then writes the formulas. A
// failure returns the result as filled so far, so succeeded() has to be asked before the other
// fields are used.
Result empiricalFormula(const QList<Entry>& entries, Basis basis, std::optional<double> molarMass,
                        std::optional<double> sampleMass, QXNumberFormat format)
{
    Result result;
    auto fail = [&](const QString& why) {
        result.failure = why;
        return result;
    };
    if (entries.size() < 1)
        return fail(tr("Enter each element with its mass or percentage."));
    const QXAtomicMassTable& masses = atomic_masses::formulaData();
    qsizetype differenceRow = -1;
    double known = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (entry.symbol.isEmpty())
            return fail(tr("Row %1 has no element symbol.").arg(i + 1));
        if (!masses.massForSymbol(entry.symbol))
            return fail(tr("“%1” is not an element symbol.").arg(entry.symbol));
        // Rows are later looked up by symbol, where a second row of the same element would not be
        // found.
        for (qsizetype j = 0; j < i; ++j)
            if (entries[j].symbol == entry.symbol)
                return fail(tr("%1 is entered twice.").arg(entry.symbol));
        if (entry.byDifference) {
            if (differenceRow >= 0)
                return fail(tr("Only one element can be found by difference."));
            differenceRow = i;
        } else if (!(entry.value > 0) || !std::isfinite(entry.value)) {
            // The test is written as "not greater than 0" so that a value that is not a number is
            // refused too; infinity needs the separate check.
            return fail(tr("The value of %1 must be a positive number.").arg(entry.symbol));
        } else {
            known += entry.value;
        }
        // One row per entry, in the same order, so differenceRow is a valid index into both lists.
        // The row's placeholder value for an element by difference is replaced below.
        result.rows.append({entry.symbol, entry.value, 0, 0, 0});
    }
    // The 0 for a missing sample mass is never used: it matters just for an element by difference,
    // and that case is refused first.
    const double whole = basis == Basis::Percentages ? 100.0 : sampleMass.value_or(0);
    if (differenceRow >= 0) {
        if (basis == Basis::Masses && !sampleMass)
            return fail(tr("An element by difference needs the sample's mass."));
        // With C at 40 % and H at 6.7 %, oxygen by difference gets 100 - 46.7 = 53.3 %.
        const double rest = whole - known;
        if (!(rest > 0))
            return fail(tr("Nothing is left for %1 by difference: the others add up to %2 of %3.")
                            .arg(entries[differenceRow].symbol, format.significant(known, 6), format.significant(whole, 6)));
        result.rows[differenceRow].value = rest;
    } else if (basis == Basis::Percentages && std::abs(known - 100) > 0.5) {
        // This is a warning and not a failure, because the mole ratios depend on the values'
        // proportions and not on their total.
        result.warning = tr("The percentages add up to %1 %, not 100 %.").arg(format.fixed(known, 2));
    }

    // Zero stands for "none yet", since the values have been checked to be positive.
    double smallest = 0;
    for (ElementRow& row : result.rows) {
        row.moles = row.value / masses.value(row.symbol).toDouble();
        smallest = smallest == 0 ? row.moles : std::min(smallest, row.moles);
    }
    // The scarcest element gets exactly 1 and the others at least 1, so no count can round to 0.
    // 40 % C, 6.7 % H and 53.3 % O give 3.330, 6.647 and 3.331 mol, hence ratios of 1, 2.00 and
    // 1.00.
    for (ElementRow& row : result.rows)
        row.ratio = row.moles / smallest;
    int multiplier = 0;
    // The loop stops at the first multiplier that fits, which keeps the formula smallest. An oxide
    // with 69.94 % Fe and 30.06 % O has ratios 1 and 1.50: 1 leaves O half an atom off, 2 gives
    // 3.00, so the formula is Fe2O3.
    for (int m = 1; m <= kLargestMultiplier && multiplier == 0; ++m) {
        const bool allWhole = std::all_of(result.rows.begin(), result.rows.end(), [m](const ElementRow& row) {
            // The tolerance applies after multiplying, so an error in the ratio counts m times and
            // larger multipliers demand more accurate data.
            return std::abs(row.ratio * m - std::round(row.ratio * m)) <= kWholeTolerance;
        });
        if (allWhole)
            multiplier = m;
    }
    if (multiplier == 0)
        return fail(tr("No multiplier from 1 to %1 brings every mole ratio within %2 of a whole number.")
                        .arg(kLargestMultiplier).arg(format.shortest(kWholeTolerance)));
    result.multiplier = multiplier;
    QStringList symbols;
    for (ElementRow& row : result.rows) {
        row.count = static_cast<int>(std::lround(row.ratio * multiplier));
        symbols << row.symbol;
    }
    const QStringList order = formulaOrder(symbols);
    result.empirical = formulaText(result.rows, order, 1);
    // The mass is calculated from the finished text, so it belongs to the rounded counts and not
    // to the measured ratios.
    result.empiricalMolarMass = QXMolarMassCalculation::calculate(result.empirical).molarMass.doubleValue();

    // From here on a failure leaves the rows and the empirical formula filled in. Without a molar
    // mass, n and the molecular formula stay empty.
    if (molarMass) {
        if (!(*molarMass > 0) || !std::isfinite(*molarMass))
            return fail(tr("The molar mass must be a positive number."));
        const double n = *molarMass / result.empiricalMolarMass;
        // 180.16 g/mol over 30.026 g/mol for CH2O is 6.00, hence C6H12O6. A quotient below 0.5
        // rounds to 0 and is refused.
        const long factor = std::lround(n);
        if (factor < 1)
            return fail(tr("The molar mass, %1 g/mol, is less than the empirical formula's, %2 g/mol.")
                            .arg(format.significant(*molarMass, 6), format.fixed(result.empiricalMolarMass, 3)));
        result.n = n;
        result.molecular = formulaText(result.rows, order, static_cast<int>(factor));
        // The molecular formula is still given with the nearest whole factor; the warning shows
        // how far n is off and is added to one about the percentages.
        if (std::abs(n - static_cast<double>(factor)) > kWholeTolerance) {
            const QString off = tr("n = M / M(empirical) = %1 is not within %2 of a whole number.")
                                    .arg(format.fixed(n, 3), format.shortest(kWholeTolerance));
            result.warning = result.warning.isEmpty() ? off : result.warning + u' ' + off;
        }
    }
    return result;
}

}  // namespace empirical_formula
