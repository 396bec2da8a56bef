// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

#include <QLabel>
#include <QString>

#include <array>

// Which of two reactants limits c1 R1 + c2 R2 → cp P, how much of each is used, how much of the
// excess one is left and how much product forms. Each reactant is given in moles or as a mass,
// chosen with its radio buttons (tag 0 moles, tag 1 mass); the choice is the quantity type,
// whose two observable keys enable the matching field and pop-up. The column headings and the
// reactants' panels name each species whose molar-mass field holds its formula (handed over by
// the equation balancer, or typed), and keep the form's "Reactant 1" where it holds a figure.
class QXLimitingReagentsTool : public QXPanelTool {
    Q_OBJECT
    Q_PROPERTY(int reactant1QuantityType READ reactant1QuantityType WRITE setReactant1QuantityType)
    Q_PROPERTY(int reactant2QuantityType READ reactant2QuantityType WRITE setReactant2QuantityType)
    Q_PROPERTY(bool reactant1UsesMoles READ reactant1UsesMoles NOTIFY reactant1UsesMolesChanged)
    Q_PROPERTY(bool reactant1UsesMass READ reactant1UsesMass NOTIFY reactant1UsesMassChanged)
    Q_PROPERTY(bool reactant2UsesMoles READ reactant2UsesMoles NOTIFY reactant2UsesMolesChanged)
    Q_PROPERTY(bool reactant2UsesMass READ reactant2UsesMass NOTIFY reactant2UsesMassChanged)

public:
    QXLimitingReagentsTool();

    void declareBindings(platform::FormBindings& bindings) override;
    // Ties each reactant's radio buttons to its quantity type and its keys to the fields, then
    // starts both reactants in moles.
    void awakeFromNib() override;
    bool takeValues(const QVariantMap& values) override;

    int reactant1QuantityType() const { return m_reactant1QuantityType; }
    int reactant2QuantityType() const { return m_reactant2QuantityType; }
    // Stores the type, then sets UsesMoles (type 0) and UsesMass (any other) and announces both,
    // moles first.
    void setReactant1QuantityType(int type);
    void setReactant2QuantityType(int type);

    bool reactant1UsesMoles() const { return m_reactant1UsesMoles; }
    bool reactant1UsesMass() const { return m_reactant1UsesMass; }
    bool reactant2UsesMoles() const { return m_reactant2UsesMoles; }
    bool reactant2UsesMass() const { return m_reactant2UsesMass; }

Q_SIGNALS:
    void reactant1UsesMolesChanged(bool usesMoles);
    void reactant1UsesMassChanged(bool usesMass);
    void reactant2UsesMolesChanged(bool usesMoles);
    void reactant2UsesMassChanged(bool usesMass);

private:
    void tieReactant(int reactant);
    void setQuantityType(int reactant, int type);
    // The formula the molar-mass field holds; empty for a figure.
    QString formulaIn(const char* molarMassField) const;
    // Heads the columns and the reactants' panels with the formulas the molar-mass fields hold.
    void nameSpecies();

    QLabel* reactionReactant1Label = nullptr;
    QLabel* reactionReactant2Label = nullptr;
    QLabel* reactionProductLabel = nullptr;
    // The form's own headings and panel titles, for a species given by its molar mass alone.
    std::array<QString, 3> m_headings;
    std::array<QString, 2> m_panelTitles;

    int m_reactant1QuantityType = 0;
    int m_reactant2QuantityType = 0;
    bool m_reactant1UsesMoles = true;
    bool m_reactant1UsesMass = false;
    bool m_reactant2UsesMoles = true;
    bool m_reactant2UsesMass = false;
};
