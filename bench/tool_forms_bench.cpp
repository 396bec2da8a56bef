// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first display of each shipped tool: its form is built when the tool is first shown, so
// this is what the first click on a tool costs (creating the tool as the catalogue does, building
// its form, showing and painting it once), next to showing and painting a bare window with a
// line of text. Runs offscreen with the shipped bundle beside the executable.
#include "form_blocks/chem_tool.h"
#include "form_blocks/form_block_widgets.h"
#include "form_blocks/tool_registry.h"
#include "platform/bundle.h"
#include "platform/property_list.h"
#include "shell/tool_catalogue.h"
#include "tools/widgets/tool_classes.h"

#include "bare_window_peer.h"


#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void firstDisplay(benchmark::State& state, const QXToolEntry& entry)
{
    for (auto _ : state) {
        std::unique_ptr<QXChemTool> tool = QXToolRegistry::createTool(entry.className, entry.nibName, platform::Bundle::mainBundle());
        QWidget* view = tool ? tool->toolView() : nullptr;
        if (!view) {
            state.SkipWithError("the tool or its form failed to load");
            return;
        }
        view->show();
        view->repaint();
        benchmark::DoNotOptimize(view);
        state.PauseTiming();
        tool.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_ShowBareWindowToPainted(benchmark::State& state)
{
    showBareWindowToPainted(state, QStringLiteral("A bare main window with a line of text."), QSize(480, 320));
}
BENCHMARK(BM_ShowBareWindowToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, [] {
        registerFormBlockWidgets();
        registerQuellivarTools();
        const platform::Bundle bundle = platform::Bundle::mainBundle();
        const QString catalogue = bundle.pathForResourceOfType(QStringLiteral("Tools"), QStringLiteral("plist"));
        for (const QXCategoryEntry& category : parseToolCatalogue(platform::readPropertyListLoggingFaults(catalogue, QStringLiteral("no tool is listed")))) {
            for (const QXToolEntry& entry : category.tools) {
                const std::string name = "BM_FirstDisplay/" + entry.className.toStdString();
                benchmark::RegisterBenchmark(name.c_str(), [entry](benchmark::State& state) { firstDisplay(state, entry); })
                    ->Unit(benchmark::kMillisecond);
            }
        }
    });
}
