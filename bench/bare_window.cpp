// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors for the start-up benchmark, built with the same compiler, options and Qt as
// quellivar: an empty Qt 6 main window, or with "--text" one with a menu bar and a line of text,
// which makes it pay, as any real window does, for setting up fonts and drawing text. They trace
// main's entry, the application's creation, the first painted frame and the processor time spent
// by then as quellivar does, so that the benchmark can compare those phases too.
#include "app/cpu_time.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// Traces the first paint of the window once its frame has gone to the display, as quellivar does.
class FirstPaintTrace final : public QObject {
public:
    explicit FirstPaintTrace(Clock::time_point started) : m_started(started) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, watched, [started = m_started] {
                std::fprintf(stderr, "quellivar.startup: first frame painted %.1f ms after start\n",
                             std::chrono::duration<double, std::milli>(Clock::now() - started).count());
                std::fprintf(stderr,
                             "quellivar.startup: processor time by the first frame: main thread %.2f ms, all "
                             "threads %.2f ms\n",
                             threadCpuMilliseconds(), processCpuMilliseconds());
            });
        }
        return false;
    }

private:
    Clock::time_point m_started;
    bool m_seen = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    const auto started = Clock::now();
    std::fprintf(stderr, "quellivar.startup: main entered at %lld us on the monotonic clock\n",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::microseconds>(started.time_since_epoch()).count()));
    QApplication application(argc, argv);
    std::fprintf(stderr, "quellivar.startup: application ready %.1f ms after start\n",
                 std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
        window.setCentralWidget(new QLabel(QStringLiteral("A bare main window with a line of text.")));
    }
    window.resize(640, 480);
    FirstPaintTrace firstPaint(started);
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
