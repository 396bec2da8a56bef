// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/entry_table_tool.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

class QXExpressionTextField;

// The empirical formula of a compound from its elements' masses or percentages (the elements
// table, read as basisRadioButtons says: tag 0 percentages, 1 masses), with one more element by
// difference when byDifferenceField names it; with a molar mass, the molecular formula too.
// The moles, ratios and atoms of each element show in ratiosTable; a warning (percentages off
// 100, n off a whole number) goes to the status line beside the answer.
class QXEmpiricalFormulaTool : public QXEntryTableTool {
    Q_OBJECT
public:
    QXEmpiricalFormulaTool();
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    void calculate(QObject* sender);

    VKTableView* elementsTableView() const { return tableView(0); }
    QXSortingArrayController* elementsArrayController() const { return list(0); }

protected:
    void clearAnswer() override;

private:
    void updateBasis();

    QWidget* basisRadioButtons = nullptr;
    QLineEdit* byDifferenceField = nullptr;
    QXExpressionTextField* sampleMassField = nullptr;
    QXExpressionTextField* molarMassField = nullptr;
    QLineEdit* empiricalFormulaField = nullptr;
    QXExpressionTextField* empiricalMolarMassField = nullptr;
    QXExpressionTextField* multiplierField = nullptr;
    QXExpressionTextField* nField = nullptr;
    QLineEdit* molecularFormulaField = nullptr;
    QTableWidget* ratiosTable = nullptr;
};
