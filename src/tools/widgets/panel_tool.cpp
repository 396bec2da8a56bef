// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/panel_tool.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/pop_up_items.h"
#include "form_blocks/result_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "numbers/calculator.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_lookup.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/widgets/alert.h"
#include "tools/result_check.h"
#include "tools/widgets/field_title.h"
#include "tools/widgets/stacked_panels.h"
#include "tools/widgets/tagged_radio_buttons.h"


#include <QAbstractButton>

#include <algorithm>
#include <cmath>

namespace {

// Runs panels described as data: each names its input and result outlets, a formula and its notes,
// and one calculation path serves them all. Binding creates the outlet slots, awakeFromNib
// prepares the fields and connects their signals, and from then on a button, an edit or a pop-up
// change leads to calculate, which reads, converts, applies the formula, checks and only then
// writes. A refusal at any step clears the panel's results and sets the status text. Outlet
// lookups can give null, so hasOutletsOf must hold before calculate, commitInputs or watchChanges
// runs, as they use the outlets unchecked.
template <class T>
T* find(const std::map<QString, T*>& outlets, const QString& name)
{
    const auto found = outlets.find(name);
    return found == outlets.end() ? nullptr : found->second;
}

}  // namespace

QXPanelTool::QXPanelTool(std::vector<QXPanel> panels)
    : m_panels(std::move(panels))
{
}

void QXPanelTool::declareBindings(platform::FormBindings& bindings)
{
    QXChemTool::declareBindings(bindings);
    const QXPanelOutlets outlets = outletsOfPanels(m_panels);
    // Indexing the map creates a null slot for a name met for the first time. An outlet that the
    // form does not fill therefore stays null, which is how hasOutletsOf notices it; panels that
    // name the same outlet share one slot.
    for (const QString& name : outlets.fields)
        bindings.outlet(name, m_fields[name]);
    for (const QString& name : outlets.menus)
        bindings.outlet(name, m_menus[name]);
    for (const QString& name : outlets.choices)
        bindings.outlet(name, m_choices[name]);
    for (const QString& name : outlets.notes)
        bindings.outlet(name, m_notes[name]);
    // The callback keeps a reference to the element of m_panels, as do the connections in
    // watchChanges. The vector must not grow, shrink or be reassigned once this has run, or those
    // references would dangle.
    for (const QXPanel& panel : m_panels)
        bindings.action(panel.action, [this, &panel](QObject*) { run(panel); });
}

// The order of the steps matters. Initial scales are selected before bindMinimum reads them, and
// coefficients and molar mass fields are prepared before the first calculation can read them. A
// panel's change handlers are connected last, so its own setup does not set them off. A subclass
// that follows typing has to say so before this runs, or the first calculation is left out.
void QXPanelTool::awakeFromNib()
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    for (const QXPanel& panel : m_panels) {
        for (const auto* quantities : {&panel.inputs, &panel.results}) {
            for (const QXQuantity& quantity : *quantities) {
                QXScalePopUpButton* popUp = menu(quantity.menu);
                // An initial scale that the pop-up does not list is passed over, and the pop-up
                // keeps the selection it had.
                if (popUp && !quantity.initialScale.isEmpty() &&
                    QXAdditions::itemWithRepresentedObject(*popUp, quantity.initialScale) >= 0)
                    QXAdditions::selectItemWithRepresentedObject(*popUp, quantity.initialScale);
            }
        }
        for (const QXQuantity& result : panel.results)
            if (QXExpressionTextField* resultField = field(result.field))
                showAsResult(*resultField);
        for (const QXQuantity& input : panel.inputs) {
            bindMinimum(field(input.field), menu(input.menu));
            if (QXExpressionTextField* coefficient = input.isCoefficient ? field(input.field) : nullptr) {
                // An empty or zero coefficient is refused as it is typed, so the form starts with
                // the commonest one.
                coefficient->setShowsWholeNumbersPlainly(true);
                // bindMinimum leaves a field without a pop-up alone, so the stricter limit for a
                // coefficient is set here, after it.
                coefficient->setMinimum(QXValueMinimum::positive());
                coefficient->setDoubleValue(1);
            }
            if (input.isMolarMass)
                if (QXExpressionTextField* molarMass = field(input.field))
                    molarMass->setReadsFormulas(true);
        }
        // Whatever converts through a molar mass finds it in a field that takes a formula.
        for (const auto* quantities : {&panel.inputs, &panel.results})
            for (const QXQuantity& quantity : *quantities)
                if (QXExpressionTextField* molarMass = field(quantity.molarMassField))
                    molarMass->setReadsFormulas(true);
        for (const QXPanelNote& panelNote : panel.notes)
            if (QLabel* label = note(panelNote.field))
                reserveHeightOfNote(*label);
        // Nothing is worked out yet, unless the tool follows the typing.
        if (hasOutletsOf(panel)) {
            if (!m_followsTyping || !calculate(panel, Reading::AsTyped))
                clearResults(panel);
            watchChanges(panel);
        }
    }
    // The form is the window of its fields until the tool takes it as its view.
    for (const auto& [outlet, inputField] : m_fields)
        if (inputField) {
            lineUpStackedPanels(*inputField->window());
            break;
        }
}

void QXPanelTool::bindMinimum(QXExpressionTextField* inputField, QXScalePopUpButton* popUp)
{
    // Fields without a pop-up hold molar masses, coefficients and the like: the default 0.
    if (!inputField || !popUp)
        return;
    // The limit depends on both the category and the scale, so it is worked out anew for each
    // selection: the same least quantity is a different number in another unit.
    const auto apply = [inputField, popUp] {
        inputField->setMinimum(QXValueMinimum::ofQuantity(popUp->category(), popUp->scale()));
    };
    apply();
    // The field is the context object, so the connection ends with it. Qt calls slots in the order
    // they were connected, and awakeFromNib connects this one before watchChanges connects the
    // same pop-up; the new minimum is thus in force when a unit change leads to a recalculation.
    QObject::connect(popUp, &QComboBox::currentIndexChanged, inputField, apply);
}

void QXPanelTool::reserveHeightOfNote(QLabel& label)
{
    // Empty, a note would take no room and push what is below it down when its text comes; a
    // note that wraps keeps room for two lines, which every verdict fits in.
    const int lines = label.wordWrap() ? 2 : 1;
    // The margin and the frame count once above and once below the text. A wrapping label with a
    // line spacing of 16, no margin and a frame of 1 gets 2 * 16 + 2 * (0 + 1) = 34 pixels. A
    // larger minimum set in the form is kept.
    const int height = lines * label.fontMetrics().lineSpacing() + 2 * (label.margin() + label.frameWidth());
    label.setMinimumHeight(std::max(label.minimumHeight(), height));
    // Just the vertical part of the alignment is replaced, so that a one-line text in a two-line
    // space sits at the top; the horizontal part stays as the form has it.
    label.setAlignment((label.alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
}

// Null both for a name that no panel declared and for a declared outlet that was not filled. The
// three lookups below behave the same way.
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
    // A missing outlet was reported when the form loaded.
    if (!hasOutletsOf(panel)) {
        platform::beep();
        return;
    }
    // On failure calculate has already cleared the results and set the status text, so the sound
    // is all that is left to add. Calculations set off by typing do not pass through here and stay
    // silent.
    if (!calculate(panel, Reading::Committed))
        platform::beep();
}

// The action must match the panel's name in full, as in "calculateMass:" with its colon. A name
// that matches no panel does nothing.
void QXPanelTool::inputsChanged(const QString& action)
{
    for (const QXPanel& panel : m_panels)
        if (panel.action == action && hasOutletsOf(panel))
            inputChanged(panel);
}

bool QXPanelTool::hasOutletsOf(const QXPanel& panel) const
{
    for (const auto* quantities : {&panel.inputs, &panel.results}) {
        for (const QXQuantity& quantity : *quantities) {
            // A choice lives in m_choices and everything else in m_fields, so the conversion
            // decides where to look. A quantity with an empty menu name needs no pop-up; one that
            // names a pop-up must have it.
            const bool present = quantity.conversion == QXConversion::Tag ? choice(quantity.field) != nullptr
                                                                          : field(quantity.field) != nullptr;
            if (!present || (!quantity.menu.isEmpty() && !menu(quantity.menu)))
                return false;
        }
    }
    return std::all_of(panel.notes.begin(), panel.notes.end(),
                       [this](const QXPanelNote& panelNote) { return note(panelNote.field) != nullptr; });
}

// Stops at the first refusal, so the fields after it keep their pending text uncommitted. The
// caller uses the returned field for its title and reason.
QXExpressionTextField* QXPanelTool::commitInputs(const QXPanel& panel)
{
    // A disabled field takes no part in the calculation, so what it holds does not matter.
    for (const QXQuantity& input : panel.inputs) {
        if (input.conversion == QXConversion::Tag)
            continue;
        QXExpressionTextField* inputField = field(input.field);
        if (inputField->isEnabled() && !inputField->commitEditing())
            return inputField;
    }
    return nullptr;
}

// Writes all the results or none: nothing reaches the result fields until every input has been
// read, converted and calculated and every result has passed the check. Committed takes the
// fields' values after commitInputs has accepted them; AsTyped asks each field to read its present
// text and stops at the first that gives no number.
bool QXPanelTool::calculate(const QXPanel& panel, Reading reading)
{
    const auto refuse = [&](const QString& status) {
        clearResults(panel);
        setStatusText(status);
        return false;
    };

    // 1. Read every input as typed.
    std::vector<double> typed;
    typed.reserve(panel.inputs.size());
    if (reading == Reading::Committed) {
        if (QXExpressionTextField* refused = commitInputs(panel))
            return refuse(tr("%1: %2").arg(titleOfField(*refused), refused->refusalReason()));
    }
    // typed[i] belongs to panel.inputs[i]. A disabled field also contributes its value, because
    // the formula finds its inputs by position and a gap would shift the later ones.
    for (const QXQuantity& input : panel.inputs) {
        if (input.conversion == QXConversion::Tag) {
            typed.push_back(selectedTagOfRadioButtons(*choice(input.field)));
            continue;
        }
        QXExpressionTextField& inputField = *field(input.field);
        QString reason;
        const std::optional<double> value =
            reading == Reading::Committed ? std::optional<double>(inputField.doubleValue()) : inputField.valueOfText(&reason);
        if (!value)
            return refuse(tr("%1: %2").arg(titleOfField(inputField), reason));
        typed.push_back(*value);
    }
    // Looks among the values just read first, so that a molar mass used in a conversion comes from
    // the same reading as the other inputs. A field that is not an input of this panel gives its
    // own value, and a missing one counts as 0.
    const auto typedValueOf = [&](const QString& fieldName) {
        for (std::size_t i = 0; i < panel.inputs.size(); ++i)
            if (panel.inputs[i].field == fieldName)
                return typed[i];
        return field(fieldName) ? field(fieldName)->doubleValue() : 0.0;
    };

    QXPanelValues values;
    try {
        // 2. Bring each into its base scale.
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
        // A formula returns an empty vector when it is given the wrong number of inputs, and that
        // ends here. Without this check the loop below would index past the end of the results.
        if (values.results.size() != panel.results.size()) {
            platform::log(QStringLiteral("The formula of %1 gave %2 results instead of %3.")
                              .arg(panel.action)
                              .arg(values.results.size())
                              .arg(panel.results.size()));
            return refuse(tr("The calculation could not be run."));
        }

        // 4. Each result into its pop-up's scale.
        for (std::size_t i = 0; i < panel.results.size(); ++i) {
            const QXQuantity& result = panel.results[i];
            QXScalePopUpButton* resultMenu = menu(result.menu);
            double shown = values.results[i];
            if (result.conversion == QXConversion::Scale)
                shown = QXCalculator::convertToScaleMenu(shown, *resultMenu);
            else if (result.conversion == QXConversion::MolarMass)
                shown = QXCalculator::convertToScaleMenuMolarMass(shown, *resultMenu, typedValueOf(result.molarMassField));
            values.shown.push_back(shown);
            // A result without a pop-up adds an empty title, which keeps the titles in step with
            // the results.
            values.resultScaleTitles << (resultMenu ? resultMenu->titleOfSelectedItem() : QString());
        }
    } catch (const QXException& failure) {
        platform::log(failure.name() + QStringLiteral(": ") + failure.reason());
        return refuse(tr("The calculation could not be run: %1").arg(failure.reason()));
    }

    // 5. Results that cannot stand are not shown.
    if (const QString reason = reasonAgainstResults(panel, typed, values); !reason.isEmpty())
        return refuse(reason);

    // 6. and 7. The results, then the texts beside them.
    for (std::size_t i = 0; i < panel.results.size(); ++i)
        field(panel.results[i].field)->setDoubleValue(values.shown[i]);
    for (const QXPanelNote& panelNote : panel.notes) {
        const QString key = panelNote.messageKey(values);
        // The message key is passed as the value too. A note may thus be a whole sentence, as the
        // weighing instruction of the solution preparation tool is, and not just a short
        // identifier.
        note(panelNote.field)->setText(bundle().localizedStringForKeyValueTable(key, key, QString()));
    }
    setStatusText({});
    return true;
}

// The first result that cannot stand decides the reason, and calculate then withholds the others
// as well. With two results of which the second is infinite, neither is shown and the reason is
// about the second.
QString QXPanelTool::reasonAgainstResults(const QXPanel& panel, const std::vector<double>& typed,
                                          const QXPanelValues& values) const
{
    for (std::size_t i = 0; i < values.shown.size(); ++i) {
        const QXQuantity& result = panel.results[i];
        const QXExpressionTextField& resultField = *field(result.field);
        const QXScalePopUpButton* resultMenu = menu(result.menu);
        QXResultCheck check{titleOfField(resultField), values.shown[i], {}, resultField.minimum(), {}};
        if (resultMenu) {
            check.unit = scaleSymbolOfTitle(resultMenu->titleOfSelectedItem());
            // The minimum of a result is taken from its pop-up at this moment, because bindMinimum
            // is applied to the inputs of a panel and not to its results.
            check.minimum = QXValueMinimum::ofQuantity(resultMenu->category(), resultMenu->scale());
        }
        // Choices are skipped because a tag of 0 is a valid selection, such as Molarity in the
        // solution preparation tool, and not a quantity left at zero.
        for (std::size_t j = 0; j < panel.inputs.size(); ++j)
            if (panel.inputs[j].conversion != QXConversion::Tag && typed[j] == 0.0)
                check.zeroInputs << titleOfField(*field(panel.inputs[j].field));
        QString reason = reasonAgainstResult(check);
        if (reason.isEmpty())
            continue;
        // A panel can explain the failure in its own terms. Its text replaces the general reason,
        // but is asked for just when the check has already failed, and an empty answer keeps the
        // general one.
        if (panel.whyNoResult)
            if (const QString why = panel.whyNoResult(values); !why.isEmpty())
                reason = why;
        return reason;
    }
    return {};
}

// The notes go with the results, so that no instruction or verdict is left beside an empty answer.
void QXPanelTool::clearResults(const QXPanel& panel)
{
    for (const QXQuantity& result : panel.results)
        field(result.field)->clearValue();
    for (const QXPanelNote& panelNote : panel.notes)
        note(panelNote.field)->clear();
}

// The first result can speak for the rest because calculate writes them all together and
// clearResults empties them all together.
bool QXPanelTool::isAnswered(const QXPanel& panel) const
{
    return !panel.results.empty() && field(panel.results.front().field)->hasValue();
}

// To be called once for a panel: a second call would connect each signal again and repeat the work
// on every change.
void QXPanelTool::watchChanges(const QXPanel& panel)
{
    for (const QXQuantity& input : panel.inputs) {
        if (input.conversion == QXConversion::Tag) {
            // In an exclusive group one click toggles two buttons, one off and one on, so
            // inputChanged can run twice. That does no harm, as clearing or calculating again ends
            // in the same state.
            for (QAbstractButton* button : choice(input.field)->findChildren<QAbstractButton*>())
                connect(button, &QAbstractButton::toggled, this, [this, &panel] { inputChanged(panel); });
            continue;
        }
        QXExpressionTextField* inputField = field(input.field);
        // textEdited is sent for the user's typing and not for setText, so values written by code
        // do not arrive here. takeValues therefore clears the affected answers itself.
        connect(inputField, &QLineEdit::textEdited, this, [this, &panel] { inputChanged(panel); });
        connect(inputField, &QXExpressionTextField::refusalChanged, this, [this] { updateStatusFromFields(); });
        if (QXScalePopUpButton* inputMenu = menu(input.menu))
            connect(inputMenu, &QComboBox::currentIndexChanged, this, [this, &panel] { inputChanged(panel); });
    }
    for (const QXQuantity& result : panel.results)
        if (QXScalePopUpButton* resultMenu = menu(result.menu))
            connect(resultMenu, &QComboBox::currentIndexChanged, this, [this, &panel] { resultScaleChanged(panel); });
}

void QXPanelTool::inputChanged(const QXPanel& panel)
{
    if (m_followsTyping) {
        calculate(panel, Reading::AsTyped);
        return;
    }
    clearResults(panel);
    updateStatusFromFields();
}

// With no answer on display, a tool that waits for its button does nothing here, so a change of
// unit alone brings up neither a result nor a refusal.
void QXPanelTool::resultScaleChanged(const QXPanel& panel)
{
    // The answer on display, in the unit now chosen: worked out again from the same inputs.
    if (m_followsTyping || isAnswered(panel))
        calculate(panel, Reading::AsTyped);
}

// Looks through all panels in their order, not just the one that changed. Once an entry in one
// panel is corrected, a refusal still standing in another takes its place in the status text.
void QXPanelTool::updateStatusFromFields()
{
    for (const QXPanel& panel : m_panels) {
        if (!hasOutletsOf(panel))
            continue;
        for (const QXQuantity& input : panel.inputs) {
            if (input.conversion == QXConversion::Tag)
                continue;
            const QXExpressionTextField* inputField = field(input.field);
            if (inputField->isRefused()) {
                setStatusText(tr("%1: %2").arg(titleOfField(*inputField), inputField->refusalReason()));
                return;
            }
        }
    }
    setStatusText({});
}

bool QXPanelTool::takeValues(const QVariantMap& values)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // The fields are looked up in outlet slots that the form fills, so the view has to exist
    // before the loop starts.
    if (!toolView())
        return false;
    bool taken = false;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        QXExpressionTextField* inputField = field(value.key());
        if (!inputField)
            continue;
        // Text is tested for first because a string also counts as convertible to double: a
        // formula would otherwise take the numeric branch and arrive as 0.
        if (value->typeId() == QMetaType::QString) {
            // Text, such as a formula for a molar mass, is read as if typed.
            inputField->setText(value->toString());
            // setText resets the line edit's modified flag. It is set again so that the text
            // counts as an edit when it is committed.
            inputField->setModified(true);
            inputField->commitEditing();
        } else if (value->canConvert<double>()) {
            inputField->setDoubleValue(value->toDouble());
        } else {
            continue;
        }
        taken = true;
        // A field can serve several panels, and the answer of each one that reads it is now out of
        // date.
        for (const QXPanel& panel : m_panels)
            if (std::any_of(panel.inputs.begin(), panel.inputs.end(),
                            [&](const QXQuantity& input) { return input.field == value.key(); }))
                clearResults(panel);
    }
    updateStatusFromFields();
    return taken;
}
