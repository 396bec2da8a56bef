// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application_icon.h"
#include "app/command_line.h"
#include "app/composition.h"
#include "app/cpu_time.h"
#include "app/font_configuration_warmup.h"
#include "numbers/expression_formatter.h"
#include "platform/bundle.h"
#include "platform/bundle_translator.h"
#include "platform/freed_memory.h"
#include "platform/termination_signals.h"
#include "platform/user_defaults.h"
#include "platform/widgets/first_paint.h"
#include "shell/widgets/focus_frame_style.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>

// Start-up timing, shown with QT_LOGGING_RULES="quellivar.startup.info=true".
Q_LOGGING_CATEGORY(lcStartup, "quellivar.startup", QtWarningMsg)

int main(int argc, char* argv[])
{
    // Phases are timed from here; the monotonic time of this start lets a benchmark that spawned
    // the program place them after its own start.
    const auto started = std::chrono::steady_clock::now();
    qCInfo(lcStartup, "main entered at %lld us on the monotonic clock",
           static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(started.time_since_epoch()).count()));

    // --help and --version answer without a display; without one the program says so.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto answer = answerEarlyCommandLine(arguments, QStringLiteral(QUELLIVAR_VERSION)))
        return printCommandLineAnswer(*answer);
    if (!hasDisplay(currentDisplayEnvironment(), arguments)) {
        std::fputs(noDisplayMessage().toLocal8Bit().constData(), stderr);
        return 1;
    }

    // The font configuration loads while the application object connects to the display.
    FontConfigurationWarmup fontConfiguration;
    std::optional<PlatformFailureGuard> platformFailure(std::in_place);
    QApplication application(argc, argv);
    platformFailure.reset();
    // Qt has taken its own options; anything left is not ours either.
    if (const auto answer = checkRemainingArguments(QCoreApplication::arguments().mid(1))) {
        fontConfiguration.release();
        return printCommandLineAnswer(*answer);
    }

    // Qt's raster engine splits every fill of more than about a hundred rows into pieces for the
    // global thread pool, which grows to one thread per processor. For the first frame of the main
    // window that meant 135 hand-offs and, on a 15-processor machine, nine threads, each with its own
    // stack and allocator arena (a third of a megabyte in all). Our windows are small; two threads do.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    QApplication::setApplicationName(QStringLiteral("Quellivar"));
    QApplication::setOrganizationName(QStringLiteral("Quellivar"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLIVAR_VERSION));
    // The desktop entry's name ties the windows to it (the Wayland app id, the task bar's icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUELLIVAR_APP_ID));

    QApplication::setStyle(new QXFocusFrameStyle);  // owned by the application
    // Every text the program shows, in the user's language where the bundle has it.
    const platform::Bundle bundle = platform::Bundle::mainBundle();
    qCInfo(lcStartup, "data folder %s (found from the program's own folder %s)", qUtf8Printable(bundle.directory()),
           qUtf8Printable(QCoreApplication::applicationDirPath()));
    platform::installQtTranslations(QLocale::system(), &application);
    // Fields and tables write and read numbers with the decimal mark of the locale Qt read from
    // LC_ALL, LC_NUMERIC or LANG.
    QXExpressionFormatter& formatter = QXExpressionFormatter::sharedInstance();
    formatter.setNumberFormat(QXNumberFormat::forLocale(QLocale::system()));
    qCInfo(lcStartup, "numbers are written with the decimal mark \"%c\"",
           formatter.numberFormat().decimalMark().toLatin1());
    QCoreApplication::installTranslator(new platform::BundleTranslator(bundle, &application));
    QuellivarComposition::registerClasses();
    const auto trace = [started](const char* phase) {
        qCInfo(lcStartup, "%s %.1f ms after start", phase,
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    };
    fontConfiguration.wait();
    trace("application ready");

    QuellivarComposition program(bundle, platform::UserDefaults::standardUserDefaults());
    Quellivar_AppDelegate& delegate = program.delegate;
    QObject::connect(&delegate, &Quellivar_AppDelegate::catalogueContentSet, &delegate,
                     [&trace, &delegate] {
                         trace("catalogue shown");
                         platform::afterFirstPaint(delegate.toolsOutlineView->viewport(),
                                                   [&trace] { trace("catalogue painted"); });
                         // What the start-up let go of (the catalogue thread's allocations, the
                         // files read) leaves the resident size once the Tools menu is filled too.
                         QTimer::singleShot(0, &delegate, [] { platform::returnFreedMemory(); });
                     });
    if (!delegate.loadMainInterface()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quellivar"),
                              QCoreApplication::translate("main", "Quellivar cannot start: the main window's resource file "
                                                                  "(MainWindow.ui) is missing or damaged. Reinstalling "
                                                                  "Quellivar restores it."));
        return 1;
    }
    trace("main interface loaded");
    // The window icon's pixels cross to the display after the first frame, not before the map.
    platform::afterFirstPaint(delegate.window, [&trace] {
        trace("first frame painted");
        qCInfo(lcStartup, "processor time by the first frame: main thread %.2f ms, all threads %.2f ms",
               threadCpuMilliseconds(), processCpuMilliseconds());
        QApplication::setWindowIcon(quellivarApplicationIcon(quellivarIconThemeDirectory()));
    });
    delegate.window->show();
    trace("window shown");
    platform::quitOnTerminationSignals();
    return QApplication::exec();
}
