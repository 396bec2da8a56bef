#include "formulas/molar_mass_calculation.h"

#include "formulas/formula_evaluation.h"
#include "formulas/formula_evaluator.h"
#include "numbers/expression_evaluator.h"
#include "numbers/qx_exception.h"

#include <vector>

namespace {

struct Atoms {
    QString symbol;
    QXDecimalNumber count;
};

// Multiplies the atoms from index `from` on by the count text.
void multiply(std::vector<Atoms>& atoms, std::size_t from, const QString& count)
{
    const QXDecimalNumber factor = QXDecimalNumber::decimalNumberWithString(count);
    for (std::size_t i = from; i < atoms.size(); ++i)
        atoms[i].count = atoms[i].count.multiplyingBy(factor);
}

}  // namespace

QList<std::pair<QString, QXDecimalNumber>> elementCounts(const QString& formula)
{
    QStringList tokens = QXFormulaEvaluation::arrayByParsingFormula(formula);
    if (QXFormulaEvaluation::arrayByInsertingOperators(tokens).isEmpty())
        return {};

    // A leading multiplier arrives as "n * ( ... )": it multiplies everything.
    QString leading;
    if (tokens.size() > 2 && tokens[1] == QLatin1String("*")) {
        leading = tokens[0];
        tokens = tokens.mid(2);
    }

    std::vector<Atoms> atoms;
    std::vector<std::size_t> openGroups;  // where each open group's atoms start
    // The atoms the next count multiplies: the last symbol, or the group just closed.
    std::size_t lastItem = 0;
    try {
        for (const QString& token : tokens) {
            const QChar first = token[0];
            if (first.isUpper()) {
                lastItem = atoms.size();
                atoms.push_back({token, QXDecimalNumber::one()});
            } else if (first.isDigit()) {
                multiply(atoms, lastItem, token);
            } else if (first == u'(' || first == u'[') {
                openGroups.push_back(atoms.size());
            } else if (!openGroups.empty()) {
                lastItem = openGroups.back();
                openGroups.pop_back();
            } else {
                return {};
            }
        }
        if (!leading.isEmpty())
            multiply(atoms, 0, leading);
    } catch (const QXException&) {
        return {};  // a count beyond the decimal range
    }

    QList<std::pair<QString, QXDecimalNumber>> counts;
    for (const Atoms& entry : atoms) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& counted) { return counted.first == entry.symbol; });
        if (it == counts.end())
            counts.append({entry.symbol, entry.count});
        else
            it->second = it->second.adding(entry.count);
    }
    return counts;
}

QXMolarMassCalculation QXMolarMassCalculation::calculate(const QString& formula,
                                                         const QXAtomicMassTable& table)
{
    QXMolarMassCalculation result;
    if (formula.isEmpty()) {
        result.failure = QStringLiteral("empty formula");
        return result;
    }
    const std::optional<QString> expression = QXFormulaEvaluator(formula).evaluate(table, &result.failure);
    if (!expression)
        return result;
    try {
        QXExpressionEvaluator evaluator(*expression);
        result.molarMass = evaluator.evaluate();
        if (!result.molarMass.isZero())
            result.molarSubstance = QXDecimalNumber::one().dividingBy(result.molarMass);
    } catch (const QXException& failure) {
        result.failure = failure.reason();
        return result;
    }

    try {
        for (const auto& [symbol, count] : elementCounts(formula)) {
            QXElementShare share;
            share.symbol = symbol;
            share.count = count;
            share.atomicWeight = QXDecimalNumber::decimalNumberWithString(table.value(symbol));
            share.mass = count.multiplyingBy(share.atomicWeight);
            if (!result.molarMass.isZero())
                share.percent = share.mass.doubleValue() / result.molarMass.doubleValue() * 100.0;
            result.composition.append(share);
        }
    } catch (const QXException&) {
        result.composition.clear();  // the value stands; only the breakdown is out of range
    }
    return result;
}
