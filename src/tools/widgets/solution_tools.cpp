// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/solution_tools.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "platform/main_thread.h"
#include "tools/solution_formulas.h"

#include <QLabel>
#include <QStringList>

namespace {

using Formula2 = double (*)(double, double);
using Formula3 = double (*)(double, double, double);

// Builds the panels of the solution tools from naming rules, so that the tools differ in little
// but outlet names, starting scales and formulas. statePanel makes one section relating two
// states, from which the dilution, titration, normality and solubility tools are put together;
// amountPanels makes the three sections of the molality and molarity tools. The constructors hand
// the panels to QXPanelTool, which does the reading, converting and writing. QXAmountTool adds the
// enabling and disabling of each section's molar mass field. In every panel the inputs must stand
// in the order its formula takes them.
const QString initialVolumeScale = QStringLiteral("millilitres");
const QString initialMassScale = QStringLiteral("grams");
const QString initialPressureScale = QStringLiteral("atmospheres");

// One section over C1 * Q1 = C2 * Q2 (and the like) in the outlets <section><letter><state>:
// it finds `result` ("M2", "V1") from `inputs` (in the order the formula takes them), where the
// letter c names a concentration used as typed and the letter q a quantity with a pop-up.
// Coefficients (<section><name>Field) follow the inputs.
QXPanel statePanel(const QString& action, const QString& section, QChar c, const QString& initialScale,
                   const QStringList& inputs, const QString& result, QXFormula formula,
                   const QStringList& coefficients = {})
{
    // The first letter of the symbol decides. With c as M in the section "molarity", "M2" becomes
    // the plain quantity molarityM2 and "V1" the scaled quantity molarityV1, starting in the
    // initial scale. A symbol must not be empty, since its first character is read.
    const auto quantity = [&](const QString& symbol) {
        return symbol.front() == c ? QXQuantity::plain(section + symbol)
                                   : QXQuantity::scaled(section + symbol, initialScale);
    };
    QXPanel panel{action, {}, {quantity(result)}, std::move(formula), {}};
    for (const QString& symbol : inputs)
        panel.inputs.push_back(quantity(symbol));
    // Coefficients come last because the formula takes them after the two-state inputs. Their
    // names get "Field" added here, while the other quantities are given as stems.
    for (const QString& name : coefficients)
        panel.inputs.push_back(QXQuantity::coefficient(section + name + QStringLiteral("Field")));
    return panel;
}

// Two sections over C1 * Q1 and state 2: the first (cSection) finds C2 from C1, Q1 and Q2, the
// second (qSection) finds Q2, in its pop-up's scale, from C1, Q1 and C2.
std::vector<QXPanel> twoStatePanels(const QString& cAction, const QString& cSection, const QString& qAction,
                                    const QString& qSection, QChar c, QChar q, const QString& initialScale,
                                    Formula3 secondC, Formula3 secondQ)
{
    // Joins letter and state into a symbol: M and 1 give "M1".
    const auto s = [](QChar letter, int state) { return QString(letter) + QString::number(state); };
    // The two panels share their first two inputs and exchange the other two symbols: the third
    // input of one is the result of the other. The functions passed as secondC and secondQ must
    // take their arguments in exactly this order, as the compiler cannot tell three doubles apart.
    return {statePanel(cAction, cSection, c, initialScale, {s(c, 1), s(q, 1), s(q, 2)}, s(c, 2), QXPanel::single(secondC)),
            statePanel(qAction, qSection, c, initialScale, {s(c, 1), s(q, 1), s(c, 2)}, s(q, 2), QXPanel::single(secondQ))};
}

// C1 * Q1 = C2 * Q2 reads the same with its states exchanged, so the two stock panels reuse the
// functions of the first two with M2 and V2 in front. For 200 mL at 0.5 mol/L made from 50 mL of
// stock, the stock's molarity is 0.5 * 200 / 50 = 2 mol/L.
std::vector<QXPanel> dilutionPanels()
{
    using namespace solution_formulas;
    std::vector<QXPanel> panels = twoStatePanels(QStringLiteral("calculateMolarity:"), QStringLiteral("molarity"),
                                                 QStringLiteral("calculateVolume:"), QStringLiteral("volume"), u'M',
                                                 u'V', initialVolumeScale, &secondConcentration, &secondQuantity);
    // The same relation read from the diluted solution: the stock to take, and a stock's molarity.
    panels.push_back(statePanel(QStringLiteral("calculateStockVolume:"), QStringLiteral("stockVolume"), u'M',
                                initialVolumeScale, {QStringLiteral("M2"), QStringLiteral("V2"), QStringLiteral("M1")},
                                QStringLiteral("V1"), QXPanel::single(&secondQuantity)));
    // V1 stands where the first panel has V2: it is the quantity of the state whose concentration
    // is sought.
    panels.push_back(statePanel(QStringLiteral("calculateStockMolarity:"), QStringLiteral("stockMolarity"), u'M',
                                initialVolumeScale, {QStringLiteral("M2"), QStringLiteral("V2"), QStringLiteral("V1")},
                                QStringLiteral("M1"), QXPanel::single(&secondConcentration)));
    return panels;
}

// The dilution relation with the coefficients of the two substances in the balanced equation.
std::vector<QXPanel> titrationPanels()
{
    using namespace solution_formulas;
    // Appended to the inputs of both panels, so titratedConcentration receives M1, V1, V2,
    // Coefficient1 and Coefficient2, and titratedQuantity the same with M2 in place of V2.
    const QStringList ratio{QStringLiteral("Coefficient1"), QStringLiteral("Coefficient2")};
    return {statePanel(QStringLiteral("calculateMolarity:"), QStringLiteral("molarity"), u'M', initialVolumeScale,
                       {QStringLiteral("M1"), QStringLiteral("V1"), QStringLiteral("V2")}, QStringLiteral("M2"),
                       QXPanel::single(&titratedConcentration), ratio),
            statePanel(QStringLiteral("calculateVolume:"), QStringLiteral("volume"), u'M', initialVolumeScale,
                       {QStringLiteral("M1"), QStringLiteral("V1"), QStringLiteral("M2")}, QStringLiteral("V2"),
                       QXPanel::single(&titratedQuantity), ratio)};
}

// A formula of the first two inputs; the third, the molar mass, has done its work in the
// conversion of the solute quantity.
QXFormula beforeMolarMass(Formula2 formula)
{
    // The count of 3 includes the molar mass, although the formula is not given it. Any other
    // count returns an empty vector, which calculate refuses because a result is missing.
    return [formula](const std::vector<double>& inputs) {
        return inputs.size() == 3 ? std::vector<double>{formula(inputs[0], inputs[1])} : std::vector<double>{};
    };
}

// Filled by position in the two constructors at the end. Neighbouring members have the same type,
// so a swapped pair would compile and bind the wrong outlets or formula; a change of order here
// has to be made there too.
struct AmountNames {
    QString concentrationAction, sizeAction;  // the K and D sections' actions
    QString concentrationSection, sizeSection;
    QString concentration, size;  // the quantity names in the outlets: "Molarity", "Volume"
    QString initialSizeScale;
    Formula2 concentrationFormula, sizeFormula, quantityFormula;
};

// The three sections of an amount tool. In each, the molar mass is the last input, read by the
// conversion of the solute quantity (through the Mass-Moles pop-up) and not by the formula.
std::vector<QXPanel> amountPanels(const AmountNames& n)
{
    // The third section has the same name and action in both amount tools, so they are fixed here
    // and not part of AmountNames.
    const QString quantitySection = QStringLiteral("quantity");
    // Ties the solute quantity to the molar mass of its own section, whose value calculate looks
    // up for the conversion. A mass of 5.844 g at 58.44 g/mol is an amount of 0.1 mol, which is
    // why the formula can do without the molar mass.
    const auto quantity = [&](const QString& section) {
        return QXQuantity::molar(section + QStringLiteral("Quantity"), section + QStringLiteral("MolarMass"),
                                 initialMassScale);
    };
    // The molar mass is also listed as an input in its own right, so that an edit to it clears the
    // answer and a refused entry in it is reported.
    const auto molarMass = [](const QString& section) {
        return QXQuantity::plain(section + QStringLiteral("MolarMass"));
    };
    const auto size = [&](const QString& section) {
        return QXQuantity::scaled(section + n.size, n.initialSizeScale);
    };
    const auto concentration = [&](const QString& section) {
        return QXQuantity::plain(section + n.concentration);
    };
    // The first two inputs change places from section to section to suit each formula: quantity
    // and size, quantity and concentration, concentration and size. In the last section the solute
    // quantity is the result, so the molar mass serves the conversion out of the base scale
    // instead of into it.
    return {
        {n.concentrationAction,
         {quantity(n.concentrationSection), size(n.concentrationSection), molarMass(n.concentrationSection)},
         {concentration(n.concentrationSection)},
         beforeMolarMass(n.concentrationFormula),
         {}},
        {n.sizeAction,
         {quantity(n.sizeSection), concentration(n.sizeSection), molarMass(n.sizeSection)},
         {size(n.sizeSection)},
         beforeMolarMass(n.sizeFormula),
         {}},
        {QStringLiteral("calculateSoluteQuantity:"),
         {concentration(quantitySection), size(quantitySection), molarMass(quantitySection)},
         {quantity(quantitySection)},
         beforeMolarMass(n.quantityFormula),
         {}},
    };
}

// The names must come out the same as those amountPanels builds: "molality" gives the outlets
// molalityQuantityMenu and molalityMolarMassField, and the action molalitySetMenu:. With a name
// that matches no section, setMenu would find no field and do nothing.
std::vector<QXAmountTool::Section> amountSections(std::initializer_list<QString> names)
{
    std::vector<QXAmountTool::Section> sections;
    for (const QString& name : names)
        sections.push_back({name + QStringLiteral("SetMenu:"), name + QStringLiteral("QuantityMenu"),
                            name + QStringLiteral("MolarMassField")});
    return sections;
}

}  // namespace

// All quantities are plain, so no pop-up converts them and the numbers reach the formulas as
// typed. The digit in the outlet names keeps the three panels apart: the solute mass typed in the
// first is not the one used in the third.
QXConcentrationTool::QXConcentrationTool()
    : QXPanelTool({
          {QStringLiteral("calculateSolventMass:"),
           {QXQuantity::plain(QStringLiteral("soluteMass1")), QXQuantity::plain(QStringLiteral("soluteSolubility1"))},
           {QXQuantity::plain(QStringLiteral("solventMass1"))},
           QXPanel::single(&solution_formulas::solventMass),
           {}},
          {QStringLiteral("calculateSoluteMass:"),
           {QXQuantity::plain(QStringLiteral("soluteSolubility2")), QXQuantity::plain(QStringLiteral("solventMass2"))},
           {QXQuantity::plain(QStringLiteral("soluteMass2"))},
           QXPanel::single(&solution_formulas::soluteMass),
           {}},
          {QStringLiteral("calculateSoluteSolubility:"),
           {QXQuantity::plain(QStringLiteral("soluteMass3")), QXQuantity::plain(QStringLiteral("solventMass3"))},
           {QXQuantity::plain(QStringLiteral("soluteSolubility3"))},
           QXPanel::single(&solution_formulas::soluteSolubility),
           {}},
      })
{
}

QXDilutionTool::QXDilutionTool() : QXPanelTool(dilutionPanels()) {}

QXTitrationTool::QXTitrationTool() : QXPanelTool(titrationPanels()) {}

// Uses the same relation and functions as dilution, with N as the letter of the quantity taken as
// typed.
QXNormalityTool::QXNormalityTool()
    : QXPanelTool(twoStatePanels(QStringLiteral("calculateNormality:"), QStringLiteral("normality"),
                                 QStringLiteral("calculateVolume:"), QStringLiteral("volume"), u'N', u'V',
                                 initialVolumeScale, &solution_formulas::secondConcentration,
                                 &solution_formulas::secondQuantity))
{
}

// Here S is used as typed and P goes through a pop-up that starts in atmospheres. The formulas are
// the gas ones, called with S1, P1, P2 and with S1, P1, S2.
QXSolubilityTool::QXSolubilityTool()
    : QXPanelTool(twoStatePanels(QStringLiteral("calculateSolubility:"), QStringLiteral("solubility"),
                                 QStringLiteral("calculatePressure:"), QStringLiteral("pressure"), u'S', u'P',
                                 initialPressureScale, &solution_formulas::gasSolubility,
                                 &solution_formulas::gasPressure))
{
}

QXAmountTool::QXAmountTool(std::vector<QXPanel> panels, std::vector<Section> sections)
    : QXPanelTool(std::move(panels)), m_sections(std::move(sections))
{
}

// The callbacks refer to elements of m_sections, which must therefore stay unchanged after
// binding, like the panels of the base class.
void QXAmountTool::declareBindings(platform::FormBindings& bindings)
{
    QXPanelTool::declareBindings(bindings);
    for (const Section& section : m_sections)
        bindings.action(section.setMenuAction, [this, &section](QObject* sender) { setMenu(section, sender); });
}

// The base class selects the initial scales first; the molar mass fields are then set to match
// what the pop-ups show, as no one has chosen anything yet.
void QXAmountTool::awakeFromNib()
{
    QXPanelTool::awakeFromNib();
    for (const Section& section : m_sections)
        setMenu(section, menu(section.quantityMenu));
}

void QXAmountTool::setMenu(const Section& section, QObject* sender)
{
    QUELLIVAR_ASSERT_MAIN_THREAD();
    // A sender that is null or not a scale pop-up gives null here, and the section's own pop-up is
    // used instead.
    const auto* chosen = qobject_cast<const QXScalePopUpButton*>(sender);
    if (!chosen)
        chosen = menu(section.quantityMenu);
    QXExpressionTextField* molarMass = field(section.molarMassField);
    if (!molarMass || !chosen)
        return;
    // With a molar scale the quantity is already an amount, so there is nothing for the molar mass
    // to convert. Once the field is disabled, commitInputs passes over it and a refused entry left
    // there no longer stops the button.
    const bool needed = !chosen->hasMolarScale();
    molarMass->setEnabled(needed);
    // The field's caption and unit go grey with it.
    if (QWidget* panel = molarMass->parentWidget())
        for (QLabel* label : panel->findChildren<QLabel*>())
            if (label->buddy() == molarMass)
                label->setEnabled(needed);
}

// The size in this tool is the mass of the solvent, starting in grams like the solute. The names
// given to amountSections repeat the two section names and add "quantity", the fixed third one.
QXMolalityTool::QXMolalityTool()
    : QXAmountTool(amountPanels({QStringLiteral("calculateSolventMolality:"), QStringLiteral("calculateSolventMass:"),
                                 QStringLiteral("molality"), QStringLiteral("mass"), QStringLiteral("Molality"),
                                 QStringLiteral("Mass"), initialMassScale, &solution_formulas::molality,
                                 &solution_formulas::solventGrams, &solution_formulas::molalityAmount}),
                   amountSections({QStringLiteral("molality"), QStringLiteral("mass"), QStringLiteral("quantity")}))
{
}

// The size here is the volume of the solution, starting in millilitres. The three formulas follow
// the order concentration, size, solute quantity.
QXMolarityTool::QXMolarityTool()
    : QXAmountTool(amountPanels({QStringLiteral("calculateSolutionMolarity:"),
                                 QStringLiteral("calculateSolutionVolume:"), QStringLiteral("molarity"),
                                 QStringLiteral("volume"), QStringLiteral("Molarity"), QStringLiteral("Volume"),
                                 initialVolumeScale, &solution_formulas::molarity, &solution_formulas::solutionVolume,
                                 &solution_formulas::molarityAmount}),
                   amountSections({QStringLiteral("molarity"), QStringLiteral("volume"), QStringLiteral("quantity")}))
{
}
