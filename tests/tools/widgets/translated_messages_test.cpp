// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tools and their tables say to the user goes through the translators as whole
// sentences: under a pseudo-translation every shown text comes out marked, its names and numbers
// filled in afterwards.
#include "table_driver.h"
#include "tool_driver.h"

#include "form_blocks/expression_text_field.h"
#include "numbers/scale_keys.h"
#include "support/test_support.h"
#include "tools/widgets/field_title.h"
#include "tools/widgets/table_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using table_driver::addFilledRow;
using table_driver::createTool;
using table_driver::scaleIndex;
using test_support::PseudoTranslation;
using tool_driver::control;

namespace {

// Runs a table of cases through one parameterised test, each case making its own tool, driving it
// to a message and returning the text it displays together with the text expected. The test
// installs the pseudo-translation before calling the case, so a text that skipped the translators
// lacks its marks and the comparison fails. The bundle environment is registered here during
// static initialisation, so it is in place before any test runs; GoogleTest owns and deletes it.
const auto* const shippedBundle = ::testing::AddGlobalTestEnvironment(new tool_driver::ShippedBundle);

// Marks the template before its placeholders are filled: callers apply arg() to the result, so
// inserted names stay unmarked unless they were marked themselves. The text must match the source
// sentence exactly, curly quotes included, and is read as UTF-8.
QString marked(const char* text)
{
    return PseudoTranslation::marked(QString::fromUtf8(text));
}

// Both halves come from one call because some expectations need the live tool, such as its field
// titles. A case that cannot drive its form returns a reason in parentheses with an empty
// expectation, so the comparison fails and prints that reason.
struct Shown {
    QString text;
    QString expected;
};

// The work sits in a function because the parameter list is built before any test body runs, when
// no translation is installed yet.
struct MessageCase {
    const char* name;
    std::function<Shown()> produce;  // runs while the pseudo-translation is installed
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

class TranslatedMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(TranslatedMessages, AreShownAsTheTranslationGivesThem)
{
    // Must precede produce(): tools pick up some texts while they are being made, so a later
    // installation would miss them.
    const PseudoTranslation translation;
    const Shown shown = GetParam().produce();
    EXPECT_EQ(shown.text, shown.expected);
}

// A coefficient of 0 on one side of SO2 ⇌ SO3, as the equilibrium tool's status line refuses it.
Shown zeroCoefficient(bool amongReactants)
{
    const auto tool = createTool<QXEquilibriumTool>("QXEquilibriumTool", "EquilibriumTool");
    addFilledRow(*tool->reactantsTableView(), QStringLiteral("SO2"), {0.5, amongReactants ? 0 : 1});
    addFilledRow(*tool->productsTableView(), QStringLiteral("SO3"), {0.5, amongReactants ? 1 : 0});
    tool->calculate(nullptr);
    // Each side has a whole sentence of its own, rather than one sentence with the side's name
    // inserted.
    const QString subject =
        amongReactants ? marked("The coefficient of \u201c%1\u201d among the reactants").arg(QStringLiteral("SO2"))
                       : marked("The coefficient of \u201c%1\u201d among the products").arg(QStringLiteral("SO3"));
    // Four separately marked pieces nest here: the subject, "empty or 0", the reason around them
    // and the outer status sentence. Only the substance's name stays unmarked.
    return {tool->statusText(), marked("The calculation could not be run: %1")
                                    .arg(marked("%1 is %2: it must be a positive number.").arg(subject, marked("empty or 0")))};
}

Shown molarMassMissing()
{
    const auto tool = createTool<QXMoleFractionsTool>("QXMoleFractionsTool", "MoleFractionsTool");
    const int grams = scaleIndex(QString::fromLatin1(QXScaleMassMolesKey), QStringLiteral("grams"));
    // 10 grams with a molar mass of 0, which the tool has to report as missing.
    addFilledRow(*tool->entriesTableView(), QStringLiteral("sugar"), {10.0, grams, 0.0});
    tool->calculate(nullptr);
    // This tool reports in a label of its form. The quotes belong to the inserted name, not to the
    // translated template.
    return {control<QLabel>(*tool, QStringLiteral("messageField"))->text(),
            marked("Molar mass missing for %1: a quantity given as a mass counts in moles only through it.")
                .arg(QStringLiteral("\u201csugar\u201d"))};
}

// The headings are the tool's lists' own, given when the tool is made.
Shown columnHeading()
{
    const auto tool = createTool<QXEquilibriumTool>("QXEquilibriumTool", "EquilibriumTool");
    return {tool->reactantsArrayController()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
            marked("Concentration (mol/L)")};
}

// Boyle's law with the given P1 and V2 (V1 = 2): the status line on a result that is no number.
Shown boyleResult(const char* p1, const char* v2, const char* sentence, bool twoZeros)
{
    const auto tool = tool_driver::createShownTool(QStringLiteral("QXBoylesLawTool"), QStringLiteral("BoylesLawTool"));
    if (!tool_driver::fillIn(*tool, {{"pressureP1", p1, nullptr}, {"pressureV1", "2", nullptr}, {"pressureV2", v2, nullptr}}))
        return {QStringLiteral("(the form could not be filled in)"), {}};
    if (!tool_driver::press(*tool, QStringLiteral("pressureButton")))
        return {QStringLiteral("(no button)"), {}};
    // Titles are read from the live form and so arrive as the form gives them; marking them again
    // would spoil the expectation.
    const auto title = [&](const char* field) {
        return titleOfField(*control<QXExpressionTextField>(*tool, QString::fromLatin1(field)));
    };
    // P2 is P1 × V1 / V2. With P1 = 100 and V2 = 0 that is 200 / 0, infinite, and V2 alone is
    // blamed; with P1 = 0 as well it is 0 / 0, undefined, and both fields are named through a
    // translated "and". The flag must agree with the p1 passed in.
    const QString zeros = twoZeros ? marked("%1 and %2").arg(title("pressureP1Field"), title("pressureV2Field"))
                                   : title("pressureV2Field");
    return {tool->statusText(), marked(sentence).arg(title("pressureP2Field"), zeros)};
}

Shown limitingReagentName()
{
    const auto tool = tool_driver::createShownTool(QStringLiteral("QXLimitingReagentsTool"),
                                                   QStringLiteral("LimitingReagentsTool"));
    // Pressed with nothing filled in, so no reagent can be named and the label falls back to a
    // translated word.
    if (!tool_driver::press(*tool, QStringLiteral("calculateButton")))
        return {QStringLiteral("(no calculate button)"), {}};
    return {control<QLabel>(*tool, QStringLiteral("limitingReagentFormulaTextField"))->text(), marked("None")};
}

// A verdict is a key of the default string table: its text comes from the table, never from
// translating the key.
Shown heatVerdict()
{
    const auto tool = tool_driver::createShownTool(QStringLiteral("QXHeatEnergyTransferredTool"),
                                                   QStringLiteral("HeatEnergyTransferredTool"));
    if (!tool_driver::fillIn(*tool, {{"hM", "10", nullptr}, {"hC", "2", nullptr}, {"hT1", "20", nullptr}, {"hT2", "30", nullptr}}))
        return {QStringLiteral("(the form could not be filled in)"), {}};
    if (!tool_driver::press(*tool, QStringLiteral("hButton")))
        return {QStringLiteral("(no button)"), {}};
    // Deliberately not passed through marked(): a mark in the label would mean the text had gone
    // through the translators. The rise from 20 to 30 is what makes the verdict endothermic.
    return {control<QLabel>(*tool, QStringLiteral("hEndoExoField"))->text(),
            QStringLiteral("The sample takes in heat (endothermic).")};
}

// Seven unreadable lines pasted into Dalton's table: the sheet lists six and counts the rest.
Shown pasteProblems()
{
    const auto tool = createTool<QXDaltonsLawTool>("QXDaltonsLawTool", "DaltonsLawTool");
    VKTableView& table = *tool->pressuresTableView();
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("N2\t1\tfurlongs\n").repeated(7));
    QApplication::clipboard()->setMimeData(data);
    table.setFocus();
    // The paste goes in as the platform's own key sequence, sent to the focused table, so the
    // table's keyboard handling is covered too.
    QTest::keySequence(&table, QKeySequence::Paste);
    QApplication::processEvents();
    auto* sheet = table.window()->findChild<QMessageBox*>(QStringLiteral("pasteProblemsSheet"));
    if (!sheet)
        return {QStringLiteral("(no sheet)"), {}};
    // Copied out before the sheet is closed, so nothing below depends on the sheet still existing.
    const QString details = sheet->informativeText();
    sheet->close();
    // The column heading is translated first and lowered afterwards, so its marks are lowered with
    // it.
    const QString expected = marked("Line %1: \u201c%2\u201d is not a unit of %3.")
                                 .arg(QStringLiteral("1"), QStringLiteral("furlongs"), marked("Unit").toLower());
    return {details.section(QLatin1Char('\n'), 0, 0) + u'|' + details.section(QLatin1Char('\n'), -1),
            expected + u'|' + marked("\u2026and %1 more.").arg(1)};
}

// Case names become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tools, TranslatedMessages,
    ::testing::Values(MessageCase{"ReactantCoefficient", [] { return zeroCoefficient(true); }},
                      MessageCase{"ProductCoefficient", [] { return zeroCoefficient(false); }},
                      MessageCase{"MolarMassMissing", molarMassMissing},
                      MessageCase{"ColumnHeading", columnHeading},
                      MessageCase{"InfiniteResultOfOneZero",
                                  [] { return boyleResult("100", "0", "%1 is infinite: %2 is 0.", false); }},
                      MessageCase{"UndefinedResultOfTwoZeros",
                                  [] { return boyleResult("0", "0", "%1 is undefined: %2 are 0.", true); }},
                      MessageCase{"LimitingReagentName", limitingReagentName},
                      MessageCase{"HeatVerdictFromItsTable", heatVerdict},
                      MessageCase{"PasteProblems", pasteProblems}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
