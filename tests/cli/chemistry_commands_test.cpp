// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quellivar-calc balance, empirical and ph, and molar masses given as formulas: the first line of
// each answer, the refusals and their exit codes.
#include "cli/calc_command.h"
#include "platform/bundle.h"
#include "support/qstring_printer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// One run of the program: the arguments given to runCalc and what it must leave behind. Only the
// first line of the answer is compared, so later lines may change without touching these cases.
struct CommandCase {
    const char* name;
    QStringList arguments;
    // In the cases below, 2 stands for arguments that do not fit together or cannot be read as
    // operands, and 1 for a well-formed request that has no answer, such as an equation that
    // cannot be balanced.
    int status;
    const char* firstLine;  // of standard output; "" when none
    const char* error;      // a part of standard error; "" for none
};

class ChemistryCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ChemistryCommand, AnswersOnItsFirstLine)
{
    // The initializer of a static local runs once per process, so the bundle is installed before
    // the first runCalc and then shared by all the parameterized cases.
    static const bool bundled = [] {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
        return true;
    }();
    Q_UNUSED(bundled);
    const CommandCase& c = GetParam();
    // Standard input is empty, since these cases pass everything as arguments. The braces matter:
    // with QByteArray() the line would declare a function instead of an object.
    CalcBytesInput in(QByteArray{});
    CalcBytesOutput out;
    CalcBytesOutput err;
    CalcStreams streams{in, out, err};
    EXPECT_EQ(runCalc(c.arguments, streams), c.status);
    // Decoded as UTF-8 because balanced equations contain the arrow →.
    const QString output = QString::fromUtf8(out.bytes());
    // section takes the text before the first newline, so an expected "" also checks that a
    // refused command printed no answer there.
    EXPECT_EQ(output.section(u'\n', 0, 0), QString::fromUtf8(c.firstLine));
    const QString error = QString::fromUtf8(err.bytes());
    // An empty error text is a demand for silence, not a skipped check. It is independent of the
    // status: EmpiricalWarning exits with 0 and still writes a warning.
    if (*c.error)
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    else
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

// Some values follow from others. A pKa of 9.80 means pKb = 14 - 9.80 = 4.20, so Kb is about
// 6.3e-5 and both weak-base cases give 11.60. At 1e-8 M the water's own ions count: [H+] is about
// 1.05e-7, hence 6.98 and not 8. A bare O takes the rest, 100 - 40.0 - 6.7 = 53.3. The lambda
// makes each name part of the test's name, so names must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, ChemistryCommand,
    ::testing::Values(
        CommandCase{"Balance", {"balance", "Fe2O3 + CO -> Fe + CO2"}, 0, "Fe2O3 + 3 CO → 2 Fe + 3 CO2", ""},
        CommandCase{"BalanceInBase", {"balance", "--basic", "MnO4^- + C2O4^2- -> MnO2 + CO2"}, 0,
                    "2 MnO4^- + 3 C2O4^2- + 4 H2O → 2 MnO2 + 6 CO2 + 8 OH^-", ""},
        CommandCase{"BalanceInAcid", {"balance", "MnO4^- -> Mn^2+", "--acidic"}, 0, "MnO4^- + 8 H^+ + 5 e^- → Mn^2+ + 4 H2O", ""},
        CommandCase{"NotUnique", {"balance", "C + O2 -> CO + CO2"}, 1, "", "not unique"},
        CommandCase{"CannotBeBalanced", {"balance", "CH4 -> CO2 + H2O"}, 1, "", "O appears on one side only"},
        CommandCase{"BothMedia", {"balance", "--acidic", "--basic", "H2 -> H^+"}, 2, "", "exclude each other"},
        // Nicotine (OpenStax Chemistry 2e, 3.2).
        CommandCase{"Empirical", {"empirical", "C=74.02", "H=8.710", "N=17.27", "--molar-mass=162.1"}, 0, "C5H7N", ""},
        // A --molar-mass is read as the molar-mass fields read theirs: a formula gives its mass.
        CommandCase{"ConvertWithAFormulasMolarMass", {"convert", "Mass-Moles", "36", "grams", "mol", "--molar-mass", "H2O"},
                    0, "1.9983347210657785", ""},
        CommandCase{"MolarMassFormulaMustRead", {"convert", "Mass-Moles", "1", "grams", "moles", "--molar-mass", "Xx2"},
                    1, "", "unknown element symbol 'Xx'"},
        CommandCase{"EmpiricalWithAFormulasMolarMass", {"empirical", "C=74.02", "H=8.710", "N=17.27", "--molar-mass=C10H14N2"},
                    0, "C5H7N", ""},
        CommandCase{"EmpiricalFromMasses", {"empirical", "--masses", "Fe=34.97", "O=15.03"}, 0, "Fe2O3", ""},
        CommandCase{"EmpiricalByDifference", {"empirical", "C=40.0", "H=6.7", "O"}, 0, "CH2O", ""},
        CommandCase{"EmpiricalWarning", {"empirical", "C=39.0", "H=6.5", "O=52.0"}, 0, "CH2O", "warning: The percentages"},
        CommandCase{"EmpiricalBadOperand", {"empirical", "C40"}, 2, "", "is not ELEMENT=VALUE"},
        // OpenStax Chemistry 2e, 14.3 and 14.6.
        CommandCase{"WeakAcid", {"ph", "--acid=0.534", "--ka=1.8e-4"}, 0, "2.01", ""},
        CommandCase{"WeakAcidFromPKa", {"ph", "--acid=0.50", "--pka=1.92"}, 0, "1.14", ""},
        CommandCase{"WeakBase", {"ph", "--base=0.25", "--kb=6.3e-5"}, 0, "11.60", ""},
        CommandCase{"WeakBaseFromItsAcidsPKa", {"ph", "--base=0.25", "--pka=9.80"}, 0, "11.60", ""},
        CommandCase{"StrongAcid", {"ph", "--acid=1e-8", "--strong"}, 0, "6.98", ""},
        CommandCase{"Polyprotic", {"ph", "--acid=0.033", "--ka=4.3e-7,4.7e-11"}, 0, "3.92", ""},
        CommandCase{"Buffer", {"ph", "--buffer", "--pka=4.74", "--acid=0.10", "--base=0.10"}, 0, "4.74", ""},
        // No acid: 0.10 M acetate alone is a weak base (Kb = Kw / Ka).
        CommandCase{"BufferWithoutAcid", {"ph", "--buffer", "--pka=4.74", "--acid=0", "--base=0.10"}, 0, "8.87", ""},
        CommandCase{"AcidWithoutAConstant", {"ph", "--acid=0.1"}, 2, "", "needs --strong or one of"},
        CommandCase{"StrongAndAConstant", {"ph", "--acid=0.1", "--strong", "--ka=1e-5"}, 2, "", "needs --strong or one of"},
        CommandCase{"NegativeConcentration", {"ph", "--acid=-0.1", "--strong"}, 1, "", "must be a positive number"}),
    [](const auto& row) { return std::string(row.param.name); });

// The line on the textbook's shortcut gives a pH only where the shortcut has one: the buffer
// equation has none for a buffer without acid or without base.
TEST(PhCommand, SaysWhenTheShortcutDoesNotApply)
{
    // With equal acid and base the logarithm in the buffer equation is zero, so the pH is the pKa,
    // 4.74. With either at zero the ratio has no usable logarithm.
    const struct {
        QStringList arguments;
        const char* line;
    } cases[] = {
        {{"ph", "--buffer", "--pka=4.74", "--acid=0.10", "--base=0.10"}, "the textbook shortcut gives pH 4.74; its 5 % test holds"},
        {{"ph", "--buffer", "--pka=4.74", "--acid=0", "--base=0.10"}, "the textbook shortcut does not apply here"},
        {{"ph", "--buffer", "--pka=4.74", "--acid=0.10", "--base=0"}, "the textbook shortcut does not apply here"},
    };
    // Installed here as well, so that this test also passes when it is run alone or before the
    // parameterized ones.
    platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
    for (const auto& c : cases) {
        CalcBytesInput in(QByteArray{});
        CalcBytesOutput out;
        CalcBytesOutput err;
        CalcStreams streams{in, out, err};
        // The status is 0 even where the shortcut does not apply: the command still succeeds.
        EXPECT_EQ(runCalc(c.arguments, streams), 0);
        const QString output = QString::fromUtf8(out.bytes());
        // The line may stand anywhere in the output but must match whole, so extra words on it
        // fail the test.
        EXPECT_TRUE(output.split(u'\n').contains(QString::fromUtf8(c.line))) << output.toStdString();
    }
}

}  // namespace
