// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "quellivar-calc molar-mass": the molar mass of a formula with all its digits, or of each line
// of standard input.
#include "cli/calc_commands.h"

#include "formulas/formula_reading.h"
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

// The most bytes a line within the reader's limit can take: a character of one UTF-16 unit
// takes at most three bytes in UTF-8. A longer line is refused without being held.
constexpr qsizetype kLongestLine = 3 * QXFormulaReading::maximumLength;

// A line as UTF-16 text for the reader. Lines of ASCII, the usual kind, are widened into one
// buffer kept from line to line, so that reading them allocates nothing.
class LineText {
public:
    QStringView of(QByteArrayView line)
    {
        m_units.resize(static_cast<std::size_t>(line.size()));
        bool ascii = true;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            ascii &= byte < 0x80;
            m_units[static_cast<std::size_t>(i)] = byte;
        }
        if (ascii)
            return QStringView(m_units.data(), line.size());
        m_decoded = QString::fromUtf8(line);
        return m_decoded;
    }

private:
    std::vector<char16_t> m_units;
    QString m_decoded;
};

// The value (and charge and composition), or "error: reason"; false for the latter.
bool answerLine(QByteArrayView line, bool composition, LineText& text, CalcOutput& out)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(
        text.of(line), composition ? QXMolarMassCalculation::Details::composition : QXMolarMassCalculation::Details::valueOnly);
    if (!result.succeeded()) {
        out.write(QStringLiteral("error: ") + result.failure + u'\n');
        return false;
    }
    out.commit(result.molarMass.writeDescription(out.reserve(QXDecimalNumber::descriptionCapacity)));
    if (!result.charge.isZero())
        out.write(QStringLiteral("\tcharge ") + molar_mass_text::chargeText(result.charge));
    if (composition)
        out.write(inlineComposition(result));
    out.write('\n');
    return true;
}

bool refuseLongLine(CalcOutput& out)
{
    out.write(QStringLiteral("error: ") + QXFormulaReading::tooLongFailure() + u'\n');
    return false;
}

int calculateLines(bool composition, CalcStreams& streams)
{
    QByteArray pending;
    std::vector<char> block(static_cast<std::size_t>(kCalcBlock));
    int status = kCalcSuccess;
    bool tooLong = false;  // the pending line outgrew kLongestLine and its bytes were let go
    LineText text;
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
            const bool answered = tooLong ? refuseLongLine(streams.out)
                                          : answerLine(QByteArrayView(pending).sliced(start, end - start),
                                                       composition, text, streams.out);
            tooLong = false;
            if (!answered)
                status = kCalcFailure;
        }
        pending.remove(0, start);
        if (pending.size() > kLongestLine) {
            tooLong = true;
            pending.clear();
        }
    }
    // A last line without its line break counts too.
    if ((tooLong || !pending.isEmpty())
        && !(tooLong ? refuseLongLine(streams.out) : answerLine(pending, composition, text, streams.out)))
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
