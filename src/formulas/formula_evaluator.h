// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formulas/atomic_mass_table.h"

#include <QMutex>
#include <QString>

#include <optional>

// Holds a chemical formula and turns it into the arithmetic expression of its molar mass:
// 'H2O' -> "1.008 * 2 + 15.999". Replacing the formula is safe while other threads read it.
class QXFormulaEvaluator {
public:
    QXFormulaEvaluator() = default;
    explicit QXFormulaEvaluator(const QString& formula);

    // Empty while no formula was set.
    QString formula() const;
    void setFormula(const QString& formula);

    // The expression: parse, insert operators, replace symbols, tokens joined by single
    // spaces. None when a pass fails or the formula holds no token; then failure (if given)
    // says why.
    std::optional<QString> evaluate(QString* failure = nullptr) const;
    std::optional<QString> evaluate(const QXAtomicMassTable& table, QString* failure = nullptr) const;

private:
    mutable QMutex m_lock;
    std::optional<QString> VK_formula;
};
