// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/entry_table_tool.h"

#include <QLabel>

class QXExpressionTextField;
class QXScalePopUpButton;

// Dalton's law: the gases' partial pressures, each in a scale of its own, add up to the total,
// shown in the scale of pressureMenu; choosing another scale there converts the total shown.
class QXDaltonsLawTool : public QXEntryTableTool {
    Q_OBJECT
public:
    QXDaltonsLawTool();
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    void calculate(QObject* sender);

    VKTableView* pressuresTableView() const { return tableView(0); }
    QXSortingArrayController* pressuresArrayController() const { return list(0); }
    const QXSortDescriptors& entrySortDescriptors() const { return sortDescriptorsOfTable(0); }
    void setEntrySortDescriptors(const QXSortDescriptors& descriptors) { setSortDescriptorsOfTable(0, descriptors); }

protected:
    void clearAnswer() override;

private:
    QXScalePopUpButton* pressureMenu = nullptr;
    QXExpressionTextField* resultField = nullptr;
};

// The equilibrium expression of a reaction: the products' concentration terms over the
// reactants', and which side it favours; given a known K, where the quotient stands against it.
// Rows dragged from one table to the other are copied.
class QXEquilibriumTool : public QXEntryTableTool {
    Q_OBJECT
public:
    QXEquilibriumTool();
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    void calculate(QObject* sender);

    VKTableView* reactantsTableView() const { return tableView(0); }
    VKTableView* productsTableView() const { return tableView(1); }
    QXSortingArrayController* reactantsArrayController() const { return list(0); }
    QXSortingArrayController* productsArrayController() const { return list(1); }
    const QXSortDescriptors& reactantEntrySortDescriptors() const { return sortDescriptorsOfTable(0); }
    void setReactantEntrySortDescriptors(const QXSortDescriptors& descriptors) { setSortDescriptorsOfTable(0, descriptors); }
    const QXSortDescriptors& productEntrySortDescriptors() const { return sortDescriptorsOfTable(1); }
    void setProductEntrySortDescriptors(const QXSortDescriptors& descriptors) { setSortDescriptorsOfTable(1, descriptors); }

protected:
    void clearAnswer() override;

private:
    QXExpressionTextField* equilibriumTextField = nullptr;
    QLabel* favorTextField = nullptr;
    QXExpressionTextField* equilibriumConstantField = nullptr;  // a known K, optional
};

// Mole fractions: each solute's share of the whole amount of substance, in percent, listed in
// the order of the solutes' rows in a results table that any change of a row clears. A solute given as a mass
// needs its molar mass; without one the calculation is refused and messageField names it.
class QXMoleFractionsTool : public QXEntryTableTool {
    Q_OBJECT
public:
    QXMoleFractionsTool();
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    void calculate(QObject* sender);

    VKTableView* entriesTableView() const { return tableView(0); }
    QXSortingArrayController* entriesArrayController() const { return list(0); }
    QXArrayController* resultsArrayController() const { return m_results; }
    const QXSortDescriptors& entrySortDescriptors() const { return sortDescriptorsOfTable(0); }
    void setEntrySortDescriptors(const QXSortDescriptors& descriptors) { setSortDescriptorsOfTable(0, descriptors); }
    const QXSortDescriptors& resultSortDescriptors() const { return m_results->sortDescriptors(); }
    void setResultSortDescriptors(const QXSortDescriptors& descriptors);

protected:
    void clearAnswer() override;

private:
    QXArrayController* m_results;
    VKTableView* resultsTableView = nullptr;
    QLabel* messageField = nullptr;
};
