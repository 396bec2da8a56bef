// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry lists at sizes far beyond a hand-filled table: sorting a list by name, and dropping rows
// into it (numbering with a gap, switching to the order hints, inserting, renumbering). Each is
// measured beside its floor, a plain std::stable_sort over the same entries.
#include "tables/array_controller.h"
#include "tables/entry_row_transfer.h"
#include "tables/tool_entries.h"

#include <QMimeData>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

// Times the table controller and the row transfer against bare sorts. The lists come from a
// generator with a fixed seed, so an operation and its floor start from equal entries, and runs
// can be compared. The floors sort a copy of the list directly, without a controller.
QXEntryList gases(int count)
{
    std::mt19937 random(7);
    QXEntryList entries;
    for (int i = 0; i < count; ++i) {
        auto gas = std::make_shared<QXDaltonsLawToolEntry>();
        // Numbers run from 0 to 99999, so names can repeat, and they compare as text: "Gas 10"
        // sorts before "Gas 9".
        gas->setGasName(QStringLiteral("Gas %1").arg(random() % 100000));
        gas->setPressureValue(double(random() % 1000) / 10.0);
        entries.append(gas);
    }
    return entries;
}

void SortByNameInTheList(benchmark::State& state)
{
    const QXEntryList entries = gases(int(state.range(0)));
    QXSortingArrayController list(QXDaltonsLawToolEntry::objectClass());
    for (auto _ : state) {
        list.setContent(entries);
        list.setSortDescriptors({{QXDaltonsLawToolGasNameKey, true}});
        // Clearing the sort lets the next pass load its content with no order in force; this step
        // is timed too.
        list.setSortDescriptors({});
    }
}
BENCHMARK(SortByNameInTheList)->Arg(1000)->Arg(10000);

void SortByNameFloor(benchmark::State& state)
{
    const QXEntryList entries = gases(int(state.range(0)));
    for (auto _ : state) {
        // Sorting a fresh copy keeps each pass on the unsorted order; sorting in place would give
        // later passes a sorted list.
        QXEntryList sorted = entries;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return a->stringForKey(QXDaltonsLawToolGasNameKey) < b->stringForKey(QXDaltonsLawToolGasNameKey);
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(SortByNameFloor)->Arg(1000)->Arg(10000);

void DropHundredRows(benchmark::State& state)
{
    const QXEntryList entries = gases(int(state.range(0)));
    QXEntryRowTransfer transfer(QXDaltonsLawToolEntryPboardType, QXDaltonsLawToolEntry::objectClass());
    QMimeData pasteboard;
    // Copied once, outside the loop, so only the accepting side of the drop is measured.
    transfer.copyEntryRows(gases(100), pasteboard);
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilt for each pass while the clock is stopped, or the list would grow from 1000 to
        // 1100 rows and onwards.
        QXSortingArrayController list(QXDaltonsLawToolEntry::objectClass());
        list.setContent(entries);
        // The target points into this pass's list and must not outlive it.
        const QXEntryListTarget target{&list, [&list](const QXSortDescriptors& d) { list.setSortDescriptors(d); }};
        state.ResumeTiming();
        // The middle row, 500 of 1000, leaves entries on both sides of the drop.
        transfer.acceptDrop(target, pasteboard, int(entries.size() / 2));
    }
}
BENCHMARK(DropHundredRows)->Arg(1000)->Arg(10000);

void DropHundredRowsFloor(benchmark::State& state)
{
    const QXEntryList entries = gases(int(state.range(0)));
    for (auto _ : state) {
        QXEntryList sorted = entries;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->orderHint() < b->orderHint(); });
        // Keeps the compiler from discarding a sort whose result is otherwise unused.
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(DropHundredRowsFloor)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
