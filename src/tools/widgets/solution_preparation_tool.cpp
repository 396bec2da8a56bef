// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/solution_preparation_tool.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "numbers/expression_formatter.h"
#include "numbers/scale_symbols.h"
#include "tools/solution_preparation.h"
#include "tools/widgets/tagged_radio_buttons.h"

#include <QAbstractButton>

namespace {

// Works out the mass of solid to weigh with a single panel whose formula branches on a radio
// button. The base class reads, converts and writes; this code adds the starting values, keeps the
// molar mass field and two labels in step with the buttons through updateTarget, and composes the
// instruction after each successful calculation. The values of Target must equal the tags of the
// radio buttons.
enum Target { Molarity, MassConcentration };
// Positions in the vector the formula receives. They must follow the order of the inputs in the
// constructor; InputCount, being last, is their number, 5.
enum Input { TargetKind, Concentration, Volume, MolarMass, Purity, InputCount };

const QString targetGroup = QStringLiteral("preparationConcentrationRadioButtons");
const QString volumeStem = QStringLiteral("preparationVolume");

}  // namespace

// The note's callback captures this while the base class is still being constructed. It is called
// only after a successful calculation, when the object is complete.
QXSolutionPreparationTool::QXSolutionPreparationTool()
    : QXPanelTool({{QStringLiteral("calculateMass:"),
                    {QXQuantity::choice(targetGroup), QXQuantity::plain(QStringLiteral("preparationConcentration")),
                     QXQuantity::scaled(volumeStem, QStringLiteral("millilitres")),
                     QXQuantity::molarMass(QStringLiteral("preparationMolarMassField")),
                     QXQuantity::plain(QStringLiteral("preparationPurity"))},
                    {QXQuantity::scaled(QStringLiteral("preparationMass"), QStringLiteral("grams"))},
                    [](const std::vector<double>& in) -> std::vector<double> {
                        // An empty result fails the count check in calculate, which then refuses
                        // the calculation.
                        if (in.size() != InputCount)
                            return {};
                        if (static_cast<int>(in[TargetKind]) == MassConcentration)
                            return {solution_preparation::massForMassConcentration(in[Concentration], in[Volume], in[Purity])};
                        // By the relation shown on the form, 1 mol/L, 0.25 L, 58.44 g/mol and a
                        // purity of 100 give 1 × 0.25 × 58.44 ÷ 1 = 14.61 g. At a purity of 50 the
                        // mass doubles.
                        return {solution_preparation::massForMolarity(in[Concentration], in[Volume], in[MolarMass], in[Purity])};
                    },
                    {{QStringLiteral("preparationInstructionNote"),
                      [this](const QXPanelValues& values) { return instruction(values); }}}}})
{
}

void QXSolutionPreparationTool::awakeFromNib()
{
    QXPanelTool::awakeFromNib();
    if (QXExpressionTextField* purity = field(QStringLiteral("preparationPurityField"))) {
        // A purity of 100 makes the divisor 1, so the user who leaves it alone gets the mass of
        // the pure solid.
        purity->setDoubleValue(100);
        purity->setMinimum(QXValueMinimum::percentage());
    }
    if (QWidget* buttons = choice(targetGroup)) {
        selectRadioButtonWithTag(*buttons, Molarity);
        for (QAbstractButton* button : buttons->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::toggled, this, [this] { updateTarget(); });
    }
    // The button was selected before updateTarget was connected, so the first state of the field
    // and labels has to be set by hand.
    updateTarget();
}

void QXSolutionPreparationTool::updateTarget()
{
    QWidget* buttons = choice(targetGroup);
    if (!buttons)
        return;
    // Anything but the mass concentration tag counts as a molarity. The formula tests the same
    // way, so form and calculation cannot disagree.
    const bool molarity = selectedTagOfRadioButtons(*buttons) != MassConcentration;
    // Disabling the field does more than grey it: commitInputs then ignores a refused entry in it,
    // and instruction leaves the substance out.
    if (QXExpressionTextField* molarMass = field(QStringLiteral("preparationMolarMassField")))
        molarMass->setEnabled(molarity);
    // This label and the next are not outlets of the panel, so they are found by object name in
    // the window; one that is absent is skipped.
    if (QLabel* unit = buttons->window()->findChild<QLabel*>(QStringLiteral("preparationConcentrationUnit")))
        unit->setText(molarity ? tr("mol/L") : tr("g/L"));
    if (QLabel* relation = buttons->window()->findChild<QLabel*>(QStringLiteral("preparationFormula")))
        relation->setText(molarity ? tr("m = c × V × M ÷ (purity ÷ 100)") : tr("m = ρ × V ÷ (purity ÷ 100)"));
}

// Uses the pop-ups and the volume field without null checks, relying on calculate running just for
// panels whose outlets are all present.
QString QXSolutionPreparationTool::instruction(const QXPanelValues& values) const
{
    const QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    QXScalePopUpButton* massMenu = menu(QStringLiteral("preparationMassMenu"));
    QXScalePopUpButton* volumeMenu = menu(volumeStem + QStringLiteral("Menu"));
    QXExpressionTextField* volumeField = field(volumeStem + QStringLiteral("Field"));
    const QXScaleSymbolTable& symbols = sharedScaleSymbols();
    QXExpressionTextField* molarMass = field(QStringLiteral("preparationMolarMassField"));
    // Empty when the molar mass takes no part or the field gives no formula; the shorter sentence
    // is then used.
    const QString substance = molarMass && molarMass->isEnabled() ? molarMass->formula() : QString();
    const QString mass = formatter.stringForObjectValue(values.shown.at(0)) + u' '
                         + symbols.value(massMenu->scale(), massMenu->scale());
    // The volume as typed, without the display's trailing zeros: "250 mL".
    const QString volume = formatter.numberFormat().significant(volumeField->doubleValue(), 12) + u' '
                           + symbols.value(volumeMenu->scale(), volumeMenu->scale());
    return substance.isEmpty() ? tr("Weigh %1, dissolve, and make up to %2.").arg(mass, volume)
                               : tr("Weigh %1 %2, dissolve, and make up to %3.").arg(mass, substance, volume);
}
