// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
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

// The main of a window benchmark: offscreen unless a platform is asked for, the application, the
// benchmark's own set-up (registering widget classes and benchmarks), then the runs.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& setUp)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
