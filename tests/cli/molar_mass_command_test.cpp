// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quellivar-calc molar-mass: one formula or one per line, the failure reasons and exit codes,
// and the composition columns.
#include "cli/calc_command.h"
#include "formulas/formula_reading.h"
#include "platform/bundle.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

// What one in-process call of runCalc left behind: its exit status and both output streams decoded
// as UTF-8. run() builds it afresh for each call, so a test can compare several command lines
// without their output mixing.
struct Outcome {
    int status;
    QString out;
    QString err;
};

Outcome run(const QStringList& arguments, QString input = {})
{
    // A static local is initialised once, so the shipped bundle is in place before the first
    // runCalc and stays for later calls.
    static const bool bundled = [] {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
        return true;
    }();
    Q_UNUSED(bundled);
    CalcBytesInput in(input.toUtf8());
    CalcBytesOutput out;
    CalcBytesOutput err;
    CalcStreams streams{in, out, err};
    const int status = runCalc(arguments, streams);
    return {status, QString::fromUtf8(out.bytes()), QString::fromUtf8(err.bytes())};
}

TEST(MolarMassCommand, PrintsEveryDigitOfTheMolarMass)
{
    // Two Fe, three S and twelve O: 2 × 55.845 + 3 × 32.06 + 12 × 15.999 = 399.858.
    const Outcome result = run({QStringLiteral("molar-mass"), QStringLiteral("Fe2(SO4)3")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, QStringLiteral("399.858\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("NaCl")}).out, QStringLiteral("58.43976928\n"));
    // The leading 2 multiplies the whole formula: 2 × 18.015 = 36.03, printed without a trailing
    // zero.
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("--"), QStringLiteral("2H2O")}).out,
              QStringLiteral("36.03\n"));
    // A hydrate with its dot, or with '*' where the keyboard has no dot.
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("CuSO4·5H2O")}).out, QStringLiteral("249.677\n"));
    // The 5 applies to the water alone: 159.602 + 5 × 18.015 = 249.677.
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("CuSO4*5H2O")}).out, QStringLiteral("249.677\n"));
}

// An ion's charge follows its mass, on a line of its own for one formula and on the same line
// for each line of standard input; a neutral formula's output has no charge at all.
TEST(MolarMassCommand, IonsGiveTheirCharge)
{
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("SO4^2-")}).out,
              QStringLiteral("96.0570971598180882\ncharge\t2-\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("--composition"), QStringLiteral("Fe{3+}")}).out,
              QStringLiteral("55.8433542602728677\ncharge\t3+\nFe\t1\t55.845\t100.000 %\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("-")}, QStringLiteral("e^-\nNH4^+\nCuSO4.5H2O\n")).out,
              QStringLiteral("0.0005485799090441\tcharge 1-\n18.0384514200909559\tcharge 1+\n249.677\n"));
}

TEST(MolarMassCommand, FailureGoesToStandardErrorWithTheReason)
{
    const Outcome result = run({QStringLiteral("molar-mass"), QStringLiteral("h2o")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err, QStringLiteral("Parser Error: lowercase 'h' at position 1: an element symbol starts "
                                         "with a capital letter\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("-2H2O")}).err,
              QStringLiteral("Parser Error: a negative multiplier (-2)\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("H2O*5")}).err,
              QStringLiteral("Parser Error: a hydrate's count stands before its formula: CuSO4*5H2O\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("(H2O)0")}).err,
              QStringLiteral("Parser Error: a count of zero ('0') at position 6\n"));
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("--frobnicate"), QStringLiteral("H")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("H"), QStringLiteral("O")}).status, 2);
}

TEST(MolarMassCommand, ReadsOneFormulaALineAndFailsIfAnyLineFailed)
{
    // A bad line does not stop the run. Its error goes to standard output in its own place, so
    // answers stay aligned with the input lines; the blank third line counts as a formula, the end
    // after the last newline does not.
    const Outcome lines = run({QStringLiteral("molar-mass")}, QStringLiteral("H2O\nXq\n\nCuSO4[H2O]5\n"));
    EXPECT_EQ(lines.status, 1);
    EXPECT_EQ(lines.out, QStringLiteral("18.015\nerror: unknown element symbol 'Xq'\nerror: empty formula\n"
                                        "249.677\n"));
    const Outcome good = run({QStringLiteral("molar-mass"), QStringLiteral("-")}, QStringLiteral("O2\nN2\n"));
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, QStringLiteral("31.998\n28.014\n"));
}

// A line too long to be a formula is refused, whether the command held it or let it go unread,
// and the lines after it are answered.
TEST(MolarMassCommand, RefusesOverlongLinesAndGoesOn)
{
    const QString refusal = QStringLiteral("error: the formula is longer than 1048576 characters\n");
    const QString overCharacters(QXFormulaReading::maximumLength + 1, u'H');
    const QString overBytes(3 * QXFormulaReading::maximumLength + 1, u'H');
    const Outcome result = run({QStringLiteral("molar-mass")}, overCharacters + u'\n' + overBytes + QStringLiteral("\nH2O\n") + overBytes);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, refusal + refusal + QStringLiteral("18.015\n") + refusal);
}

TEST(MolarMassCommand, CompositionListsAtomsWeightsAndShares)
{
    // The share is count × weight over the total: 2 × 1.008 / 18.015 = 11.191 %.
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("--composition"), QStringLiteral("H2O")}).out,
              QStringLiteral("18.015\nH\t2\t1.008\t11.191 %\nO\t1\t15.999\t88.809 %\n"));
    // With formulas read from input, the composition stays on the formula's line: tabs separate
    // the elements, spaces the columns within one.
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("--composition")}, QStringLiteral("CO\n")).out,
              QStringLiteral("28.01\tC 1 12.011 42.881 %\tO 1 15.999 57.119 %\n"));
    // The option may follow the formula, as the README writes it.
    EXPECT_EQ(run({QStringLiteral("molar-mass"), QStringLiteral("H2O"), QStringLiteral("--composition")}).out,
              QStringLiteral("18.015\nH\t2\t1.008\t11.191 %\nO\t1\t15.999\t88.809 %\n"));
}

}  // namespace
