// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/empirical_formula_tool.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/result_field.h"
#include "numbers/expression_formatter.h"
#include "platform/widgets/alert.h"
#include "tables/tool_entries.h"
#include "tools/empirical_formula.h"
#include "tools/widgets/field_title.h"
#include "tools/widgets/result_table.h"
#include "tools/widgets/tagged_radio_buttons.h"

#include <QAbstractButton>

using namespace empirical_formula;

namespace {

// Stands in the two formula fields while there is no formula to show.
const QString dash = QStringLiteral("\u2014");
// The values 0 and 1 are the tags of the radio buttons in the form, so the order here has to match
// them.
enum BasisTag { PercentagesTag, MassesTag };

}  // namespace

// Describes one table to the base class, which builds the list, its columns and the row actions
// from it. The element key is given twice: once as a column and once, at the end, as the name key,
// by which the list is first sorted and whose cell opens for typing in a new row.
QXEmpiricalFormulaTool::QXEmpiricalFormulaTool()
    : QXEntryTableTool(QXEmpiricalFormulaToolEntryPboardType, QXEmpiricalFormulaToolEntry::objectClass(),
                       {{QStringLiteral("elementsTableView"),
                         QStringLiteral("elementsArrayController"),
                         {{QXEmpiricalFormulaToolElementKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Element")},
                          {QXEmpiricalFormulaToolValueKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Mass (g) or percentage"),
                           QXColumnCell::Number}},
                         QXEmpiricalFormulaToolElementKey}})
{
}

void QXEmpiricalFormulaTool::declareBindings(platform::FormBindings& bindings)
{
    QXEntryTableTool::declareBindings(bindings);
    bindings.outlet(QStringLiteral("basisRadioButtons"), basisRadioButtons);
    bindings.outlet(QStringLiteral("byDifferenceField"), byDifferenceField);
    bindings.outlet(QStringLiteral("sampleMassField"), sampleMassField);
    bindings.outlet(QStringLiteral("molarMassField"), molarMassField);
    bindings.outlet(QStringLiteral("empiricalFormulaField"), empiricalFormulaField);
    bindings.outlet(QStringLiteral("empiricalMolarMassField"), empiricalMolarMassField);
    bindings.outlet(QStringLiteral("multiplierField"), multiplierField);
    bindings.outlet(QStringLiteral("nField"), nField);
    bindings.outlet(QStringLiteral("molecularFormulaField"), molecularFormulaField);
    bindings.outlet(QStringLiteral("ratiosTable"), ratiosTable);
    bindings.action(QStringLiteral("calculate:"), this, &QXEmpiricalFormulaTool::calculate);
}

void QXEmpiricalFormulaTool::awakeFromNib()
{
    QXEntryTableTool::awakeFromNib();
    for (QLineEdit* result : std::initializer_list<QLineEdit*>{empiricalFormulaField, empiricalMolarMassField,
                                                               multiplierField, nField, molecularFormulaField})
        if (result)
            showAsResult(*result);
    if (multiplierField)
        multiplierField->setShowsWholeNumbersPlainly(true);
    if (molarMassField)
        molarMassField->setReadsFormulas(true);
    if (basisRadioButtons) {
        // Selected before the connections are made, so this first choice does not run the handler;
        // the calls at the end of this method do that work once.
        selectRadioButtonWithTag(*basisRadioButtons, PercentagesTag);
        for (QAbstractButton* button : basisRadioButtons->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::toggled, this, [this] {
                // With exclusive buttons, toggled comes from the one going off as well as the one
                // going on, so this runs twice for one click. Both calls must therefore stay
                // repeatable.
                updateBasis();
                clearAnswer();
            });
    }
    // textEdited reports typing only, not text set by the program, so an old answer goes as soon
    // as the user changes an input it was based on.
    for (QLineEdit* input : std::initializer_list<QLineEdit*>{byDifferenceField, sampleMassField, molarMassField})
        if (input)
            connect(input, &QLineEdit::textEdited, this, [this] { clearAnswer(); });
    if (ratiosTable)
        prepareResultTable(*ratiosTable, {tr("Element"), tr("Value"), tr("Moles"), tr("Ratio"), tr("Atoms")});
    updateBasis();
    clearAnswer();
}

// The sample mass has a meaning only beside masses. Disabling the field also makes calculate skip
// its check, so text left there cannot stop a calculation from percentages.
void QXEmpiricalFormulaTool::updateBasis()
{
    if (basisRadioButtons && sampleMassField)
        sampleMassField->setEnabled(selectedTagOfRadioButtons(*basisRadioButtons) == MassesTag);
}

// The base class calls this too, whenever the entries change, and the lists exist before a form is
// loaded; hence the null checks.
void QXEmpiricalFormulaTool::clearAnswer()
{
    for (QLineEdit* formula : {empiricalFormulaField, molecularFormulaField})
        if (formula)
            formula->setText(dash);
    for (QXExpressionTextField* result : {empiricalMolarMassField, multiplierField, nField})
        if (result)
            result->clearValue();
    // Removes the rows but keeps the column headings set in awakeFromNib.
    if (ratiosTable)
        ratiosTable->setRowCount(0);
}

void QXEmpiricalFormulaTool::calculate(QObject*)
{
    if (!basisRadioButtons || !byDifferenceField || !sampleMassField || !molarMassField || !empiricalFormulaField
        || !empiricalMolarMassField || !multiplierField || !nField || !molecularFormulaField || !ratiosTable) {
        platform::beep();
        return;
    }
    // The old answer goes first, so a refusal further down leaves no result that belongs to
    // earlier input. The rows are arranged before any result is written, because a change
    // signalled by the list clears the answer.
    clearAnswer();
    arrangeRowsForAnswer();
    for (QXExpressionTextField* input : {sampleMassField, molarMassField}) {
        // Commits text still being typed, so that doubleValue below reads what the field shows.
        // The first refused field ends the run with its title and reason.
        if (input->isEnabled() && !input->commitEditing()) {
            platform::beep();
            setStatusText(tr("%1: %2").arg(titleOfField(*input), input->refusalReason()));
            return;
        }
    }
    const Basis basis = selectedTagOfRadioButtons(*basisRadioButtons) == MassesTag ? Basis::Masses : Basis::Percentages;
    QList<Entry> entries;
    for (const QXEntryPointer& pointer : elementsArrayController()->arrangedObjects()) {
        // The cast holds because the list was created with this tool's entry class in the
        // constructor.
        const auto& element = static_cast<const QXEmpiricalFormulaToolEntry&>(*pointer);
        entries.append({element.elementSymbol().trimmed(), element.elementValue()});
    }
    const QString difference = byDifferenceField->text().trimmed();
    // Goes in last, with 0 as a placeholder and the flag that marks it as the remainder: with 40
    // and 6.7 percent entered, 53.3 percent is left for it.
    if (!difference.isEmpty())
        entries.append({difference, 0, true});
    // An empty molar mass (or 0, which no compound has) asks for the empirical formula alone.
    const double molarMass = molarMassField->doubleValue();
    // Left out for percentages, and also for masses when the field holds nothing above 0, so a
    // missing mass is never passed on as a real 0.
    const std::optional<double> sampleMass =
        basis == Basis::Masses && sampleMassField->doubleValue() > 0 ? std::optional(sampleMassField->doubleValue()) : std::nullopt;
    const Result result = empiricalFormula(entries, basis, molarMass > 0 ? std::optional(molarMass) : std::nullopt, sampleMass,
                                           QXExpressionFormatter::sharedInstance().numberFormat());
    if (!result.succeeded())
        platform::beep();
    // A molar mass that does not fit still leaves the empirical formula to show.
    if (result.empirical.isEmpty()) {
        // Without an empirical formula there is nothing to show, and the fields stay as
        // clearAnswer left them.
        setStatusText(result.failure);
        return;
    }
    empiricalFormulaField->setText(result.empirical);
    empiricalMolarMassField->setDoubleValue(result.empiricalMolarMass);
    multiplierField->setDoubleValue(result.multiplier);
    // When no n was found, or the molar mass did not fit, nField stays empty and the molecular
    // formula keeps its dash. When it fits, CH2O at about 30.03 g/mol and a molar mass of 180.16
    // give n = 6 and C6H12O6.
    if (result.succeeded() && result.n) {
        nField->setDoubleValue(*result.n);
        molecularFormulaField->setText(result.molecular);
    }
    const QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    ratiosTable->setRowCount(int(result.rows.size()));
    for (int row = 0; row < result.rows.size(); ++row) {
        const ElementRow& element = result.rows[row];
        setResultRow(*ratiosTable, row,
                     {element.symbol, formatter.stringForObjectValue(element.value),
                      formatter.stringForObjectValue(element.moles), formatter.stringForObjectValue(element.ratio),
                      QString::number(element.count)},
                     1);
    }
    // After a failure that still gave an empirical formula, the reason stands beside the partial
    // answer. An empty warning clears what an earlier run left.
    setStatusText(result.succeeded() ? result.warning : result.failure);
}
