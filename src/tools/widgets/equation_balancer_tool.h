// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form_blocks/chem_tool.h"
#include "tools/equation_balancer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <optional>

// Balances the equation typed in equationField (balance:), as written or completed in acidic
// or basic solution (mediumRadioButtons, tags 0, 1, 2), showing the balanced equation, each
// species' side, coefficient and molar mass, and, when the balance is not unique, the
// independent reactions it splits into. A balanced equation with two reactants can be carried
// into the limiting reagents tool (useInLimitingReagents:) with the product chosen in
// productPopUp. Editing the equation or changing the medium clears the answer.
class QXEquationBalancerTool : public QXChemTool {
    Q_OBJECT
public:
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    void balance(QObject* sender);
    void useInLimitingReagents(QObject* sender);

    // The equation on display, when it is balanced.
    const std::optional<equation_balancer::Equation>& balancedEquation() const { return m_equation; }

private:
    void clearAnswer();
    void showEquation(const equation_balancer::Equation& equation);

    QLineEdit* equationField = nullptr;
    QWidget* mediumRadioButtons = nullptr;
    QLineEdit* balancedEquationField = nullptr;
    QTableWidget* speciesTable = nullptr;
    QLabel* splitNote = nullptr;
    QComboBox* productPopUp = nullptr;
    QPushButton* useInLimitingReagentsButton = nullptr;
    std::optional<equation_balancer::Equation> m_equation;
};
