// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the periodic table window: a full repaint of the grid at 1200 x 700 next to a floor
// that paints the same 209 bordered cells without their text, and the time from the command that
// shows the window (its first showing: the form loads) to the painted window, next to showing and
// painting a bare window. Runs offscreen with the shipped bundle beside the executable.
#include "periodic/periodic_geometry.h"
#include "periodic/widgets/periodic_table_matrix.h"
#include "periodic/widgets/periodic_table_window_controller.h"
#include "periodic/widgets/periodic_widgets.h"

#include "bare_window_peer.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize kGridSize(1200, 700);

void BM_GridFullRepaint(benchmark::State& state)
{
    QXPeriodicTableMatrix matrix;
    matrix.setBundle(platform::Bundle::mainBundle());
    matrix.resize(kGridSize);
    matrix.awakeFromNib();
    matrix.changeCurrentColorSchemeWithKey(QStringLiteral("ORVBasicPeriodicTable"));
    matrix.reloadCellColors();
    QImage image(kGridSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The grid's own drawing: the window behind it has painted its background already.
    for (auto _ : state) {
        matrix.render(&image, {}, {}, QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_GridFullRepaint)->Unit(benchmark::kMicrosecond);

// The floor: the grid's 209 cells as bordered, tinted rectangles, no text, no labels.
void BM_FloorBorderedRectangles(benchmark::State& state)
{
    QImage image(kGridSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QSize cell = autosizedCellSizeForFrame(QSizeF(kGridSize));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(Qt::gray);
        for (int row = 0; row < QXPeriodicTableRowCount; ++row)
            for (int column = 0; column < QXPeriodicTableColumnCount; ++column) {
                const QRectF frame = cellFrame(row, column, cell);
                painter.fillRect(frame, QColor(68, 170, 153, 64));
                painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
            }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FloorBorderedRectangles)->Unit(benchmark::kMicrosecond);

// showPeriodicTable: on a controller made at start-up, up to the window painted once.
void BM_ShowPeriodicTableToPaintedWindow(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = std::make_unique<QXPeriodicTableWindowController>(platform::Bundle::mainBundle());
        state.ResumeTiming();
        controller->showWindow(nullptr);
        controller->window->repaint();
        benchmark::DoNotOptimize(controller->window);
        state.PauseTiming();
        controller.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPeriodicTableToPaintedWindow)->Unit(benchmark::kMillisecond);

void BM_ShowBareWindowToPainted(benchmark::State& state)
{
    showBareWindowToPainted(state, QStringLiteral("Periodic Table"), kGridSize);
}
BENCHMARK(BM_ShowBareWindowToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv, [] { registerPeriodicWidgets(); });
}
