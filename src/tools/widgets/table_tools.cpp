// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/widgets/table_tools.h"

#include "form_blocks/expression_text_field.h"
#include "form_blocks/result_field.h"
#include "form_blocks/scale_pop_up_button.h"
#include "numbers/calculator.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_lookup.h"
#include "platform/bundle.h"
#include "platform/widgets/alert.h"
#include "tables/tool_entries.h"
#include "tools/table_tool_formulas.h"
#include "tools/widgets/field_title.h"
#include "tools/widgets/warning_text.h"

namespace {

// A row stores its unit as an index into a category. The category given to the Unit column and the
// one calculate() looks the index up in must therefore be the same, or a row would be converted in
// another unit than it shows.
const QString pressureCategory = QString::fromLatin1(QXScalePressureKey);
const QString massMolesCategory = QString::fromLatin1(QXScaleMassMolesKey);

// The cast is unchecked: the caller must name the entry class its tool handed to the base
// constructor, and the pointer must not be null. The reference is good for as long as the entry
// itself lives.
template <class Entry>
const Entry& as(const QXEntryPointer& entry)
{
    return static_cast<const Entry&>(*entry);
}

}  // namespace

// Dalton's law -------------------------------------------------------------------------------

QXDaltonsLawTool::QXDaltonsLawTool()
    : QXEntryTableTool(QXDaltonsLawToolEntryPboardType, QXDaltonsLawToolEntry::objectClass(),
                       {{QStringLiteral("pressuresTableView"),
                         QStringLiteral("pressuresArrayController"),
                         {{QXDaltonsLawToolGasNameKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Gas")},
                          {QXDaltonsLawToolPressureValueKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Partial Pressure"),
                           QXColumnCell::Number},
                          {QXDaltonsLawToolScaleValueKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Unit"),
                           QXColumnCell::Scale, pressureCategory}},
                         QXDaltonsLawToolGasNameKey}})
{
}

void QXDaltonsLawTool::declareBindings(platform::FormBindings& bindings)
{
    QXEntryTableTool::declareBindings(bindings);
    bindings.outlet(QStringLiteral("pressureMenu"), pressureMenu);
    bindings.outlet(QStringLiteral("resultField"), resultField);
    bindings.action(QStringLiteral("calculate:"), this, &QXDaltonsLawTool::calculate);
}

// The field is emptied before the menu is connected, so a change of unit finds a value to convert
// only after a calculation has put one there.
void QXDaltonsLawTool::awakeFromNib()
{
    QXEntryTableTool::awakeFromNib();
    if (resultField)
        showAsResult(*resultField);
    clearAnswer();
    if (pressureMenu)
        connect(pressureMenu, &QComboBox::currentIndexChanged, this, [this] {
            // The total shown, in the unit now chosen; none is shown once the rows change.
            if (resultField && resultField->hasValue())
                calculate(pressureMenu);
        });
}

void QXDaltonsLawTool::clearAnswer()
{
    if (resultField)
        resultField->clearValue();
}

// The sender is ignored, so the action and a change of unit take the same path. The total is
// worked out afresh from the rows instead of from the number shown, so switching units back and
// forth adds no rounding error. Rows worth 1 and 2 base units add up to 3; in a menu unit worth
// half a base unit the field shows 6.
void QXDaltonsLawTool::calculate(QObject*)
{
    if (!pressureMenu || !resultField) {
        platform::beep();
        return;
    }
    runCalculation([this] {
        std::vector<double> basePressures;
        for (const QXEntryPointer& entry : pressuresArrayController()->arrangedObjects()) {
            const auto& gas = as<QXDaltonsLawToolEntry>(entry);
            // The stored value is a position in the category, not a factor, and has to be turned
            // into a scale before the pressure can be converted.
            const QString scale = QXCalculator::scaleAtIndexInCategory(unsigned(gas.scaleValue()), pressureCategory);
            basePressures.push_back(QXCalculator::convertFromScaleCategory(gas.pressureValue(), scale, pressureCategory));
        }
        const double total = QXCalculator::convertToScaleMenu(daltonsLawTotal(basePressures), *pressureMenu);
        // The total is checked in the unit it would be shown in and before the field is touched,
        // so a refused total is not written there.
        if (refusesResult({titleOfField(*resultField), total, scaleSymbolOfTitle(pressureMenu->titleOfSelectedItem()),
                           QXValueMinimum::zero(), {}}))
            return false;
        resultField->setDoubleValue(total);
        setStatusText({});
        return true;
    });
}

// Equilibrium --------------------------------------------------------------------------------

namespace {

// The stem yields both names: "reactants" gives "reactantsTableView" and
// "reactantsArrayController". The two tables differ in nothing else, so a row of one fits the
// other.
QXEntryTableDescription equilibriumTable(const QString& stem)
{
    return {stem + QStringLiteral("TableView"),
            stem + QStringLiteral("ArrayController"),
            {{QXEquilibriumToolSubstanceNameKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Substance")},
             {QXEquilibriumToolConcentrationValueKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Concentration (mol/L)"),
              QXColumnCell::Number},
             {QXEquilibriumToolCoefficientValueKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Coefficient"),
              QXColumnCell::Coefficient}},
            QXEquilibriumToolSubstanceNameKey};
}

// Rows with a concentration of 0 are kept, as calculate() needs them to explain a refused
// quotient. An empty list gives an empty side.
QXReactionSide reactionSide(const QXSortingArrayController& list)
{
    QXReactionSide side;
    for (const QXEntryPointer& entry : list.arrangedObjects()) {
        const auto& species = as<QXEquilibriumToolEntry>(entry);
        side.push_back({species.substanceName(), species.concentrationValue(), species.coefficientValue()});
    }
    return side;
}

}  // namespace

// The order matters: the accessors take table 0 for the reactants and table 1 for the products, so
// swapping the two would turn the quotient upside down.
QXEquilibriumTool::QXEquilibriumTool()
    : QXEntryTableTool(QXEquilibriumToolEntryPboardType, QXEquilibriumToolEntry::objectClass(),
                       {equilibriumTable(QStringLiteral("reactants")), equilibriumTable(QStringLiteral("products"))})
{
}

void QXEquilibriumTool::declareBindings(platform::FormBindings& bindings)
{
    QXEntryTableTool::declareBindings(bindings);
    bindings.outlet(QStringLiteral("equilibriumTextField"), equilibriumTextField);
    bindings.outlet(QStringLiteral("favorTextField"), favorTextField);
    bindings.outlet(QStringLiteral("equilibriumConstantField"), equilibriumConstantField);
    bindings.action(QStringLiteral("calculate:"), this, &QXEquilibriumTool::calculate);
}

void QXEquilibriumTool::awakeFromNib()
{
    QXEntryTableTool::awakeFromNib();
    if (equilibriumTextField)
        showAsResult(*equilibriumTextField);
    clearAnswer();
    // A verdict holds for the K it was judged against, so typing another one drops the answer
    // until the next calculation. Qt emits textEdited for the user's edits, not for text set by
    // code.
    if (equilibriumConstantField)
        connect(equilibriumConstantField, &QLineEdit::textEdited, this, [this] {
            clearAnswer();
            setStatusText({});
        });
}

// The quotient and its verdict go together, since the verdict means nothing without the number it
// describes.
void QXEquilibriumTool::clearAnswer()
{
    if (equilibriumTextField)
        equilibriumTextField->clearValue();
    if (favorTextField)
        favorTextField->clear();
}

void QXEquilibriumTool::calculate(QObject*)
{
    // The calculation below uses these three fields without further checks, so it must not start
    // when one is missing.
    if (!equilibriumTextField || !favorTextField || !equilibriumConstantField) {
        platform::beep();
        return;
    }
    // The known K is optional: left empty (or 0, which no K is), the quotient is judged against 1.
    if (!equilibriumConstantField->commitEditing()) {
        // The old answer belonged to an earlier K and must not stay beside the refusal of the new
        // one.
        clearAnswer();
        setStatusText(tr("%1: %2").arg(titleOfField(*equilibriumConstantField),
                                       equilibriumConstantField->refusalReason()));
        return;
    }
    // With nothing listed there is no reaction to judge.
    if (reactantsArrayController()->arrangedObjects().isEmpty() && productsArrayController()->arrangedObjects().isEmpty()) {
        // Two empty lists stop here; a reaction with rows on one side alone goes on to the
        // calculation.
        platform::beep();
        clearAnswer();
        setStatusText(tr("List the reactants and products of the reaction first."));
        return;
    }
    // Read after commitEditing() has accepted the text, so that the number matches what is now
    // typed.
    const double constant = equilibriumConstantField->doubleValue();
    runCalculation([&] {
        const QXReactionSide reactants = reactionSide(*reactantsArrayController());
        const QXReactionSide products = reactionSide(*productsArrayController());
        // For N2 + 3 H2 = 2 NH3 with concentrations of 1, 2 and 4, the products give 4 squared,
        // 16, the reactants 1 times 2 cubed, 8, and the quotient is 2.
        const double quotient = equilibriumQuotient(reactants, products);
        // An unbounded or undefined quotient comes from concentrations of 0: [N2] is 0.
        QStringList zeros;
        for (const QXReactionSide* side : {&reactants, &products})
            for (const QXSpecies& species : *side)
                if (species.concentration == 0)
                    zeros << QStringLiteral("[%1]").arg(species.name);
        if (refusesResult({titleOfField(*equilibriumTextField), quotient, {}, QXValueMinimum::zero(), zeros}))
            return false;
        // A quotient of 2 is compared with a K of 8 if that was entered; with a K of 0 it is
        // judged by itself. Either way the result is a key, which the bundle turns into the text
        // shown.
        const QString verdict = constant != 0 ? equilibriumComparisonKey(quotient, constant)
                                              : equilibriumVerdictKey(quotient);
        equilibriumTextField->setDoubleValue(quotient);
        favorTextField->setText(bundle().localizedStringForKeyValueTable(verdict, QString(), QString()));
        setStatusText({});
        return true;
    });
}

// Mole fractions -----------------------------------------------------------------------------

namespace {

// Used for both the results controller and its table view, so that their columns cannot drift
// apart.
const std::vector<QXEntryColumn> resultColumns{
    {QXMoleFractionsToolSoluteNameKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Component")},
    {QXMoleFractionsToolFractionalPartKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Mole Fraction (%)"),
     QXColumnCell::Number}};

}  // namespace

// The base class is given the table of solutes alone. The results list is created here, with the
// tool as its QObject parent, which deletes it.
QXMoleFractionsTool::QXMoleFractionsTool()
    : QXEntryTableTool(QXMoleFractionsToolEntryPboardType, QXMoleFractionsToolEntry::objectClass(),
                       {{QStringLiteral("entriesTableView"),
                         QStringLiteral("entriesArrayController"),
                         {{QXMoleFractionsToolSoluteNameKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Component")},
                          {QXMoleFractionsToolSoluteQuantityKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Quantity"),
                           QXColumnCell::Number},
                          {QXMoleFractionsToolSoluteScaleKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Unit"),
                           QXColumnCell::Scale, massMolesCategory},
                          {QXMoleFractionsToolMolarMassKey, QT_TRANSLATE_NOOP("QXEntryTableTool", "Molar Mass (g/mol)"),
                           QXColumnCell::MolarMass}},
                         QXMoleFractionsToolSoluteNameKey}}),
      m_results(new QXArrayController(QXMoleFractionsToolResult::objectClass(), this))
{
    m_results->setObjectName(QStringLiteral("resultsArrayController"));
    m_results->setColumns(tableColumnsOf(resultColumns));
    m_results->setEditable(false);
}

void QXMoleFractionsTool::declareBindings(platform::FormBindings& bindings)
{
    QXEntryTableTool::declareBindings(bindings);
    bindings.outlet(QStringLiteral("resultsTableView"), resultsTableView);
    bindings.outlet(QStringLiteral("messageField"), messageField);
    bindings.action(QStringLiteral("calculate:"), this, &QXMoleFractionsTool::calculate);
}

void QXMoleFractionsTool::awakeFromNib()
{
    QXEntryTableTool::awakeFromNib();
    // The shares stand in the order of the rows they answer.
    setResultSortDescriptors({});
    if (resultsTableView) {
        // Results are read, copied, never edited or dragged.
        showListInTable(*m_results, *resultsTableView, resultColumns);
        resultsTableView->setDragEnabled(false);
        resultsTableView->setAcceptDrops(false);
    }
    if (messageField) {
        showAsWarning(*messageField);
        messageField->clear();
    }
}

// A change in one row alters the total and with it the other rows' shares, so the whole list goes,
// not a single result.
void QXMoleFractionsTool::clearAnswer()
{
    m_results->setContent({});
    if (messageField)
        messageField->clear();
}

void QXMoleFractionsTool::setResultSortDescriptors(const QXSortDescriptors& descriptors)
{
    if (m_results->sortDescriptors() != descriptors)
        m_results->setSortDescriptors(descriptors);
}

// Amounts come first, then shares, then result rows; the new rows replace the old ones once every
// share has passed its check. Amounts of 1 and 3 mol give shares of 25 and 75 percent.
void QXMoleFractionsTool::calculate(QObject*)
{
    runCalculation([this] {
        // Every solute given as a mass needs a molar mass; a mole scale needs none.
        std::vector<double> amounts;
        // Names are gathered over the whole list, so one message covers every row that needs
        // attention.
        QStringList lackingMolarMass;
        for (const QXEntryPointer& entry : entriesArrayController()->arrangedObjects()) {
            const auto& solute = as<QXMoleFractionsToolEntry>(entry);
            const QString scale = QXCalculator::scaleAtIndexInCategory(unsigned(solute.soluteScale()), massMolesCategory);
            // The scale's suffix tells moles from masses, and a molar mass of exactly 0 counts as
            // not given.
            if (!scale.endsWith(QLatin1StringView(QXScalePopUpButtonMolesSuffix)) && solute.molarMass() == 0.0) {
                lackingMolarMass.append(QStringLiteral("\u201c%1\u201d").arg(solute.soluteName()));
                // Skipping a row puts amounts out of step with the rows. That does no harm because
                // the refusal below returns before the two are paired by index.
                continue;
            }
            // A mass of 36 g at 18 g/mol counts as 2 mol. A row in a mole scale may arrive here
            // with a molar mass of 0.
            amounts.push_back(QXCalculator::convertFromScaleCategoryMolarMass(
                solute.soluteQuantity(), scale, massMolesCategory, solute.molarMass()));
        }
        if (!lackingMolarMass.isEmpty()) {
            platform::beep();
            m_results->setContent({});
            const QString message = tr("Molar mass missing for %1: a quantity given as a mass counts in moles only through it.")
                                        .arg(lackingMolarMass.join(QStringLiteral(", ")));
            // The form may lack this label; the status text carries the same message regardless.
            if (messageField)
                messageField->setText(message);
            setStatusText(message);
            return false;
        }
        const std::vector<double> shares = moleFractionShares(amounts);
        // Shares of a total of 0 are undefined; the rows of 0 say why.
        QStringList zeros;
        // No row was skipped if this point is reached, so amounts[i] belongs to row i.
        for (std::size_t i = 0; i < amounts.size(); ++i)
            if (amounts[i] == 0)
                zeros << tr("the amount of \u201c%1\u201d")
                             .arg(as<QXMoleFractionsToolEntry>(entriesArrayController()->arrangedObjects().at(qsizetype(i)))
                                      .soluteName());
        // The first refused share ends the calculation, before any result row is built.
        for (double share : shares) {
            if (refusesResult({tr("Each mole fraction"), share, {}, QXValueMinimum::zero(), zeros})) {
                if (messageField)
                    messageField->setText(statusText());
                return false;
            }
        }
        QXEntryList results;
        const QXEntryList& solutes = entriesArrayController()->arrangedObjects();
        // Shares are matched to solutes by position, so the rows must keep the order in which
        // their amounts were collected above.
        for (qsizetype i = 0; i < solutes.size(); ++i) {
            auto result = std::make_shared<QXMoleFractionsToolResult>();
            result->setSoluteName(as<QXMoleFractionsToolEntry>(solutes.at(i)).soluteName());
            result->setFractionalPart(shares[std::size_t(i)]);
            results.append(result);
        }
        m_results->setContent(results);
        // Removes the message a previous refusal may have left.
        if (messageField)
            messageField->clear();
        setStatusText({});
        return true;
    });
}
