// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of a molar mass from the formula text ('Fe2(SO4)3'): the reading alone, and what the
// window and the command line add to it.
#include "formulas/atomic_mass_table.h"
#include "formulas/formula_reading.h"
#include "formulas/molar_mass_calculation.h"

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

// Text -> element counts, charge and decimal molar mass.
void BM_ReadFormula(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXFormulaReading::read(kFormula, masses()));
}
BENCHMARK(BM_ReadFormula);

// What the command line works out without --composition.
void BM_MolarMassOnly(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            QXMolarMassCalculation::calculate(kFormula, QXMolarMassCalculation::Details::valueOnly, masses()));
    }
}
BENCHMARK(BM_MolarMassOnly);

// What the window and --composition do: value, reciprocal and composition.
void BM_FullCalculationWithComposition(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QXMolarMassCalculation::calculate(kFormula, masses()));
}
BENCHMARK(BM_FullCalculationWithComposition);

}  // namespace

BENCHMARK_MAIN();
