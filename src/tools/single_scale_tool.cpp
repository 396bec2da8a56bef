/*
 * Converts a number between two scales of whatever category the form's pop-ups carry. The
 * constructor keeps the starting scales until awakeFromNib selects them, which takes effect only
 * once the outlets from declareBindings are filled. Going through the base scale, calculate needs
 * just two conversions for any pair of scales.
 */
#include "tools/single_scale_tool.h"

#include "numbers/calculator.h"
#include "numbers/widgets/expression_text_field.h"
#include "numbers/widgets/scale_pop_up_button.h"
#include "tools/calculation.h"
#include "tools/initial_scale.h"

QXSingleScaleTool::QXSingleScaleTool(QString initialFromScale, QString initialToScale)
    : m_initialFromScale(std::move(initialFromScale)), m_initialToScale(std::move(initialToScale))
{
}

void QXSingleScaleTool::declareBindings(platform::FormBindings& bindings)
{
    QXChemTool::declareBindings(bindings);
    bindings.outlet("fromField", fromField);
    bindings.outlet("toField", toField);
    bindings.outlet("fromMenu", fromMenu);
    bindings.outlet("toMenu", toMenu);
    bindings.outlet("scaleField", scaleField);
    bindings.action("calculate:", this, &QXSingleScaleTool::calculate);
}

void QXSingleScaleTool::awakeFromNib()
{
    selectInitialScale(fromMenu, m_initialFromScale);
    selectInitialScale(toMenu, m_initialToScale);
}

void QXSingleScaleTool::calculate(QObject*)
{
    performCalculation({fromField, toField, fromMenu, toMenu, scaleField}, [this] {
        const double value = fromField->doubleValue();
        const double base = QXCalculator::convertFromScaleMenu(value, *fromMenu);
        toField->setDoubleValue(QXCalculator::convertToScaleMenu(base, *toMenu));
        // Copied together with each result, so the label names the scale that the number was
        // converted to.
        scaleField->setText(toMenu->titleOfSelectedItem());
    });
}
