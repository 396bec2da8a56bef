#include "cli/calc_commands.h"

#include "numbers/conversion_tables.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_menus.h"
#include "platform/bundle.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// The shortest text that reads back as the same double; "NaN" as the evaluator spells it.
QString shortestText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Where the main bundle's table of that name was read from, for a failure's message.
QString tableFileNote(const QString& name)
{
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    const QString path = bundle.pathForResourceOfType(name, QStringLiteral("plist"));
    if (path.isEmpty())
        return QStringLiteral("; the bundle %1 has no %2.plist").arg(bundle.directory(), name);
    return QStringLiteral(" in ") + path;
}

// The symbol a scale's title shows in its last parentheses: "kilopascals (kPa)" gives "kPa".
QString symbolOfTitle(const QString& title)
{
    if (!title.endsWith(u')'))
        return {};
    const qsizetype open = title.lastIndexOf(u'(');
    return open < 0 ? QString() : title.mid(open + 1, title.size() - open - 2);
}

struct ScaleName {
    QString name;
    QString problem;  // set when the text names more than one scale
};

// A scale given by its name, or else by its symbol (case-sensitive) when exactly one scale of
// the category shows it. Anything else stays as typed, for the conversion to refuse by name.
ScaleName resolveScale(const QString& text, const QString& category)
{
    const QXScaleMenu menu = menus().value(category);
    QStringList matches;
    for (const QXScaleMenuItem& item : menu) {
        if (item.isSeparator)
            continue;
        if (item.representedObject == text)
            return {text, {}};
        if (symbolOfTitle(item.title) == text)
            matches.append(item.representedObject);
    }
    if (matches.size() > 1) {
        return {text, QStringLiteral("the symbol \"%1\" is ambiguous in category \"%2\": %3")
                          .arg(text, category, matches.join(QStringLiteral(", ")))};
    }
    return {matches.isEmpty() ? text : matches.first(), {}};
}

// What a scale measures, in words.
QString kindOf(const QString& scale)
{
    return isMolarScale(scale) ? QStringLiteral("an amount of substance") : QStringLiteral("a mass");
}

struct ConvertArguments {
    QStringList operands;
    std::optional<QString> molarMass;
    QString problem;
};

// Operands with "--molar-mass M" (or "--molar-mass=M") taken out, until a "--".
ConvertArguments parseConvertArguments(const QStringList& arguments)
{
    ConvertArguments parsed;
    const QString option = QStringLiteral("--molar-mass");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            parsed.operands += arguments.mid(i + 1);
            break;
        }
        if (argument == option || argument.startsWith(option + u'=')) {
            if (parsed.molarMass) {
                parsed.problem = QStringLiteral("--molar-mass given twice");
            } else if (argument == option) {
                if (++i == arguments.size()) {
                    parsed.problem = QStringLiteral("--molar-mass needs a value");
                    break;
                }
                parsed.molarMass = arguments[i];
            } else {
                parsed.molarMass = argument.mid(option.size() + 1);
            }
            continue;
        }
        parsed.operands.append(argument);
    }
    return parsed;
}

int convert(const QStringList& arguments, CalcStreams& streams)
{
    const ConvertArguments parsed = parseConvertArguments(arguments);
    if (!parsed.problem.isEmpty())
        return calcUsageError(streams, parsed.problem);
    if (parsed.operands.size() != 4)
        return calcUsageError(streams, QStringLiteral("convert takes CATEGORY VALUE FROM TO"));
    const QString& category = parsed.operands[0];
    const ScaleName from = resolveScale(parsed.operands[2], category);
    const ScaleName to = resolveScale(parsed.operands[3], category);
    for (const ScaleName* scale : {&from, &to}) {
        if (!scale->problem.isEmpty())
            return calcFailure(streams, scale->problem);
    }

    const QXConversionTables& tables = QXConversionTables::sharedTables();
    const bool throughMolarMass = isMolarScale(from.name) != isMolarScale(to.name);
    try {
        tables.requireScaleInCategory(from.name, category);
        tables.requireScaleInCategory(to.name, category);
        const double value = QXExpressionEvaluator::evaluateExpression(parsed.operands[1]).doubleValue();
        double result = 0;
        if (!throughMolarMass) {
            if (parsed.molarMass) {
                return calcUsageError(streams, QStringLiteral("--molar-mass applies only between a mass "
                                                              "scale and a mole scale"));
            }
            result = tables.convertToScaleCategory(
                tables.convertFromScaleCategory(value, from.name, category), to.name, category);
        } else {
            if (!parsed.molarMass) {
                return calcFailure(streams,
                                   QStringLiteral("converting %1 (%2) to %3 (%4) needs the molar mass: "
                                                  "add --molar-mass M (in g/mol)")
                                       .arg(from.name, kindOf(from.name), to.name, kindOf(to.name)),
                                   kCalcUsageError);
            }
            const double molarMass = QXExpressionEvaluator::evaluateExpression(*parsed.molarMass).doubleValue();
            // A molar mass of 0 would be taken as 1 on the way, a silently wrong answer.
            if (!(molarMass > 0) || !std::isfinite(molarMass)) {
                return calcFailure(streams, QStringLiteral("the molar mass must be a positive number, not %1")
                                                .arg(*parsed.molarMass));
            }
            result = tables.convertToScaleCategoryMolarMass(
                tables.convertFromScaleCategoryMolarMass(value, from.name, category, molarMass),
                to.name, category, molarMass);
        }
        streams.out.write(shortestText(result));
        streams.out.write('\n');
        return kCalcSuccess;
    } catch (const QXException& failure) {
        return calcFailure(streams, failure.reason());
    }
}

int listScales(const QStringList& arguments, CalcStreams& streams)
{
    const QStringList operands = calcOperands(arguments);
    if (operands.size() != 1)
        return calcUsageError(streams, QStringLiteral("scales takes one CATEGORY"));
    const auto found = menus().constFind(operands.first());
    if (found == menus().cend()) {
        return calcFailure(streams, QStringLiteral("unknown category \"%1\"%2")
                                        .arg(operands.first(), tableFileNote(QStringLiteral("Scales"))));
    }
    for (const QXScaleMenuItem& item : *found) {
        if (item.isSeparator)
            streams.out.write("-\n");
        else
            streams.out.write(item.representedObject + u'\t' + item.title + u'\n');
    }
    return kCalcSuccess;
}

int listCategories(const QStringList& arguments, CalcStreams& streams)
{
    if (!calcOperands(arguments).isEmpty())
        return calcUsageError(streams, QStringLiteral("categories takes no operand"));
    const QStringList categories = QXConversionTables::sharedTables().categories();
    if (categories.isEmpty())
        return calcFailure(streams, QStringLiteral("no categories%1").arg(tableFileNote(QStringLiteral("Conversions"))));
    for (const QString& category : categories)
        streams.out.write(category + u'\n');
    return kCalcSuccess;
}

}  // namespace

CalcSubcommand calcConvertCommand()
{
    return {"convert", "CATEGORY VALUE FROM TO [--molar-mass M]",
            "convert VALUE (an expression) from scale FROM to scale TO of CATEGORY;\n"
            "a scale is named as \"scales\" lists it or by the symbol in its title\n"
            "(\"kPa\", \"°C\"); between a mass and a mole scale, M (an expression,\n"
            "in g/mol) is the molar mass",
            true, &convert};
}

CalcSubcommand calcScalesCommand()
{
    return {"scales", "CATEGORY",
            "list the scales of CATEGORY, one per line: name, tab, title (\"-\" for a\n"
            "separator)",
            true, &listScales};
}

CalcSubcommand calcCategoriesCommand()
{
    return {"categories", "", "list the categories, one per line", true, &listCategories};
}
