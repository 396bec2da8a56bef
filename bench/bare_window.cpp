// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors for the start-up benchmark, built with the same compiler, options and Qt as
// quellivar: an empty Qt 6 main window, or with "--text" one with a menu bar and a line of text,
// which makes it pay, as any real window does, for setting up fonts and drawing text. They trace
// main's entry and the application's creation as quellivar does, so that the benchmark can
// compare those phases too.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const auto started = std::chrono::steady_clock::now();
    std::fprintf(stderr, "quellivar.startup: main entered at %lld us on the monotonic clock\n",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::microseconds>(started.time_since_epoch()).count()));
    QApplication application(argc, argv);
    std::fprintf(stderr, "quellivar.startup: application ready %.1f ms after start\n",
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
        window.setCentralWidget(new QLabel(QStringLiteral("A bare main window with a line of text.")));
    }
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
