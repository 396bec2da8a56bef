/*
 * Calculates an amount from a mass, or a mass from an amount, in two panels that share no widgets.
 * declareBindings ties the widget pointers and both actions to the form's names, and awakeFromNib
 * then picks the starting scales, so the pointers must be filled by that time. Each action reads
 * its fields, brings the scaled input to its base scale, applies the molar mass and converts the
 * result to the scale its own pop-up shows.
 */
#include "tools/moles_tool.h"

#include "numbers/calculator.h"
#include "numbers/widgets/expression_text_field.h"
#include "numbers/widgets/scale_pop_up_button.h"
#include "tools/calculation.h"
#include "tools/initial_scale.h"

namespace {
// These must match items the pop-ups represent; otherwise selectInitialScale leaves the form's own
// selection in place.
const QString initialMassScale = QStringLiteral("grams");
const QString initialAmountScale = QStringLiteral("moles");
}  // namespace

void QXMolesTool::declareBindings(platform::FormBindings& bindings)
{
    QXChemTool::declareBindings(bindings);
    bindings.outlet("molesSampleField", molesSampleField);
    bindings.outlet("molesMolarField", molesMolarField);
    bindings.outlet("molesQuantityField", molesQuantityField);
    bindings.outlet("massSampleField", massSampleField);
    bindings.outlet("massMolarField", massMolarField);
    bindings.outlet("massQuantityField", massQuantityField);
    bindings.outlet("molesSampleMenu", molesSampleMenu);
    bindings.outlet("molesQuantityMenu", molesQuantityMenu);
    bindings.outlet("massSampleMenu", massSampleMenu);
    bindings.outlet("massQuantityMenu", massQuantityMenu);
    bindings.action("calculateMoles:", this, &QXMolesTool::calculateMoles);
    bindings.action("calculateMass:", this, &QXMolesTool::calculateMass);
}

void QXMolesTool::awakeFromNib()
{
    selectInitialScale(molesSampleMenu, initialMassScale);
    selectInitialScale(massSampleMenu, initialMassScale);
    selectInitialScale(molesQuantityMenu, initialAmountScale);
    selectInitialScale(massQuantityMenu, initialAmountScale);
}

void QXMolesTool::calculateMoles(QObject*)
{
    // The list names every widget the lambda dereferences, so keep the two in step when adding
    // one.
    performCalculation({molesSampleField, molesMolarField, molesQuantityField, molesSampleMenu, molesQuantityMenu}, [this] {
        const double sample = molesSampleField->doubleValue();
        const double molarMass = molesMolarField->doubleValue();
        // The molar mass has no pop-up and is used as typed. 36 g at 18 g/mol gives 2 mol before
        // the result is scaled.
        const double amount = QXCalculator::convertFromScaleMenu(sample, *molesSampleMenu) / molarMass;
        molesQuantityField->setDoubleValue(QXCalculator::convertToScaleMenu(amount, *molesQuantityMenu));
    });
}

void QXMolesTool::calculateMass(QObject*)
{
    performCalculation({massMolarField, massQuantityField, massSampleField, massQuantityMenu, massSampleMenu}, [this] {
        const double molarMass = massMolarField->doubleValue();
        const double amount = massQuantityField->doubleValue();
        // The reverse of calculateMoles: 2 mol at 18 g/mol gives 36 g, without a division that a
        // zero could upset.
        const double mass = molarMass * QXCalculator::convertFromScaleMenu(amount, *massQuantityMenu);
        massSampleField->setDoubleValue(QXCalculator::convertToScaleMenu(mass, *massSampleMenu));
    });
}
