#include "tools/widgets/panel_tool.h"

#include "numbers/calculator.h"
#include "numbers/qx_exception.h"
#include "numbers/widgets/expression_text_field.h"
#include "numbers/widgets/qx_additions.h"
#include "numbers/widgets/scale_pop_up_button.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"
#include "tools/widgets/result_field.h"
#include "tools/widgets/tagged_radio_buttons.h"


#include <algorithm>

namespace {

template <class T>
T* find(const std::map<QString, T*>& outlets, const QString& name)
{
    const auto found = outlets.find(name);
    return found == outlets.end() ? nullptr : found->second;
}

}  // namespace

QXPanelTool::QXPanelTool(std::vector<QXPanel> panels) : m_panels(std::move(panels)) {}

void QXPanelTool::declareBindings(platform::FormBindings& bindings)
{
    QXChemTool::declareBindings(bindings);
    const QXPanelOutlets outlets = outletsOfPanels(m_panels);
    for (const QString& name : outlets.fields)
        bindings.outlet(name, m_fields[name]);
    for (const QString& name : outlets.menus)
        bindings.outlet(name, m_menus[name]);
    for (const QString& name : outlets.choices)
        bindings.outlet(name, m_choices[name]);
    for (const QString& name : outlets.notes)
        bindings.outlet(name, m_notes[name]);
    for (const QXPanel& panel : m_panels)
        bindings.action(panel.action, [this, &panel](QObject*) { run(panel); });
}

void QXPanelTool::awakeFromNib()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    for (const QXPanel& panel : m_panels) {
        for (const auto* quantities : {&panel.inputs, &panel.results}) {
            for (const QXQuantity& quantity : *quantities) {
                QXScalePopUpButton* popUp = menu(quantity.menu);
                if (popUp && !quantity.initialScale.isEmpty() &&
                    QXAdditions::itemWithRepresentedObject(*popUp, quantity.initialScale) >= 0)
                    QXAdditions::selectItemWithRepresentedObject(*popUp, quantity.initialScale);
            }
        }
        for (const QXQuantity& result : panel.results)
            if (QXExpressionTextField* resultField = field(result.field))
                showAsResult(*resultField);
        for (const QXQuantity& input : panel.inputs)
            bindMinimum(field(input.field), menu(input.menu));
    }
}

void QXPanelTool::bindMinimum(QXExpressionTextField* inputField, QXScalePopUpButton* popUp)
{
    // Fields without a pop-up hold molar masses, coefficients and the like: the default 0.
    if (!inputField || !popUp)
        return;
    const auto apply = [inputField, popUp] {
        inputField->setMinimum(QXValueMinimum::ofQuantity(popUp->category(), popUp->scale()));
    };
    apply();
    QObject::connect(popUp, &QComboBox::currentIndexChanged, inputField, apply);
}

QXExpressionTextField* QXPanelTool::field(const QString& outlet) const
{
    return find(m_fields, outlet);
}

QXScalePopUpButton* QXPanelTool::menu(const QString& outlet) const
{
    return find(m_menus, outlet);
}

QWidget* QXPanelTool::choice(const QString& outlet) const
{
    return find(m_choices, outlet);
}

QLabel* QXPanelTool::note(const QString& outlet) const
{
    return find(m_notes, outlet);
}

void QXPanelTool::run(const QXPanel& panel)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // A missing outlet was reported when the form loaded; a refused entry beeped on its own.
    if (!hasOutletsOf(panel)) {
        platform::beep();
        return;
    }
    if (!inputsAreAccepted(panel))
        return;
    try {
        calculate(panel);
    } catch (const QXException& failure) {
        platform::log(failure.name() + QStringLiteral(": ") + failure.reason());
        platform::beep();
    }
}

bool QXPanelTool::hasOutletsOf(const QXPanel& panel) const
{
    for (const auto* quantities : {&panel.inputs, &panel.results}) {
        for (const QXQuantity& quantity : *quantities) {
            const bool present = quantity.conversion == QXConversion::Tag ? choice(quantity.field) != nullptr
                                                                          : field(quantity.field) != nullptr;
            if (!present || (!quantity.menu.isEmpty() && !menu(quantity.menu)))
                return false;
        }
    }
    return std::all_of(panel.notes.begin(), panel.notes.end(),
                       [this](const QXPanelNote& panelNote) { return note(panelNote.field) != nullptr; });
}

bool QXPanelTool::inputsAreAccepted(const QXPanel& panel) const
{
    // A disabled field takes no part in the calculation, so what it holds does not matter.
    for (const QXQuantity& input : panel.inputs) {
        if (input.conversion == QXConversion::Tag)
            continue;
        QXExpressionTextField* inputField = field(input.field);
        if (inputField->isEnabled() && !inputField->commitEditing())
            return false;
    }
    return true;
}

void QXPanelTool::calculate(const QXPanel& panel)
{
    // 1. Read every input as typed.
    std::vector<double> typed;
    typed.reserve(panel.inputs.size());
    for (const QXQuantity& input : panel.inputs)
        typed.push_back(input.conversion == QXConversion::Tag ? selectedTagOfRadioButtons(*choice(input.field))
                                                               : field(input.field)->doubleValue());
    const auto typedValueOf = [&](const QString& fieldName) {
        for (std::size_t i = 0; i < panel.inputs.size(); ++i)
            if (panel.inputs[i].field == fieldName)
                return typed[i];
        return field(fieldName) ? field(fieldName)->doubleValue() : 0.0;
    };

    // 2. Bring each into its base scale.
    QXPanelValues values;
    values.inputs.reserve(typed.size());
    for (std::size_t i = 0; i < panel.inputs.size(); ++i) {
        const QXQuantity& input = panel.inputs[i];
        switch (input.conversion) {
        case QXConversion::Scale:
            values.inputs.push_back(QXCalculator::convertFromScaleMenu(typed[i], *menu(input.menu)));
            break;
        case QXConversion::MolarMass:
            values.inputs.push_back(QXCalculator::convertFromScaleMenuMolarMass(
                typed[i], *menu(input.menu), typedValueOf(input.molarMassField)));
            break;
        case QXConversion::None:
        case QXConversion::Tag:
            values.inputs.push_back(typed[i]);
            break;
        }
    }

    // 3. The formula.
    values.results = panel.formula(values.inputs);
    if (values.results.size() != panel.results.size()) {
        platform::log(QStringLiteral("The formula of %1 gave %2 results instead of %3.")
                          .arg(panel.action)
                          .arg(values.results.size())
                          .arg(panel.results.size()));
        platform::beep();
        return;
    }

    // 4. and 5. Each result into its pop-up's scale and its field, in order.
    for (std::size_t i = 0; i < panel.results.size(); ++i) {
        const QXQuantity& result = panel.results[i];
        QXScalePopUpButton* resultMenu = menu(result.menu);
        double shown = values.results[i];
        if (result.conversion == QXConversion::Scale)
            shown = QXCalculator::convertToScaleMenu(shown, *resultMenu);
        else if (result.conversion == QXConversion::MolarMass)
            shown = QXCalculator::convertToScaleMenuMolarMass(shown, *resultMenu, typedValueOf(result.molarMassField));
        field(result.field)->setDoubleValue(shown);
        values.shown.push_back(shown);
        values.resultScaleTitles << (resultMenu ? resultMenu->titleOfSelectedItem() : QString());
    }

    // 6. The texts beside the results.
    for (const QXPanelNote& panelNote : panel.notes)
        note(panelNote.field)->setText(panelNote.text(values));
}
