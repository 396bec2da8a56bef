// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/chemical_species.h"

#include "formulas/molar_mass_calculation.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The electron's relative mass, CODATA 2022.
constexpr double kElectronMass = 5.485799090441e-4;

// Shares the translation context of the equation balancer's own messages.
QString tr(const char* text)
{
    return QCoreApplication::translate("QXEquationBalancerTool", text);
}

// A rational from the plain decimal notation of a count ("2", "0.5").
mpq_class rationalOf(const QString& plain)
{
    // A count without a point is read as a whole number. Otherwise the digits after the point set
    // the power of ten below: "2.5" has one, so it becomes 25/10.
    const qsizetype point = plain.indexOf(u'.');
    if (point < 0)
        return mpq_class(mpz_class(plain.toStdString()));
    const QString digits = plain.left(point) + plain.mid(point + 1);
    mpz_class denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, static_cast<unsigned long>(plain.size() - point - 1));
    mpq_class value(mpz_class(digits.toStdString()), denominator);
    // GMP expects rationals in lowest terms for arithmetic and comparison, and building one from
    // two parts does not reduce it: 25/10 becomes 5/2 here.
    value.canonicalize();
    return value;
}

}  // namespace

// On failure nothing is returned, and the reason is written if the caller passed a place for it;
// on success that string is left untouched.
std::optional<QXChemicalSpecies> QXChemicalSpecies::read(const QString& typed, QString* failure)
{
    auto fail = [&](const QString& why) -> std::optional<QXChemicalSpecies> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    // A leading coefficient ("2 H2O", "2H2O") is the writer's guess, not part of the species.
    static const QRegularExpression coefficient(QStringLiteral(R"(^\s*\d+(?:\.\d+)?\s*(?=\S))"));
    // Anchored at the end, so a bracketed group inside the formula is not taken for a state.
    static const QRegularExpression state(QStringLiteral(R"(\s*\((?:s|l|g|aq)\)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Two notations, ^2+ and {2+}, each with its own pair of captures; the hyphen and the true
    // minus sign are both accepted.
    static const QRegularExpression charged(QStringLiteral(R"((?:\^(\d*)([+\-−])|\{(\d*)([+\-−])\})$)"));

    QXChemicalSpecies species;
    species.text = typed.trimmed();
    species.text.remove(coefficient);
    QString formula = species.text;
    // The state goes first because it stands after the charge: Fe^3+(aq) becomes Fe^3+, and then
    // the charge is at the end where its pattern looks. species.text keeps both.
    formula.remove(state);
    if (const QRegularExpressionMatch match = charged.match(formula); match.hasMatch()) {
        // Just one of the two notations can have matched, so the other's captures are empty and
        // joining them picks the right one.
        const QString digits = match.captured(1) + match.captured(3);
        const QString sign = match.captured(2) + match.captured(4);
        // A sign without digits means a single charge, as in Na^+.
        const int size = digits.isEmpty() ? 1 : digits.toInt();
        if (size == 0)
            return fail(tr("“%1” has a charge of 0: leave the charge out.").arg(species.text));
        species.charge = sign == u"+" ? size : -size;
        formula.chop(match.capturedLength());
    }
    // The electron has no elements, so it leaves with empty counts and formula and just its charge
    // and mass.
    if (formula == u"e") {
        if (species.charge != -1)
            return fail(tr("“%1”: the electron's charge is 1−, written e^-.").arg(species.text));
        species.molarMass = kElectronMass;
        return species;
    }
    if (formula.isEmpty())
        return fail(tr("“%1” holds no formula.").arg(species.text));
    const QXMolarMassCalculation calculation = QXMolarMassCalculation::calculate(formula);
    if (!calculation.succeeded())
        return fail(tr("“%1” cannot be read: %2").arg(species.text, calculation.failure));
    species.formula = formula;
    for (const QXElementShare& share : calculation.composition)
        species.counts.append({share.symbol, rationalOf(share.count.description())});
    // A cation has lost electrons and an anion gained them: Fe^3+ weighs 3 × 0.000549 = 0.00165
    // less than the neutral atom.
    species.molarMass = calculation.molarMass.doubleValue() - species.charge * kElectronMass;
    return species;
}
