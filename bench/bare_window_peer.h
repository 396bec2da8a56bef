#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

// The peer of the window benchmarks: a bare main window with one label, shown and painted once.
inline void showBareWindowToPainted(benchmark::State& state, const QString& text, QSize size)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(text));
        window->resize(size);
        window->show();
        window->repaint();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
