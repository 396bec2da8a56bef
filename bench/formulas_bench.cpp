// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of a molar mass from the formula text ('Fe2(SO4)3'), next to its parts: the three
// formula passes alone and the evaluation of the finished expression text.
#include "formulas/atomic_mass_table.h"
#include "formulas/formula_evaluator.h"
#include "formulas/molar_mass_calculation.h"
#include "numbers/expression_evaluator.h"

#include <benchmark/benchmark.h>

namespace {

const QString kFormula = QStringLiteral("Fe2(SO4)3");

// The shipped table's masses for the formula's elements, so the benchmark needs no bundle.
const QXAtomicMassTable& masses()
{
    static const QXAtomicMassTable table = {{QStringLiteral("Fe"), QStringLiteral("55.845")},
                                            {QStringLiteral("S"), QStringLiteral("32.06")},
                                            {QStringLiteral("O"), QStringLiteral("15.999")}};
    return table;
}

// The whole road: text -> expression -> decimal molar mass (no reciprocal, no composition).
void BM_MolarMassFromFormulaText(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<QString> expression = QXFormulaEvaluator(kFormula).evaluate(masses());
        benchmark::DoNotOptimize(QXExpressionEvaluator::evaluateExpression(*expression));
    }
}
BENCHMARK(BM_MolarMassFromFormulaText);

void BM_FormulaPassesOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXFormulaEvaluator(kFormula).evaluate(masses()));
}
BENCHMARK(BM_FormulaPassesOnly);

void BM_EvaluateFinishedExpression(benchmark::State& state)
{
    const QString expression = *QXFormulaEvaluator(kFormula).evaluate(masses());
    for (auto _ : state)
        benchmark::DoNotOptimize(QXExpressionEvaluator::evaluateExpression(expression));
}
BENCHMARK(BM_EvaluateFinishedExpression);

// What the window and the command line do: value, reciprocal and composition.
void BM_FullCalculationWithComposition(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXMolarMassCalculation::calculate(kFormula, masses()));
}
BENCHMARK(BM_FullCalculationWithComposition);

}  // namespace

BENCHMARK_MAIN();
