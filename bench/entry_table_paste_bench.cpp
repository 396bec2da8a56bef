// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasting many rows into a shown entry table: the Dalton's law tool's form on screen, its pressure
// table focused, and a clipboard holding N rows in the tool's own row format. One run is one
// paste through the table's Edit > Paste, from reading the rows to the table knowing its new
// rows (the model's notifications, the view's header and selection). Runs offscreen with the
// shipped bundle beside the executable.
#include "form_blocks/form_block_widgets.h"
#include "form_blocks/tool_registry.h"
#include "form_blocks/vk_table_view.h"
#include "tables/entry_row_transfer.h"
#include "tables/tool_entries.h"
#include "tools/widgets/table_tools.h"
#include "tools/widgets/tool_classes.h"

#include "bare_window_peer.h"

#include <QClipboard>
#include <QMimeData>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QMimeData* rowsOnAPasteboard(int count)
{
    QXEntryList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto gas = std::make_shared<QXDaltonsLawToolEntry>();
        gas->setGasName(QStringLiteral("Gas %1").arg(i));
        gas->setPressureValue(double(i % 1000) / 10.0);
        entries.append(gas);
    }
    QXEntryRowTransfer transfer(QXDaltonsLawToolEntryPboardType, QXDaltonsLawToolEntry::objectClass());
    auto* pasteboard = new QMimeData;
    transfer.copyEntryRows(entries, *pasteboard);
    return pasteboard;
}

void BM_PasteRowsIntoShownTable(benchmark::State& state)
{
    QApplication::clipboard()->setMimeData(rowsOnAPasteboard(int(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(QStringLiteral("QXDaltonsLawTool"),
                                                                     QStringLiteral("DaltonsLawTool"), platform::Bundle::mainBundle());
        auto* dalton = dynamic_cast<QXDaltonsLawTool*>(tool.get());
        if (!dalton || !dalton->toolView() || !dalton->pressuresTableView()) {
            state.SkipWithError("the Dalton's law form failed to load");
            return;
        }
        dalton->toolView()->show();
        VKTableView* table = dalton->pressuresTableView();
        table->setFocus();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        table->paste();
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (table->model()->rowCount() != state.range(0))
            state.SkipWithError("the paste did not add every row");
        tool.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteRowsIntoShownTable)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, [] {
        registerFormBlockWidgets();
        registerQuellivarTools();
    });
}
