// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/reaction_participant.h"

#include "formulas/formula_reading.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QXEquationBalancerTool", text);
}

// A rational from the plain decimal notation of a count or charge ("2", "0.5", "-2").
mpq_class rationalOf(const QString& plain)
{
    const qsizetype point = plain.indexOf(u'.');
    if (point < 0)
        return mpq_class(mpz_class(plain.toStdString()));
    const QString digits = plain.left(point) + plain.mid(point + 1);
    mpz_class denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, static_cast<unsigned long>(plain.size() - point - 1));
    mpq_class value(mpz_class(digits.toStdString()), denominator);
    value.canonicalize();
    return value;
}

}  // namespace

std::optional<QXReactionParticipant> QXReactionParticipant::read(const QString& typed, QString* failure)
{
    // A leading coefficient ("2 H2O", "2H2O") is the writer's guess, not part of the species; a
    // state symbol at the end tells nothing about the balance.
    static const QRegularExpression coefficient(QStringLiteral(R"(^\s*\d+(?:\.\d+)?\s*(?=\S))"));
    static const QRegularExpression state(QStringLiteral(R"(\s*\((?:s|l|g|aq)\)\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QXReactionParticipant species;
    species.text = typed.trimmed();
    species.text.remove(coefficient);
    species.formula = species.text;
    species.formula.remove(state);
    const QXFormulaReading reading = QXFormulaReading::read(species.formula);
    if (!reading.succeeded()) {
        if (failure)
            *failure = tr("“%1” cannot be read: %2").arg(species.text, reading.failure);
        return std::nullopt;
    }
    for (const QXElementCount& element : reading.elements)
        species.counts.append({element.symbol, rationalOf(element.count.description())});
    species.charge = static_cast<int>(reading.charge.doubleValue());
    species.molarMass = reading.molarMass.doubleValue();
    return species;
}
