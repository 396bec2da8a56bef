// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/equation_balancer_tool.h"

#include "form_blocks/result_field.h"
#include "numbers/expression_formatter.h"
#include "platform/notification_center.h"
#include "platform/widgets/alert.h"
#include "tools/widgets/result_table.h"
#include "tools/widgets/stacked_panels.h"
#include "tools/widgets/tagged_radio_buttons.h"

#include <QAbstractButton>

using namespace equation_balancer;

namespace {

// Takes the typed equation and the chosen medium to the solver and shows what comes back. A
// success goes through showEquation(), which fills the table and the product pop-up; a failure
// goes to the split note and the status text. m_equation is the state the methods share:
// showEquation() sets it, useInLimitingReagents() reads it and clearAnswer() empties it, so it has
// to change together with what the form displays. awakeFromNib() must have run first, because it
// makes the connections that drop an answer once its input changes.
const QString dash = QStringLiteral("\u2014");

}  // namespace

void QXEquationBalancerTool::declareBindings(platform::FormBindings& bindings)
{
    QXChemTool::declareBindings(bindings);
    bindings.outlet(QStringLiteral("equationField"), equationField);
    bindings.outlet(QStringLiteral("mediumRadioButtons"), mediumRadioButtons);
    bindings.outlet(QStringLiteral("balancedEquationField"), balancedEquationField);
    bindings.outlet(QStringLiteral("speciesTable"), speciesTable);
    bindings.outlet(QStringLiteral("splitNote"), splitNote);
    bindings.outlet(QStringLiteral("productPopUp"), productPopUp);
    bindings.outlet(QStringLiteral("useInLimitingReagentsButton"), useInLimitingReagentsButton);
    bindings.action(QStringLiteral("balance:"), this, &QXEquationBalancerTool::balance);
    bindings.action(QStringLiteral("useInLimitingReagents:"), this, &QXEquationBalancerTool::useInLimitingReagents);
}

void QXEquationBalancerTool::awakeFromNib()
{
    QXChemTool::awakeFromNib();
    if (mediumRadioButtons) {
        // Selected before the connections below are made, so this starting choice does not itself
        // run clearAnswer().
        selectRadioButtonWithTag(*mediumRadioButtons, static_cast<int>(Medium::AsWritten));
        // With exclusive buttons one change toggles two of them, the one going off and the one
        // coming on, so clearAnswer() may run twice. It must stay harmless to repeat.
        for (QAbstractButton* button : mediumRadioButtons->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::toggled, this, [this] { clearAnswer(); });
    }
    if (equationField) {
        // textEdited reports typing only; a setText() from code does not emit it and so would
        // leave the old answer standing.
        connect(equationField, &QLineEdit::textEdited, this, [this] { clearAnswer(); });
        lineUpStackedPanels(*equationField->window());
    }
    if (balancedEquationField)
        showAsResult(*balancedEquationField);
    if (speciesTable)
        prepareResultTable(*speciesTable, {tr("Species"), tr("Side"), tr("Coefficient"), tr("Molar mass (g/mol)")});
    clearAnswer();
}

// Puts the form in its no-answer state. Each outlet is tested because this also runs from
// awakeFromNib(), where a form may lack some of them. The status text is left alone, so callers
// set or empty it themselves.
void QXEquationBalancerTool::clearAnswer()
{
    m_equation.reset();
    if (balancedEquationField)
        balancedEquationField->setText(dash);
    if (speciesTable)
        speciesTable->setRowCount(0);
    if (splitNote)
        splitNote->clear();
    // An emptied combo box has the current index -1, which useInLimitingReagents() refuses.
    if (productPopUp)
        productPopUp->clear();
    if (productPopUp)
        productPopUp->setEnabled(false);
    if (useInLimitingReagentsButton)
        useInLimitingReagentsButton->setEnabled(false);
}

void QXEquationBalancerTool::balance(QObject*)
{
    // showEquation() uses balancedEquationField and speciesTable without testing them, and relies
    // on this check. The pop-up and the button are left out because they are optional and tested
    // where they are used. Nothing on display has changed when this returns.
    if (!equationField || !mediumRadioButtons || !balancedEquationField || !speciesTable || !splitNote) {
        platform::beep();
        return;
    }
    // Cleared before the solver runs, so that a failure never stands beside the previous equation.
    clearAnswer();
    const int medium = selectedTagOfRadioButtons(*mediumRadioButtons);
    // The tag is compared instead of cast, so a value that matches neither Acidic nor Basic falls
    // back to AsWritten and cannot become an invalid Medium.
    const Outcome outcome = equation_balancer::balance(
        equationField->text(), medium == static_cast<int>(Medium::Acidic) ? Medium::Acidic
                               : medium == static_cast<int>(Medium::Basic) ? Medium::Basic
                                                                            : Medium::AsWritten);
    if (!outcome.succeeded()) {
        platform::beep();
        QStringList parts;
        for (const Equation& part : outcome.independentReactions)
            parts << part.text();
        // Two independent reactions A and B read "It splits into: A; B". A failure without parts
        // leaves the note empty.
        splitNote->setText(parts.isEmpty() ? QString() : tr("It splits into: %1").arg(parts.join(QStringLiteral("; "))));
        setStatusText(outcome.failure);
        return;
    }
    showEquation(*outcome.equation);
    // Removes the reason an earlier failure left, which clearAnswer() does not touch.
    setStatusText({});
}

// Expects clearAnswer() to have run just before, as balance() does: the products are appended to
// the pop-up, so items still in it would shift the indexes.
void QXEquationBalancerTool::showEquation(const Equation& equation)
{
    // A copy is kept, since the outcome that owns the equation ends with balance().
    m_equation = equation;
    balancedEquationField->setText(equation.text());
    const QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    int row = 0;
    // The rows must exist before they are filled. Two reactants and one product make three rows;
    // row runs on across both sides, so the product lands in row 2.
    speciesTable->setRowCount(int(equation.reactants.size() + equation.products.size()));
    for (const auto* side : {&equation.reactants, &equation.products}) {
        const QString sideName = side == &equation.reactants ? tr("reactant") : tr("product");
        for (const Term& term : *side) {
            setResultRow(*speciesTable, row++,
                         {term.species.text, sideName, QString::fromStdString(term.coefficient.get_str()),
                          formatter.stringForObjectValue(term.species.molarMass)},
                         2);
        }
    }
    // Only a reaction of two reactants fits the limiting reagents form. For one reactant giving
    // two products, both products are still listed, but the pop-up and the button stay disabled.
    const bool twoReactants = equation.reactants.size() == 2;
    if (productPopUp) {
        for (const Term& term : equation.products)
            productPopUp->addItem(term.species.text);
        productPopUp->setEnabled(twoReactants);
    }
    if (useInLimitingReagentsButton)
        useInLimitingReagentsButton->setEnabled(twoReactants);
}

void QXEquationBalancerTool::useInLimitingReagents(QObject*)
{
    // m_equation is tested first because the later conditions dereference it. The index is checked
    // at both ends: -1 means no product is chosen, and an index past the products would read
    // outside the vector.
    if (!m_equation || m_equation->reactants.size() != 2 || !productPopUp || productPopUp->currentIndex() < 0
        || productPopUp->currentIndex() >= int(m_equation->products.size())) {
        platform::beep();
        return;
    }
    const Term& r1 = m_equation->reactants[0];
    const Term& r2 = m_equation->reactants[1];
    // The pop-up was filled in the order of products, so its index is the product's index.
    const Term& product = m_equation->products[std::size_t(productPopUp->currentIndex())];
    const auto coefficient = [](const Term& term) { return term.coefficient.get_d(); };
    // A molar-mass field reads the formula itself; the electron has none to give.
    const auto molarMass = [](const Term& term) {
        return term.species.counts.isEmpty() ? QVariant(term.species.molarMass) : QVariant(term.species.formula);
    };
    // The keys are field names of the limiting reagents form and must match those its panel is
    // built with. Amounts are not passed, as an equation gives only proportions.
    const QVariantMap values{
        {QStringLiteral("reactant1CoefficientTextField"), coefficient(r1)},
        {QStringLiteral("reactant2CoefficientTextField"), coefficient(r2)},
        {QStringLiteral("productCoefficientTextField"), coefficient(product)},
        {QStringLiteral("reactant1MolarMassTextField"), molarMass(r1)},
        {QStringLiteral("reactant2MolarMassTextField"), molarMass(r2)},
        {QStringLiteral("productMolarMassTextField"), molarMass(product)},
    };
    // The other tool is named by its class in the notification, so this one needs neither its
    // header nor a pointer to it.
    platform::NotificationCenter::defaultCenter().postNotificationNameObject(
        QString::fromLatin1(QXShowToolNotificationName), this,
        {{QStringLiteral("class"), QStringLiteral("QXLimitingReagentsTool")}, {QStringLiteral("values"), values}});
}
