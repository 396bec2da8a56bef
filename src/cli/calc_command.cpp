#include "cli/calc_command.h"

#include "cli/molar_mass_command.h"
#include "numbers/calculator.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_menus.h"

#include <charconv>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

const char* const kUsage =
    "Usage: quellivar-calc eval [--] [EXPR | -]\n"
    "       quellivar-calc convert [--] CATEGORY VALUE FROM TO\n"
    "       quellivar-calc scales [--] CATEGORY\n"
    "       quellivar-calc molar-mass [--composition] [--] [FORMULA | -]\n"
    "       quellivar-calc --help\n"
    "\n"
    "  eval     print the value of the expression EXPR; without EXPR, or with \"-\",\n"
    "           evaluate each line of standard input and print one line per line read\n"
    "  convert  convert VALUE (an expression) from scale FROM to scale TO of CATEGORY\n"
    "  scales   list the scales of CATEGORY, one per line: name, tab, title (\"-\" for a\n"
    "           separator)\n"
    "  molar-mass  print the molar mass (g/mol) of FORMULA, such as Fe2(SO4)3; without\n"
    "           FORMULA, or with \"-\", of each line of standard input; --composition adds\n"
    "           each element's atoms, atomic weight and share of the mass\n"
    "\n"
    "Everything after the command is an operand, so \"-5\" is an expression.\n"
    "Exit status: 0 on success, 1 when a value failed, 2 for a usage error.\n";

int usageError(QTextStream& err, const QString& problem)
{
    err << "quellivar-calc: " << problem << '\n' << kUsage;
    return kUsageError;
}

// The shortest text that reads back as the same double.
QString shortestText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

int evaluateLines(QTextStream& in, QTextStream& out)
{
    int status = kSuccess;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        try {
            out << QXExpressionEvaluator::evaluateExpression(line).description() << '\n';
        } catch (const QXException& failure) {
            out << "error: " << failure.reason() << '\n';
            status = kFailure;
        }
    }
    return status;
}

int evaluate(const QStringList& operands, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (operands.size() > 1)
        return usageError(err, QStringLiteral("eval takes one expression (quote it)"));
    if (operands.isEmpty() || operands.first() == u"-")
        return evaluateLines(in, out);
    try {
        out << QXExpressionEvaluator::evaluateExpression(operands.first()).description() << '\n';
        return kSuccess;
    } catch (const QXException& failure) {
        err << failure.reason() << '\n';
        return kFailure;
    }
}

int convert(const QStringList& operands, QTextStream& out, QTextStream& err)
{
    if (operands.size() != 4)
        return usageError(err, QStringLiteral("convert takes CATEGORY VALUE FROM TO"));
    const QString& category = operands[0];
    try {
        const double value = QXExpressionEvaluator::evaluateExpression(operands[1]).doubleValue();
        const double base = QXCalculator::convertFromScaleCategory(value, operands[2], category);
        out << shortestText(QXCalculator::convertToScaleCategory(base, operands[3], category))
            << '\n';
        return kSuccess;
    } catch (const QXException& failure) {
        err << failure.reason() << '\n';
        return kFailure;
    }
}

int listScales(const QStringList& operands, QTextStream& out, QTextStream& err)
{
    if (operands.size() != 1)
        return usageError(err, QStringLiteral("scales takes one CATEGORY"));
    const auto found = menus().constFind(operands.first());
    if (found == menus().cend()) {
        err << "unknown category \"" << operands.first() << "\"\n";
        return kFailure;
    }
    for (const QXScaleMenuItem& item : *found) {
        if (item.isSeparator)
            out << "-\n";
        else
            out << item.representedObject << '\t' << item.title << '\n';
    }
    return kSuccess;
}

}  // namespace

int runCalc(const QStringList& arguments, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (arguments.isEmpty())
        return usageError(err, QStringLiteral("missing command"));
    const QString& command = arguments.first();
    if (command == u"--help" || command == u"-h") {
        out << kUsage;
        return kSuccess;
    }
    QStringList operands = arguments.mid(1);
    if (!operands.isEmpty() && operands.first() == u"--")
        operands.removeFirst();

    if (command == u"eval")
        return evaluate(operands, in, out, err);
    if (command == u"convert")
        return convert(operands, out, err);
    if (command == u"scales")
        return listScales(operands, out, err);
    if (command == u"molar-mass")
        return runMolarMass(arguments.mid(1), in, out, err);
    return usageError(err, QStringLiteral("unknown command \"%1\"").arg(command));
}
