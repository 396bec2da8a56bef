// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/widgets/panel_tool.h"

#include <QString>

#include <vector>

// The solution tools. Each form is a set of independent sections, one per quantity it solves for.

// Solute mass, solvent mass and solubility (mass of solute per 100 mass units of solvent), all
// in one mass unit of the user's choice and never converted.
class QXConcentrationTool : public QXPanelTool {
    Q_OBJECT
public:
    QXConcentrationTool();
};

// C1 * V1 = C2 * V2 with the molarity as C: calculateMolarity: finds M2, calculateVolume: V2,
// calculateStockVolume: the volume V1 of stock to take and calculateStockMolarity: its M1.
class QXDilutionTool : public QXPanelTool {
    Q_OBJECT
public:
    QXDilutionTool();
};

// The same relation for a titration's equivalence point, with the two substances' coefficients
// in the balanced equation (each section's Coefficient1 and Coefficient2 fields):
// C1 * V1 / ν1 = C2 * V2 / ν2. calculateMolarity: finds M2, calculateVolume: V2.
class QXTitrationTool : public QXPanelTool {
    Q_OBJECT
public:
    QXTitrationTool();
};

// The same relation with the normality as C: calculateNormality: finds N2, calculateVolume: V2.
class QXNormalityTool : public QXPanelTool {
    Q_OBJECT
public:
    QXNormalityTool();
};

// A gas's solubility in proportion to its pressure, S1 / P1 = S2 / P2: calculateSolubility:
// finds S2, calculatePressure: P2.
class QXSolubilityTool : public QXPanelTool {
    Q_OBJECT
public:
    QXSolubilityTool();
};

// A tool relating a solute quantity (a mass or an amount, through its molar mass) to a
// concentration per mass or volume, in three sections. Each section's quantity pop-up sends its
// set-menu action, which enables the section's molar-mass field exactly when the chosen scale
// is a mass; the form opens with the fields in the state of its initial scales.
class QXAmountTool : public QXPanelTool {
    Q_OBJECT
public:
    struct Section {
        QString setMenuAction;  // e.g. "molaritySetMenu:"
        QString quantityMenu;
        QString molarMassField;
    };

    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

protected:
    QXAmountTool(std::vector<QXPanel> panels, std::vector<Section> sections);

private:
    // Enables or disables the section's molar-mass field for the scale chosen in sender (the
    // section's own pop-up when sender is none).
    void setMenu(const Section& section, QObject* sender);

    std::vector<Section> m_sections;
};

// Molality in mol/kg of solvent: calculateSolventMolality:, calculateSolventMass:,
// calculateSoluteQuantity:, and the set-menu actions molalitySetMenu:, massSetMenu:,
// quantitySetMenu:.
class QXMolalityTool : public QXAmountTool {
    Q_OBJECT
public:
    QXMolalityTool();
};

// Molarity in mol/L of solution: calculateSolutionMolarity:, calculateSolutionVolume:,
// calculateSoluteQuantity:, and the set-menu actions molaritySetMenu:, volumeSetMenu:,
// quantitySetMenu:.
class QXMolarityTool : public QXAmountTool {
    Q_OBJECT
public:
    QXMolarityTool();
};
