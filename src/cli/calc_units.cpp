// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_commands.h"
#include "cli/molar_mass_option.h"

#include "numbers/calculator.h"
#include "numbers/conversion_tables.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"
#include "numbers/scale_keys.h"
#include "numbers/scale_menus.h"
#include "numbers/scale_symbols.h"
#include "numbers/value_minimum.h"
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

struct ScaleName {
    QString name;
    QString problem;  // set when the text names more than one scale
};

// A scale given by its name, or else by its symbol (case-sensitive, from the ScaleSymbols
// table, so symbols work without any string table) when exactly one scale of the category has
// it. Anything else stays as typed, for the conversion to refuse by name.
ScaleName resolveScale(const QString& text, const QString& category)
{
    // "*" stands for the "·" of a compound symbol, which few keyboards have: J/(g*K).
    const QString symbol = QString(text).replace(u'*', QChar(0x00B7));
    const QXScaleMenu menu = menus().value(category);
    const QXScaleSymbolTable& symbols = sharedScaleSymbols();
    QStringList matches;
    for (const QXScaleMenuItem& item : menu) {
        if (item.isSeparator)
            continue;
        if (item.representedObject == text)
            return {text, {}};
        if (symbols.value(item.representedObject) == symbol)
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

int convert(const CalcArguments& arguments, CalcStreams& streams)
{
    const QStringList& operands = arguments.operands;
    const std::optional<QString> molarMassText = arguments.value("--molar-mass");
    if (operands.size() != 4)
        return calcUsageError(streams, QStringLiteral("convert takes CATEGORY VALUE FROM TO"));
    const QString& category = operands[0];
    const ScaleName from = resolveScale(operands[2], category);
    const ScaleName to = resolveScale(operands[3], category);
    for (const ScaleName* scale : {&from, &to}) {
        if (!scale->problem.isEmpty())
            return calcFailure(streams, scale->problem);
    }

    const QXConversionTables& tables = QXConversionTables::sharedTables();
    // Only Mass-Moles has masses and amounts side by side; within Moles, molecules and moles are
    // both amounts and convert without a molar mass.
    const bool throughMolarMass = category == QLatin1StringView(QXScaleMassMolesKey)
                                  && isMolarScale(from.name) != isMolarScale(to.name);
    try {
        tables.requireScaleInCategory(from.name, category);
        tables.requireScaleInCategory(to.name, category);
        const double value = QXExpressionEvaluator::evaluateExpression(operands[1]).doubleValue();
        // The fields' rule: no temperature below absolute zero, no negative mass or volume.
        const QXValueMinimum minimum = QXValueMinimum::ofQuantity(category, from.name);
        if (minimum.excludes(value))
            return calcFailure(streams, QStringLiteral("%1 is below %2").arg(operands[1], minimum.description()));
        double result = 0;
        if (!throughMolarMass) {
            if (molarMassText) {
                return calcUsageError(streams, QStringLiteral("--molar-mass applies only between a mass "
                                                              "scale and a mole scale of Mass-Moles"));
            }
            result = QXCalculator::convertToScaleCategory(
                QXCalculator::convertFromScaleCategory(value, from.name, category), to.name, category);
        } else {
            if (!molarMassText) {
                return calcFailure(streams,
                                   QStringLiteral("converting %1 (%2) to %3 (%4) needs the molar mass: "
                                                  "add --molar-mass M (in g/mol)")
                                       .arg(from.name, kindOf(from.name), to.name, kindOf(to.name)),
                                   kCalcUsageError);
            }
            const double molarMass = molarMassOption(*molarMassText);
            // A molar mass of 0 would be taken as 1 on the way, a silently wrong answer.
            if (!(molarMass > 0) || !std::isfinite(molarMass)) {
                return calcFailure(streams, QStringLiteral("the molar mass must be a positive number, not %1")
                                                .arg(*molarMassText));
            }
            result = QXCalculator::convertToScaleCategoryMolarMass(
                QXCalculator::convertFromScaleCategoryMolarMass(value, from.name, category, molarMass),
                to.name, category, molarMass);
        }
        streams.out.write(shortestText(result));
        streams.out.write('\n');
        return kCalcSuccess;
    } catch (const QXException& failure) {
        return calcFailure(streams, failure.reason());
    }
}

int listScales(const CalcArguments& arguments, CalcStreams& streams)
{
    const QStringList& operands = arguments.operands;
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

int listCategories(const CalcArguments& arguments, CalcStreams& streams)
{
    if (!arguments.operands.isEmpty())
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
    return {"convert",
            "CATEGORY VALUE FROM TO",
            "convert VALUE (an expression) from scale FROM to scale TO of\n"
            "CATEGORY; a scale is named as \"scales\" lists it or by the symbol\n"
            "in its title (\"kPa\", \"°C\", \"J/(g·K)\")",
            true,
            &convert,
            {{"--molar-mass", "M", "the molar mass in g/mol (an expression or a\n"
                                   "formula: H2O), needed between a mass and an\n"
                                   "amount of Mass-Moles"}}};
}

CalcSubcommand calcScalesCommand()
{
    return {"scales", "CATEGORY",
            "list the scales of CATEGORY, one per line: name, tab, title\n"
            "(\"-\" for a separator)",
            true, &listScales};
}

CalcSubcommand calcCategoriesCommand()
{
    return {"categories", "", "list the categories, one per line", true, &listCategories};
}
