// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/limiting_reagents_tool.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "tools/limiting_reagents_formulas.h"
#include "tools/widgets/tagged_radio_buttons.h"

#include <QGroupBox>
#include <QRadioButton>

#include <functional>

using namespace limiting_reagents_formulas;

namespace {

// Builds the single panel that works out the limiting reagent, and keeps the form in step with two
// things the user can change. A radio button leads through setQuantityType() to the signals that
// enable the matching field and pop-up. A molar-mass field holding a formula leads through
// nameSpecies() to the headings and panel titles. The calculation sees its values as one flat
// vector, read through the Input enumeration, so the order in which the panel lists its inputs has
// to agree with it.
const QString moles = QStringLiteral("moles");
const QString grams = QStringLiteral("grams");

// Builds the form's name for a reactant's control: 1 and "MolesTextField" give
// "reactant1MolesTextField".
QString reactant(int number, const char* rest)
{
    return QStringLiteral("reactant%1%2").arg(number).arg(QLatin1StringView(rest));
}

// The inputs, in this order.
enum Input { Type1, Moles1, Mass1, Type2, Moles2, Mass2, Molar1, Molar2, MolarP, Coef1, Coef2, CoefP, InputCount };

// Expects InputCount values, since it indexes without checking. Both the moles and the mass of
// each reactant are passed on, and the type says which of them was given.
Reaction reactionOf(const std::vector<double>& in)
{
    // The tag arrives as a double because it shares the vector with the quantities. Only a value
    // equal to QuantityAsMass means mass; any other reads as moles.
    const auto type = [](double tag) { return tag == QuantityAsMass ? QuantityAsMass : QuantityInMoles; };
    const Coefficients coefficients = coefficientsOf(in[Coef1], in[Coef2], in[CoefP]);
    return {reactantAmount(type(in[Type1]), in[Moles1], in[Mass1], in[Molar1]),
            reactantAmount(type(in[Type2]), in[Moles2], in[Mass2], in[Molar2]),
            in[Molar1],
            in[Molar2],
            in[MolarP],
            coefficients.c1,
            coefficients.c2,
            coefficients.cp};
}

// names gives the reactants' names as the form holds them when a note is written.
QXPanel limitingReagentsPanel(const std::function<ReactantNames()>& names)
{
    // The order of these loops is the order of Input: type, moles and mass of reactant 1 at 0 to
    // 2, the same for reactant 2 at 3 to 5, molar masses at 6 to 8 and coefficients at 9 to 11. A
    // new input needs its place in both.
    std::vector<QXQuantity> inputs;
    for (int number : {1, 2}) {
        inputs.push_back(QXQuantity::choice(reactant(number, "QuantityRadioButtons")));
        inputs.push_back(QXQuantity::named(reactant(number, "MolesTextField"), reactant(number, "MolesScalePopUpButton"), moles));
        inputs.push_back(QXQuantity::named(reactant(number, "MassTextField"), reactant(number, "MassScalePopUpButton"), grams));
    }
    for (const char* name : {"reactant1MolarMassTextField", "reactant2MolarMassTextField", "productMolarMassTextField"})
        inputs.push_back(QXQuantity::molarMass(QString::fromLatin1(name)));
    for (const char* name : {"reactant1CoefficientTextField", "reactant2CoefficientTextField", "productCoefficientTextField"})
        inputs.push_back(QXQuantity::coefficient(QString::fromLatin1(name)));

    // Results in the order they are written.
    std::vector<QXQuantity> results;
    // These stems and the list returned by formula below run in parallel; moving one without the
    // other would write a value into the wrong field.
    for (const char* stem : {"limitingReagentUsedMoles", "excessReagentUsedMoles", "limitingReagentUsedMass",
                             "excessReagentUsedMass", "excessReagentRemainingMoles", "excessReagentRemainingMass",
                             "productMoles", "productMass"}) {
        const QString name = QString::fromLatin1(stem);
        // The ending of the stem picks the unit: "productMoles" gets moles and "productMass" gets
        // grams. Their controls are then "productMolesTextField" and "productMolesScaleMenu", and
        // likewise for mass.
        results.push_back(QXQuantity::named(name + "TextField", name + "ScaleMenu",
                                            name.endsWith(QLatin1String("Moles")) ? moles : grams));
    }

    const auto formula = [](const std::vector<double>& in) -> std::vector<double> {
        // reactionOf() reads up to CoefP, so a vector of another size is answered with no results.
        if (in.size() != InputCount)
            return {};
        const Outcome o = limitingReagent(reactionOf(in));
        return {o.limitingUsedMoles,    o.excessUsedMoles,     o.limitingUsedMass, o.excessUsedMass,
                o.excessRemainingMoles, o.excessRemainingMass, o.productMoles,     o.productMass};
    };
    // The results are bare numbers that do not say which reactant ran out, so the reaction is
    // worked out again from the inputs to get the verdict.
    const auto verdictOf = [](const QXPanelValues& values) { return limitingReagent(reactionOf(values.inputs)).verdict; };
    return {QStringLiteral("calculate:"),
            std::move(inputs),
            std::move(results),
            formula,
            {{QStringLiteral("limitingReagentFormulaTextField"),
              [verdictOf, names](const QXPanelValues& values) { return limitingName(verdictOf(values), names()); }},
             {QStringLiteral("excessReagentFormulaTextField"),
              [verdictOf, names](const QXPanelValues& values) { return excessName(verdictOf(values), names()); }}}};
}

}  // namespace

// The lambda captures this while the base class is still to be constructed. That works because
// building the panel only stores it; calling it there would reach fields of an unfinished object.
// It reads the formulas afresh at each call.
QXLimitingReagentsTool::QXLimitingReagentsTool()
    : QXPanelTool({limitingReagentsPanel([this] {
          return ReactantNames{formulaIn("reactant1MolarMassTextField"), formulaIn("reactant2MolarMassTextField")};
      })})
{
}

void QXLimitingReagentsTool::declareBindings(platform::FormBindings& bindings)
{
    QXPanelTool::declareBindings(bindings);
    bindings.outlet(QStringLiteral("reactionReactant1Label"), reactionReactant1Label);
    bindings.outlet(QStringLiteral("reactionReactant2Label"), reactionReactant2Label);
    bindings.outlet(QStringLiteral("reactionProductLabel"), reactionProductLabel);
}

void QXLimitingReagentsTool::awakeFromNib()
{
    QXPanelTool::awakeFromNib();
    // Tied before the types are set, so that the signals sent by the two setters below reach the
    // fields and the mass controls start disabled.
    tieReactant(1);
    tieReactant(2);
    setReactant1QuantityType(QuantityInMoles);
    setReactant2QuantityType(QuantityInMoles);
    const std::array<QLabel*, 3> headings{reactionReactant1Label, reactionReactant2Label, reactionProductLabel};
    // Saved before nameSpecies() can overwrite the labels, since this is the text it goes back to.
    // A label the form lacks leaves an empty string.
    for (std::size_t i = 0; i < headings.size(); ++i)
        m_headings[i] = headings[i] ? headings[i]->text() : QString();
    for (int number : {1, 2}) {
        // Only a group box has a title; for another kind of widget the saved title stays empty,
        // and nameSpecies() skips it by the same cast.
        if (const auto* panel = qobject_cast<const QGroupBox*>(choice(reactant(number, "QuantityRadioButtons"))))
            m_panelTitles[std::size_t(number - 1)] = panel->title();
    }
    // A molar mass is committed as its field's editing ends; the headings follow it then.
    for (const char* name : {"reactant1MolarMassTextField", "reactant2MolarMassTextField", "productMolarMassTextField"}) {
        if (QXExpressionTextField* molarMass = field(QString::fromLatin1(name)))
            connect(molarMass, &QLineEdit::editingFinished, this, &QXLimitingReagentsTool::nameSpecies);
    }
}

// Values set from code do not end an edit, so editingFinished cannot be relied on to update the
// headings. They are renewed here whatever the base class answers.
bool QXLimitingReagentsTool::takeValues(const QVariantMap& values)
{
    const bool taken = QXPanelTool::takeValues(values);
    nameSpecies();
    return taken;
}

QString QXLimitingReagentsTool::formulaIn(const char* molarMassField) const
{
    const QXExpressionTextField* molarMass = field(QString::fromLatin1(molarMassField));
    return molarMass ? molarMass->formula() : QString();
}

// Can run any number of times, because it starts from the fields and the saved texts, not from
// what the labels show. With H2O in the first field the heading reads "H2O" and the panel "H2O
// given"; once a plain figure replaces it, both return to the form's wording.
void QXLimitingReagentsTool::nameSpecies()
{
    const std::array<QString, 3> formulas{formulaIn("reactant1MolarMassTextField"),
                                          formulaIn("reactant2MolarMassTextField"),
                                          formulaIn("productMolarMassTextField")};
    const std::array<QLabel*, 3> headings{reactionReactant1Label, reactionReactant2Label, reactionProductLabel};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (headings[i])
            headings[i]->setText(formulas[i].isEmpty() ? m_headings[i] : formulas[i]);
    }
    // The first two formulas belong to the reactants, so number - 1 indexes both arrays; the
    // product has no such panel.
    for (int number : {1, 2}) {
        const std::size_t i = std::size_t(number - 1);
        if (auto* panel = qobject_cast<QGroupBox*>(choice(reactant(number, "QuantityRadioButtons"))))
            panel->setTitle(formulas[i].isEmpty() ? m_panelTitles[i] : tr("%1 given").arg(formulas[i]));
    }
}

void QXLimitingReagentsTool::tieReactant(int number)
{
    QWidget* buttons = choice(reactant(number, "QuantityRadioButtons"));
    if (!buttons)
        return;
    for (QRadioButton* button : buttons->findChildren<QRadioButton*>()) {
        connect(button, &QRadioButton::toggled, this, [this, number, buttons](bool checked) {
            // The button going off reports too; only the one coming on decides the type.
            if (!checked)
                return;
            const int type = selectedTagOfRadioButtons(*buttons);
            // Stops a loop. setQuantityType() stores the type before it selects the button, so the
            // toggle it causes finds the two equal and ends here. After a click the stored type is
            // still the old one, and the change goes through.
            if (type != (number == 1 ? m_reactant1QuantityType : m_reactant2QuantityType))
                setQuantityType(number, type);
        });
    }
    // Looks the controls up by name when a signal arrives, and tests each by itself, so a form
    // with the field but no pop-up still works.
    const auto enable = [this, number](const char* fieldName, const char* menuName, bool enabled) {
        if (QWidget* quantityField = field(reactant(number, fieldName)))
            quantityField->setEnabled(enabled);
        if (QWidget* quantityMenu = menu(reactant(number, menuName)))
            quantityMenu->setEnabled(enabled);
    };
    const auto enableMoles = [enable](bool on) { enable("MolesTextField", "MolesScalePopUpButton", on); };
    const auto enableMass = [enable](bool on) { enable("MassTextField", "MassScalePopUpButton", on); };
    // Tied to the form's buttons, so that the connections go with the form when it is given back.
    if (number == 1) {
        connect(this, &QXLimitingReagentsTool::reactant1UsesMolesChanged, buttons, enableMoles);
        connect(this, &QXLimitingReagentsTool::reactant1UsesMassChanged, buttons, enableMass);
    } else {
        connect(this, &QXLimitingReagentsTool::reactant2UsesMolesChanged, buttons, enableMoles);
        connect(this, &QXLimitingReagentsTool::reactant2UsesMassChanged, buttons, enableMass);
    }
}

void QXLimitingReagentsTool::setReactant1QuantityType(int type)
{
    setQuantityType(1, type);
}

void QXLimitingReagentsTool::setReactant2QuantityType(int type)
{
    setQuantityType(2, type);
}

// Serves both reactants by picking references to the members of one; any number other than 1 means
// reactant 2.
void QXLimitingReagentsTool::setQuantityType(int number, int type)
{
    int& stored = number == 1 ? m_reactant1QuantityType : m_reactant2QuantityType;
    bool& usesMoles = number == 1 ? m_reactant1UsesMoles : m_reactant2UsesMoles;
    bool& usesMass = number == 1 ? m_reactant1UsesMass : m_reactant2UsesMass;
    // Must come before the button is selected below: the toggled handler compares against this
    // value, and with the old one it would call back into this method.
    stored = type;
    usesMoles = type == QuantityInMoles;
    // The exact opposite of usesMoles, so one of the pair is enabled and the other disabled, even
    // for an unknown type.
    usesMass = type != QuantityInMoles;
    if (QWidget* buttons = choice(reactant(number, "QuantityRadioButtons")))
        selectRadioButtonWithTag(*buttons, type);
    // Sent even when nothing changed. awakeFromNib() depends on it: the members already say moles
    // by default, yet the fields still have to be told.
    Q_EMIT(number == 1 ? reactant1UsesMolesChanged(usesMoles) : reactant2UsesMolesChanged(usesMoles));
    Q_EMIT(number == 1 ? reactant1UsesMassChanged(usesMass) : reactant2UsesMassChanged(usesMass));
}
