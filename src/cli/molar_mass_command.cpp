// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "quellivar-calc molar-mass": the molar mass of a formula with all its digits, or of each line
// of standard input.
#include "cli/calc_commands.h"

#include "formulas/molar_mass_calculation.h"
#include "formulas/molar_mass_text.h"

#include <vector>

namespace {

constexpr int kPercentDecimals = 3;

// One line per element: symbol, atoms, atomic weight, share of the mass.
QString compositionLines(const QXMolarMassCalculation& result)
{
    QString text;
    for (const QXElementShare& share : result.composition)
        text += molar_mass_text::compositionRow(share, kPercentDecimals).join(QLatin1Char('\t')) + u'\n';
    return text;
}

// The same on the value's line, so that every input line gives one output line.
QString inlineComposition(const QXMolarMassCalculation& result)
{
    QString text;
    for (const QXElementShare& share : result.composition)
        text += u'\t' + molar_mass_text::compositionRow(share, kPercentDecimals).join(QLatin1Char(' '));
    return text;
}

// The value (and composition), or "error: reason"; false for the latter.
bool answerLine(QByteArray line, bool composition, CalcOutput& out)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(QString::fromUtf8(line));
    if (!result.succeeded()) {
        out.write(QStringLiteral("error: ") + result.failure + u'\n');
        return false;
    }
    QString text = result.molarMass.description();
    if (!result.charge.isZero())
        text += QStringLiteral("\tcharge ") + molar_mass_text::chargeText(result.charge);
    out.write(text + (composition ? inlineComposition(result) : QString()) + u'\n');
    return true;
}

int calculateLines(bool composition, CalcStreams& streams)
{
    QByteArray pending;
    std::vector<char> block(static_cast<std::size_t>(kCalcBlock));
    int status = kCalcSuccess;
    for (;;) {
        // Whoever reads the answers interactively sees them before the program waits again.
        streams.out.flush();
        const qsizetype count = streams.in.readSome(block.data(), kCalcBlock);
        if (count < 0)
            return calcFailure(streams, QStringLiteral("cannot read standard input: ") + streams.in.errorString());
        if (count == 0)
            break;
        // What is pending from earlier reads holds no line break: only the new bytes are
        // searched, so a long line costs time in proportion to its length.
        qsizetype searchFrom = pending.size();
        pending.append(block.data(), count);
        qsizetype start = 0;
        for (qsizetype end; (end = pending.indexOf('\n', searchFrom)) >= 0; start = searchFrom = end + 1) {
            if (!answerLine(pending.mid(start, end - start), composition, streams.out))
                status = kCalcFailure;
        }
        pending.remove(0, start);
    }
    // A last line without its line break counts too.
    if (!pending.isEmpty() && !answerLine(pending, composition, streams.out))
        status = kCalcFailure;
    streams.out.flush();
    return status;
}

int runMolarMass(const CalcArguments& arguments, CalcStreams& streams)
{
    const QStringList& operands = arguments.operands;
    const bool composition = arguments.has("--composition");
    if (operands.size() > 1)
        return calcUsageError(streams, QStringLiteral("molar-mass takes one formula (quote it)"));
    if (operands.isEmpty() || operands.first() == u"-")
        return calculateLines(composition, streams);

    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(operands.first());
    if (!result.succeeded()) {
        streams.err.write(QStringLiteral("Parser Error: ") + result.failure + u'\n');
        streams.err.flush();
        return kCalcFailure;
    }
    QString text = result.molarMass.description() + u'\n';
    if (!result.charge.isZero())
        text += QStringLiteral("charge\t") + molar_mass_text::chargeText(result.charge) + u'\n';
    streams.out.write(text + (composition ? compositionLines(result) : QString()));
    streams.out.flush();
    return kCalcSuccess;
}

}  // namespace

CalcSubcommand calcMolarMassCommand()
{
    return {"molar-mass",
            "[FORMULA | -]",
            "print the molar mass (g/mol) of FORMULA, such as Fe2(SO4)3,\n"
            "CuSO4.5H2O or SO4^2- (an ion's charge follows on its own line);\n"
            "without FORMULA, or with \"-\", of each line of standard input",
            true,
            runMolarMass,
            {{"--composition", nullptr, "add each element's atoms, atomic weight and\nshare of the mass"}}};
}
