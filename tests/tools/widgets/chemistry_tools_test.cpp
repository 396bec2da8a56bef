// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The equation balancer, empirical formula, pH and solution preparation tools driven through
// their real forms: each loads whole, and textbook exercises typed into it come out with the
// worked answer, or with "—" and the reason in the status line.
#include "table_driver.h"
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "numbers/expression_formatter.h"
#include "support/qstring_printer.h"
#include "support/test_support.h"
#include "tables/tool_entries.h"
#include "tools/widgets/empirical_formula_tool.h"
#include "tools/widgets/table_tools.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using tool_driver::control;

namespace {

// Types exercises into the chemistry forms and compares the answer fields, the notes beside them
// and the status line with results worked out by hand. Radio buttons are clicked first, because
// they decide which fields are enabled, then entries are filled in and a button or Return starts
// the calculation. The small helpers below find controls by name and hand back a value or text
// that fails the comparison when the control is missing. Several tests go on using one form after
// an answer, to see that the old answer does not outlive a changed or refused input. Tests that
// switch the shared number format to the comma have to put the point back, or later tests would
// read their entries differently.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

const QString dash = QStringLiteral("\u2014");

TEST(ChemistryForms, LoadEveryOutlet)
{
    // The last argument lists the form's unit pop-ups, each with its scale family and a scale;
    // these two forms have none to list.
    EXPECT_TRUE(tool_driver::loadsEveryOutlet("QXEquationBalancerTool", "EquationBalancerTool", {}));
    EXPECT_TRUE(tool_driver::loadsEveryOutlet("QXEmpiricalFormulaTool", "EmpiricalFormulaTool", {}));
    EXPECT_TRUE(tool_driver::loadsEveryOutlet("QXAcidBaseTool", "AcidBaseTool",
                                              {{"bufferVolumeMenu", "Volume", "millilitres"},
                                               {"bufferAddedVolumeMenu", "Volume", "millilitres"}}));
    EXPECT_TRUE(tool_driver::loadsEveryOutlet("QXSolutionPreparationTool", "SolutionPreparationTool",
                                              {{"preparationVolumeMenu", "Volume", "millilitres"},
                                               {"preparationMassMenu", "Mass", "grams"}}));
}

// The ASSERT macros need a function that returns void. When one fails it leaves this helper only,
// and the calling test carries on.
void choose(QXChemTool& tool, const char* radioButton)
{
    QRadioButton* button = control<QRadioButton>(tool, QString::fromLatin1(radioButton));
    ASSERT_TRUE(button) << radioButton;
    // A click sends the signals a user's click would, so the form can react by enabling fields or
    // changing labels. It does nothing on a disabled button, which the check below brings to
    // light.
    button->click();
    ASSERT_TRUE(button->isChecked()) << radioButton;
}

// A missing or empty field gives NaN, which fails both EXPECT_NEAR and EXPECT_EQ, so an absent
// answer cannot pass for 0.
double valueOf(QXChemTool& tool, const char* fieldName)
{
    QXExpressionTextField* field = control<QXExpressionTextField>(tool, QString::fromLatin1(fieldName));
    return field && field->hasValue() ? field->doubleValue() : std::nan("");
}

// A missing label reads like an empty one. The callers here look for text that is not empty, so
// either case fails their check.
QString noteOf(QXChemTool& tool, const char* label)
{
    QLabel* note = control<QLabel>(tool, QString::fromLatin1(label));
    return note ? note->text() : QString();
}

// ---- pH and buffers (OpenStax Chemistry 2e, 14.3 and 14.6)

struct PHCase {
    const char* name;
    // Control names, clicked in this order. An empty list leaves the form on the choices it opens
    // with.
    std::vector<const char*> choices;  // radio buttons clicked first
    std::vector<tool_driver::Entry> entries;
    const char* button;
    const char* result;
    // Given to two decimals, which the tolerance of half a hundredth in the test matches.
    double pH;
    const char* note;  // a part of the note beside the answer
};

class PHForm : public ::testing::TestWithParam<PHCase> {};

TEST_P(PHForm, GivesTheTextbookPH)
{
    const PHCase& c = GetParam();
    std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool("QXAcidBaseTool", "AcidBaseTool");
    ASSERT_TRUE(tool);
    // The choices come before the entries because the fields for the constants are off for a
    // strong acid, and choosing a weak one turns them on.
    for (const char* choice : c.choices)
        choose(*tool, choice);
    ASSERT_TRUE(tool_driver::fillIn(*tool, c.entries));
    ASSERT_TRUE(tool_driver::press(*tool, QString::fromLatin1(c.button)));
    // A calculation that succeeds leaves no message behind.
    EXPECT_TRUE(tool->statusText().isEmpty()) << tool->statusText().toStdString();
    EXPECT_NEAR(valueOf(*tool, c.result), c.pH, 0.005);
    // The solution and buffer sections each have their own note. Wrapping the name in std::string
    // compares the characters; two const char pointers would compare addresses.
    const QString note = noteOf(*tool, c.button == std::string("calculateBufferButton") ? "bufferNote" : "solutionApproximationNote");
    EXPECT_TRUE(note.contains(QString::fromUtf8(c.note))) << note.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Textbook, PHForm,
    ::testing::Values(
        PHCase{"FormicAcid", {"solutionWeakAcidRadioButton"},
               {{"solutionConcentration", "0.534", nullptr}, {"solutionConstant1", "1.8e-4", nullptr}},
               "calculateSolutionButton", "solutionPHField", 2.01, "5 % test holds"},
        PHCase{"HydrogenSulfate", {"solutionWeakAcidRadioButton", "solutionPKaRadioButton"},
               {{"solutionConcentration", "0.50", nullptr}, {"solutionConstant1", "-log(1.2e-2)", nullptr}},
               "calculateSolutionButton", "solutionPHField", 1.14, "gives pH 1.11; its 5 % test fails"},
        PHCase{"Trimethylamine", {"solutionWeakBaseRadioButton", "solutionKbRadioButton"},
               {{"solutionConcentration", "0.25", nullptr}, {"solutionConstant1", "6.3e-5", nullptr}},
               "calculateSolutionButton", "solutionPHField", 11.60, "holds"},
        PHCase{"VeryDiluteHydrochloricAcid", {}, {{"solutionConcentration", "1e-8", nullptr}},
               "calculateSolutionButton", "solutionPHField", 6.98, "gives pH 8.00; its 5 % test fails"},
        PHCase{"CarbonicAcid", {"solutionWeakAcidRadioButton"},
               {{"solutionConcentration", "0.033", nullptr}, {"solutionConstant1", "4.3e-7", nullptr},
                {"solutionConstant2", "4.7e-11", nullptr}},
               "calculateSolutionButton", "solutionPHField", 3.92, "holds"},
        PHCase{"AcetateBufferWithBase", {"bufferAddBaseRadioButton"},
               {{"bufferPKa", "-log(1.8e-5)", nullptr}, {"bufferAcid", "0.10", nullptr}, {"bufferBase", "0.10", nullptr},
                {"bufferVolume", "100", "millilitres"}, {"bufferAddedConcentration", "0.10", nullptr},
                {"bufferAddedVolume", "1.0", "millilitres"}},
               "calculateBufferButton", "bufferPHField", 4.75, "holds"},
        PHCase{"BaseIntoWater", {"bufferAddBaseRadioButton"},
               {{"bufferPKa", "4.74", nullptr}, {"bufferVolume", "100", "millilitres"},
                {"bufferAddedConcentration", "0.10", nullptr}, {"bufferAddedVolume", "1.0", "millilitres"}},
               "calculateBufferButton", "bufferPHField", 11.00, "Past the buffer's capacity: the excess strong base"}),
    [](const auto& row) { return std::string(row.param.name); });

// In German the note's figures take the decimal comma the fields show.
TEST(PHForm, TheNoteWritesItsFiguresAsTheFieldsDo)
{
    const test_support::ShippedTranslation german(QStringLiteral("de"));
    // The number format is separate from the language and lives in a shared formatter. It is set
    // before the form is built and the entries are typed, so that "0,534" is read as 0.534.
    QXExpressionFormatter::sharedInstance().setNumberFormat(QXNumberFormat::comma());
    std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool("QXAcidBaseTool", "AcidBaseTool");
    ASSERT_TRUE(tool);
    choose(*tool, "solutionWeakAcidRadioButton");
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"solutionConcentration", "0,534", nullptr},
                                            {"solutionConstant1", "1,8e-4", nullptr}}));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateSolutionButton")));
    // The whole sentence is compared, so both figures must carry the comma: pH 2,01, and 9.8e-3 /
    // 0.534 = 1,8 %.
    EXPECT_EQ(noteOf(*tool, "solutionApproximationNote"),
              QStringLiteral("Die Näherungsformel aus dem Lehrbuch ergibt pH 2,01; ihre 5-%-Probe hält (1,8 %)."));
    QXExpressionFormatter::sharedInstance().setNumberFormat(QXNumberFormat::point());
}

TEST(PHForm, ScaleFollowsFromAnyOneAndRefusesWhatHasNone)
{
    std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool("QXAcidBaseTool", "AcidBaseTool");
    ASSERT_TRUE(tool);
    choose(*tool, "scaleGivenHydroniumRadioButton");
    // The field takes an expression, so the concentration can be written as a power of ten whose
    // pH is exactly 4.25. The pOH is then 14 − 4.25 = 9.75.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"scaleGiven", "10^-4.25", nullptr}}));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateScaleButton")));
    EXPECT_NEAR(valueOf(*tool, "scalePHField"), 4.25, 1e-12);
    EXPECT_NEAR(valueOf(*tool, "scalePOHField"), 9.75, 1e-12);
    // [H3O+] = 0 has no pH: the answer is "—" and the status line says why.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"scaleGiven", "0", nullptr}}));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateScaleButton")));
    // The form showed 4.25 a moment ago, so the dash also proves that the earlier answer was
    // replaced.
    EXPECT_EQ(control<QXExpressionTextField>(*tool, "scalePHField")->text(), dash);
    EXPECT_TRUE(tool->statusText().contains(QStringLiteral("[H3O+] is empty or 0"))) << tool->statusText().toStdString();
    // A strong acid needs no constant: its fields are off.
    EXPECT_FALSE(control<QXExpressionTextField>(*tool, "solutionConstant1Field")->isEnabled());
    choose(*tool, "solutionWeakBaseRadioButton");
    EXPECT_TRUE(control<QXExpressionTextField>(*tool, "solutionConstant1Field")->isEnabled());
    // A weak base takes one constant here. The second field is for an acid that gives off two
    // protons, as in the carbonic acid row above.
    EXPECT_FALSE(control<QXExpressionTextField>(*tool, "solutionConstant2Field")->isEnabled());
}

// ---- Solution preparation

TEST(SolutionPreparationForm, GivesTheMassToWeighAndTheInstruction)
{
    std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool("QXSolutionPreparationTool", "SolutionPreparationTool");
    ASSERT_TRUE(tool);
    // The molar mass is typed as a formula, so the form has to work out 58.43976928 before it can
    // give a mass.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"preparationConcentration", "1.000", nullptr},
                                            {"preparationVolume", "250", "millilitres"},
                                            {"preparationMolarMass", "NaCl", nullptr}}));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateMassButton")));
    // 1.000 mol/L × 0.250 L × 58.43976928 g/mol.
    EXPECT_NEAR(valueOf(*tool, "preparationMassField"), 14.60994232, 1e-8);
    // The note rounds the mass to one decimal and names the substance by the formula typed, while
    // the answer field keeps the full value checked above.
    EXPECT_EQ(noteOf(*tool, "preparationInstructionNote"), QStringLiteral("Weigh 14.6 g NaCl, dissolve, and make up to 250 mL."));
    // A molar mass typed as a number names no substance.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"preparationMolarMass", "58.44", nullptr}}));
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateMassButton")));
    EXPECT_EQ(noteOf(*tool, "preparationInstructionNote"), QStringLiteral("Weigh 14.6 g, dissolve, and make up to 250 mL."));
    // A mass concentration needs no molar mass, and a purity above 100 % is refused.
    choose(*tool, "preparationMassConcentrationRadioButton");
    // This target is already a mass per volume, so the molar mass drops out of the relation and
    // its field is turned off.
    EXPECT_FALSE(control<QXExpressionTextField>(*tool, "preparationMolarMassField")->isEnabled());
    EXPECT_EQ(control<QLabel>(*tool, "preparationConcentrationUnit")->text(), QStringLiteral("g/L"));
    // The relation over the fields is the one the target uses, both ways.
    EXPECT_EQ(control<QLabel>(*tool, "preparationFormula")->text(), QStringLiteral("m = ρ × V ÷ (purity ÷ 100)"));
    // Switched there and back, so that the formula is seen to follow the choice in both directions
    // and not only on the first change.
    choose(*tool, "preparationMolarityRadioButton");
    EXPECT_EQ(control<QLabel>(*tool, "preparationFormula")->text(), QStringLiteral("m = c × V × M ÷ (purity ÷ 100)"));
    choose(*tool, "preparationMassConcentrationRadioButton");
    // A purity of 0 or above 100 % is refused as it is entered, and Calculate gives no mass.
    for (const char* purity : {"0", "150"}) {
        // Adds the purity to any failure message, since both rounds run the same lines.
        SCOPED_TRACE(purity);
        // The return value is not asserted, because this entry is meant to be refused.
        tool_driver::fillIn(*tool, {{"preparationPurity", purity, nullptr}});
        auto* field = control<QXExpressionTextField>(*tool, "preparationPurityField");
        // A refused entry makes commitEditing return false. 0 would mean dividing by 0 in the
        // relation, and the limit of 100 is itself allowed.
        EXPECT_FALSE(field->commitEditing());
        EXPECT_TRUE(field->isRefused());
        EXPECT_EQ(field->refusalReason(), QStringLiteral("The value must be more than 0 and at most 100."));
        ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("calculateMassButton")));
        EXPECT_EQ(control<QXExpressionTextField>(*tool, "preparationMassField")->text(), dash);
    }
}

// Under the decimal comma the notes and messages beside the answers write it too.
TEST(ChemistryForms, UnderTheCommaTheNotesWriteIt)
{
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    formatter.setNumberFormat(QXNumberFormat::comma());
    // The formatter is shared by the whole process. The guard puts the point back on every way
    // out, including a failed ASSERT that returns early.
    const auto restore = qScopeGuard([&] { formatter.setNumberFormat(QXNumberFormat::point()); });
    // By hand: √(0.5 × 0.012) / 0.5 is 15 %; 0.10 mol/L × 1.5 mL is 0.00015 mol, all of it in
    // excess because no buffer was entered; and 0.0125 L × 58.44 is 0.73 g, written as 0,7.
    const struct {
        const char* tool;
        std::vector<const char*> choices;
        std::vector<tool_driver::Entry> entries;
        const char* button;
        const char* note;  // the note's name, or "" for the status line
        const char* shown;
    } cases[] = {
        {"AcidBaseTool", {"solutionWeakAcidRadioButton", "solutionPKaRadioButton"},
         {{"solutionConcentration", "0,50", nullptr}, {"solutionConstant1", "-log(1,2e-2)", nullptr}},
         "calculateSolutionButton", "solutionApproximationNote", "gives pH 1,11; its 5 % test fails (15 %)"},
        {"AcidBaseTool", {"bufferAddBaseRadioButton"},
         {{"bufferPKa", "4,74", nullptr}, {"bufferVolume", "100", "millilitres"},
          {"bufferAddedConcentration", "0,10", nullptr}, {"bufferAddedVolume", "1,5", "millilitres"}},
         "calculateBufferButton", "bufferNote", "the excess strong base, 0,00015 mol, sets the pH"},
        {"SolutionPreparationTool", {},
         {{"preparationConcentration", "1", nullptr}, {"preparationVolume", "12,5", "millilitres"},
          {"preparationMolarMass", "NaCl", nullptr}},
         "calculateMassButton", "preparationInstructionNote", "Weigh 0,7 g NaCl, dissolve, and make up to 12,5 mL."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The class name is the nib name with "QX" in front, so a row needs to give only one of
        // them.
        std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool(QStringLiteral("QX") + QString::fromLatin1(c.tool), QString::fromLatin1(c.tool));
        ASSERT_TRUE(tool);
        for (const char* choice : c.choices)
            choose(*tool, choice);
        ASSERT_TRUE(tool_driver::fillIn(*tool, c.entries));
        ASSERT_TRUE(tool_driver::press(*tool, QString::fromLatin1(c.button)));
        // The first character of an empty name is the terminating zero, which selects the status
        // line.
        const QString text = *c.note ? noteOf(*tool, c.note) : tool->statusText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << text.toStdString();
    }
}

// ---- Equation balancer

TEST(EquationBalancerForm, BalancesWhatIsTypedOrSaysWhyNot)
{
    std::unique_ptr<QXChemTool> tool = tool_driver::createShownTool("QXEquationBalancerTool", "EquationBalancerTool");
    ASSERT_TRUE(tool);
    QLineEdit* equation = control<QLineEdit>(*tool, "equationField");
    QLineEdit* balanced = control<QLineEdit>(*tool, "balancedEquationField");
    ASSERT_TRUE(equation && balanced);
    QTest::keyClicks(equation, QStringLiteral("MnO4^- + C2O4^2- -> MnO2 + CO2"));
    // A basic medium lets the balancer add H2O and OH^- to the species typed, which the answer
    // below needs.
    choose(*tool, "mediumBasicRadioButton");
    // Return in the equation field balances, without the button.
    QTest::keyClick(equation, Qt::Key_Return);
    // Both sides carry charge −8, with 24 oxygen atoms and 8 hydrogen atoms each.
    EXPECT_EQ(balanced->text(), QStringLiteral("2 MnO4^- + 3 C2O4^2- + 4 H2O → 2 MnO2 + 6 CO2 + 8 OH^-"));
    // One row for each species in the balanced equation, the added water and hydroxide included.
    EXPECT_EQ(control<QTableWidget>(*tool, "speciesTable")->rowCount(), 6);
    // Three reactants: more than the limiting reagents tool takes.
    EXPECT_FALSE(control<QPushButton>(*tool, "useInLimitingReagentsButton")->isEnabled());

    // Editing the equation clears the answer; one that is not unique lists its parts.
    equation->selectAll();
    QTest::keyClicks(equation, QStringLiteral("C + O2 -> CO + CO2"));
    // Checked before the button is pressed: the typing alone must have removed the old answer.
    EXPECT_EQ(balanced->text(), dash);
    // Leaves the basic medium, so that only the four species typed take part.
    choose(*tool, "mediumAsWrittenRadioButton");
    ASSERT_TRUE(tool_driver::press(*tool, QStringLiteral("balanceButton")));
    EXPECT_EQ(balanced->text(), dash);
    // Four species but only two elements leave two independent reactions. Any mixture of them
    // balances, 3 C + 2 O2 → 2 CO + CO2 for one, so no single answer can be given.
    EXPECT_TRUE(tool->statusText().contains(QStringLiteral("not unique"))) << tool->statusText().toStdString();
    EXPECT_EQ(noteOf(*tool, "splitNote"), QStringLiteral("It splits into: 2 C + O2 → 2 CO; C + O2 → CO2"));
    // Without one balanced equation there is nothing to pass on, even though this reaction has
    // only two reactants.
    EXPECT_FALSE(control<QPushButton>(*tool, "useInLimitingReagentsButton")->isEnabled());
}

// ---- Empirical formula (OpenStax Chemistry 2e, 3.2)

TEST(EmpiricalFormulaForm, ReadsTheFormulaFromTheTable)
{
    auto tool = table_driver::createTool<QXEmpiricalFormulaTool>("QXEmpiricalFormulaTool", "EmpiricalFormulaTool");
    ASSERT_TRUE(tool);
    VKTableView& table = *tool->elementsTableView();
    // The molar mass is what leads from the empirical to the molecular formula: C5H7N weighs about
    // 81.1, and 162.1 / 81.1 is close to 2.
    ASSERT_TRUE(tool_driver::fillIn(*tool, {{"molarMass", "162.1", nullptr}}));
    // In moles per 100 g these rows are N 1.233, H 8.641 and C 6.163. Divided by the smallest they
    // come to 1, 7.01 and 5.00, hence C5H7N.
    table_driver::addFilledRow(table, QStringLiteral("N"), {17.27});
    table_driver::addFilledRow(table, QStringLiteral("H"), {8.710});
    table_driver::addFilledRow(table, QStringLiteral("C"), {74.02});
    // Return in the table calculates; the rows, entered out of order, are then in the order the
    // table keeps, and the ratios follow it.
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_TRUE(tool->statusText().isEmpty()) << tool->statusText().toStdString();
    EXPECT_EQ(control<QLineEdit>(*tool, "empiricalFormulaField")->text(), QStringLiteral("C5H7N"));
    EXPECT_EQ(control<QLineEdit>(*tool, "molecularFormulaField")->text(), QStringLiteral("C10H14N2"));
    // The factor is shown as calculated, about 1.998 and not a rounded 2, so it needs a tolerance.
    EXPECT_NEAR(valueOf(*tool, "nField"), 2.0, 0.01);
    table_driver::leaveTable(table);
    auto* ratios = control<QTableWidget>(*tool, "ratiosTable");
    // An ASSERT, because the loop below reads an item from each row.
    ASSERT_EQ(ratios->rowCount(), 3);
    QStringList ratioSymbols;
    for (int row = 0; row < ratios->rowCount(); ++row)
        ratioSymbols << ratios->item(row, 0)->text();
    EXPECT_EQ(table_driver::names(table), (QStringList{"C", "H", "N"}));
    // Compared with the table itself and not with a fixed list, so that the two stay in step
    // whichever order the table keeps.
    EXPECT_EQ(ratioSymbols, table_driver::names(table));

    // Masses, with oxygen by difference from the sample's 50.00 g: haematite, 1 : 1.5 doubled.
    auto masses = table_driver::createTool<QXEmpiricalFormulaTool>("QXEmpiricalFormulaTool", "EmpiricalFormulaTool");
    ASSERT_TRUE(masses);
    // Rows now count as grams instead of percentages, which the step by difference from the sample
    // mass relies on.
    choose(*masses, "basisMassesRadioButton");
    table_driver::addFilledRow(*masses->elementsTableView(), QStringLiteral("Fe"), {34.97});
    // Oxygen gets no row of its own: it takes what is left, 50.00 − 34.97 = 15.03 g. That is 0.939
    // mol against 0.626 mol of iron, a ratio of 1.5.
    QTest::keyClicks(control<QLineEdit>(*masses, "byDifferenceField"), QStringLiteral("O"));
    ASSERT_TRUE(tool_driver::fillIn(*masses, {{"sampleMass", "50.00", nullptr}}));
    ASSERT_TRUE(tool_driver::press(*masses, QStringLiteral("calculateButton")));
    EXPECT_EQ(control<QLineEdit>(*masses, "empiricalFormulaField")->text(), QStringLiteral("Fe2O3"));
    // The whole number that clears the fraction: 1 : 1.5 times 2 is 2 : 3.
    EXPECT_EQ(valueOf(*masses, "multiplierField"), 2);

    // A symbol that is no element: "—" and the reason.
    table_driver::addFilledRow(*masses->elementsTableView(), QStringLiteral("Xx"), {1.0});
    // The unknown symbol joins a table that has just given Fe2O3, so one bad row must withdraw the
    // whole answer and not simply be passed over.
    ASSERT_TRUE(tool_driver::press(*masses, QStringLiteral("calculateButton")));
    EXPECT_EQ(control<QLineEdit>(*masses, "empiricalFormulaField")->text(), dash);
    EXPECT_EQ(masses->statusText(), QStringLiteral("“Xx” is not an element symbol."));
}

// ---- A molar-mass column takes a formula

TEST(MoleFractionsForm, TheMolarMassColumnReadsAFormula)
{
    auto tool = table_driver::createTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
    ASSERT_TRUE(tool);
    VKTableView& table = *tool->entriesTableView();
    // The row's values are the amount, the index of its unit within the scale family, and the
    // molar mass typed as a formula.
    table_driver::addFilledRow(table, QStringLiteral("water"),
                               {36.03, table_driver::scaleIndex(QStringLiteral("Mass-Moles"), QStringLiteral("grams")),
                                QStringLiteral("H2O")});
    // Read from the controller behind the table and not from the cell, which could show the right
    // text without a number having been stored.
    const QXEntryList rows = tool->entriesArrayController()->arrangedObjects();
    // Must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(rows.size(), 1);
    // The entry holds the number the formula stands for: 2 × 1.008 + 15.999 = 18.015.
    EXPECT_NEAR(static_cast<const QXMoleFractionsToolEntry&>(*rows.front()).molarMass(), 18.015, 1e-12);
}

}  // namespace
