#include "cli/molar_mass_command.h"

#include "formulas/molar_mass_calculation.h"
#include "formulas/molar_mass_text.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kPercentDecimals = 3;

// One line per element: symbol, atoms, atomic weight, share of the mass.
void printComposition(const QXMolarMassCalculation& result, QTextStream& out)
{
    for (const QXElementShare& share : result.composition)
        out << QXMolarMassText::compositionRow(share, kPercentDecimals).join(QLatin1Char('\t')) << '\n';
}

// The same on the value's line, so that every input line gives one output line.
QString inlineComposition(const QXMolarMassCalculation& result)
{
    QString text;
    for (const QXElementShare& share : result.composition)
        text += QLatin1Char('\t') + QXMolarMassText::compositionRow(share, kPercentDecimals).join(QLatin1Char(' '));
    return text;
}

int calculateLines(bool composition, QTextStream& in, QTextStream& out)
{
    int status = kSuccess;
    while (!in.atEnd()) {
        const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(in.readLine());
        if (result.succeeded()) {
            out << result.molarMass.description() << (composition ? inlineComposition(result) : QString()) << '\n';
        } else {
            out << "error: " << result.failure << '\n';
            status = kFailure;
        }
    }
    return status;
}

}  // namespace

int runMolarMass(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err)
{
    QStringList operands = arguments;
    bool composition = false;
    while (!operands.isEmpty() && operands.first().startsWith(QLatin1String("--"))) {
        const QString option = operands.takeFirst();
        if (option == u"--")
            break;
        if (option != u"--composition") {
            err << "quellivar-calc: unknown option \"" << option << "\" for molar-mass\n";
            return 2;
        }
        composition = true;
    }
    if (operands.size() > 1) {
        err << "quellivar-calc: molar-mass takes one formula\n";
        return 2;
    }
    if (operands.isEmpty() || operands.first() == u"-")
        return calculateLines(composition, in, out);

    const QXMolarMassCalculation result = QXMolarMassCalculation::calculate(operands.first());
    if (!result.succeeded()) {
        err << "Parser Error: " << result.failure << '\n';
        return kFailure;
    }
    out << result.molarMass.description() << '\n';
    if (composition)
        printComposition(result, out);
    return kSuccess;
}
