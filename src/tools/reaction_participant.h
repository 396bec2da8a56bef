// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A species of a chemical equation as it was typed: a formula with an optional charge
// (SO4^2-, Fe^3+, Fe{3+}), or the electron e^-; a state symbol such as (aq) may follow.
struct QXReactionParticipant {
    QString text;     // as typed, without a leading coefficient
    QString formula;  // as typed, without the state symbol: what the formula reader reads
    QList<std::pair<QString, mpq_class>> counts;  // element symbol and atoms, in order of appearance
    int charge = 0;
    double molarMass = 0;  // grams per mole, electrons counted

    // The species, or none with failure (when given) saying what could not be read.
    static std::optional<QXReactionParticipant> read(const QString& text, QString* failure = nullptr);
};
