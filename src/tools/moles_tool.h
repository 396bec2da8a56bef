#pragma once

#include "shell/widgets/chem_tool.h"

class QXExpressionTextField;
class QXScalePopUpButton;

// Converts between the mass of a sample and its amount of substance through the molar mass,
// which is a plain number in grams per mole (the base mass per base amount). Two panels: the
// amount from a mass, and the mass from an amount.
class QXMolesTool : public QXChemTool {
    Q_OBJECT
public:
    void declareBindings(platform::FormBindings& bindings) override;
    void awakeFromNib() override;

    // n = sample mass (in the base mass scale) / molar mass, shown in molesQuantityMenu's scale.
    void calculateMoles(QObject* sender);
    // m = molar mass * amount (in the base amount scale), shown in massSampleMenu's scale.
    void calculateMass(QObject* sender);

private:
    QXExpressionTextField* molesSampleField = nullptr;
    QXExpressionTextField* molesMolarField = nullptr;
    QXExpressionTextField* molesQuantityField = nullptr;
    QXExpressionTextField* massSampleField = nullptr;
    QXExpressionTextField* massMolarField = nullptr;
    QXExpressionTextField* massQuantityField = nullptr;
    QXScalePopUpButton* molesSampleMenu = nullptr;
    QXScalePopUpButton* molesQuantityMenu = nullptr;
    QXScalePopUpButton* massSampleMenu = nullptr;
    QXScalePopUpButton* massQuantityMenu = nullptr;
};
