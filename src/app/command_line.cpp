// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// Turns the arguments and the display variables into answers: text for the two output streams and
// an exit status, which printCommandLineAnswer writes out. One check runs on the raw arguments and
// stops at the first help or version option; another rejects what Qt left over. An empty optional
// from either means that start-up goes on. For the time in between, a guard swaps in a message
// handler, and the two share a file-level pointer to the handler that was there before.
QString quellivarUsage()
{
    return QStringLiteral(
        "Usage: quellivar [OPTION]...\n"
        "Open Quellivar, a chemistry toolbox: a catalogue of small calculators (unit\n"
        "conversions, gas laws, solutions, heat, stoichiometry, equilibria), a periodic\n"
        "table and a molar mass calculator, in a window.\n"
        "\n"
        "Options:\n"
        "  -h, --help     display this help and exit\n"
        "      --version  output version information and exit\n"
        "\n"
        "Qt's own options, such as -style STYLE, -platform NAME or -display DISPLAY, are\n"
        "passed on to Qt.\n"
        "\n"
        "Quellivar needs a graphical display (X11 or Wayland); without one it says so and\n"
        "exits with status 1. quellivar-calc answers the same calculations in a shell.\n"
        "\n"
        "Home page: <https://quellivar.org>\n");
}

QString quellivarVersionText(const QString& version)
{
    return QStringLiteral(
               "quellivar (Quellivar) %1\n"
               "Copyright (C) 2026 The Quellivar developers\n"
               "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(version);
}

std::optional<CommandLineAnswer> answerEarlyCommandLine(const QStringList& arguments, const QString& version)
{
    // Qt's options come first or anywhere; ours are looked for among all arguments, and the
    // first of ours decides.
    for (const QString& argument : arguments) {
        // The order on the command line decides: "--version --help" prints the version.
        if (argument == u"--help" || argument == u"-h")
            return CommandLineAnswer{quellivarUsage(), QString(), 0};
        if (argument == u"--version")
            return CommandLineAnswer{quellivarVersionText(version), QString(), 0};
    }
    return std::nullopt;
}

DisplayEnvironment currentDisplayEnvironment()
{
    // An unset variable reads as an empty string, so hasDisplay treats unset and set-but-empty
    // alike.
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

bool hasDisplay(const DisplayEnvironment& environment, const QStringList& arguments)
{
    // Only tests that a name is given and connects to nothing. A DISPLAY that names a dead server
    // passes here and fails later, in platformFailureHandler.
    if (!environment.display.isEmpty() || !environment.waylandDisplay.isEmpty() || !environment.platform.isEmpty())
        return true;
    return arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform"));
}

QString noDisplayMessage()
{
    return QStringLiteral(
        "quellivar: no display is available (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open.\n"
        "Start it from a graphical session, or inside a virtual display: xvfb-run quellivar\n"
        "For calculations in a shell, use quellivar-calc (see quellivar-calc --help).\n");
}

std::optional<CommandLineAnswer> checkRemainingArguments(const QStringList& remaining)
{
    if (remaining.isEmpty())
        return std::nullopt;
    const QString& first = remaining.first();
    // A leftover "--foo" becomes "unknown option '--foo'", while "notes.txt" becomes "unexpected
    // argument 'notes.txt'". Only the first leftover is reported.
    const QString problem = first.startsWith(u'-') ? QStringLiteral("unknown option '%1'").arg(first)
                                                   : QStringLiteral("unexpected argument '%1'").arg(first);
    // Status 2 marks a usage error; failing to reach a display ends with 1.
    return CommandLineAnswer{QString(),
                             QStringLiteral("quellivar: %1\nTry 'quellivar --help' for more information.\n").arg(problem),
                             2};
}

namespace {

// A message handler gets no user data, so the previous one is kept here. There is a single slot,
// so only one guard may exist at a time: a nested guard would store platformFailureHandler itself,
// which would then call itself without end on any non-fatal message.
QtMessageHandler g_previousHandler = nullptr;

void platformFailureHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        // The pointer is still null for a message that arrives after the handler is installed but
        // before the guard's constructor has stored the old one.
        if (g_previousHandler != nullptr)
            g_previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    const DisplayEnvironment environment = currentDisplayEnvironment();
    std::fprintf(stderr,
                 "quellivar: cannot open a window: the display could not be reached, or Qt's platform plugins "
                 "are not installed (Debian package qt6-qpa-plugins).\n"
                 "quellivar: DISPLAY='%s' WAYLAND_DISPLAY='%s' QT_QPA_PLATFORM='%s'\n"
                 "quellivar: Qt said: %s\n",
                 qPrintable(environment.display), qPrintable(environment.waylandDisplay),
                 qPrintable(environment.platform), qPrintable(message));
    // _Exit runs no destructors or exit handlers and need not flush streams, so the text is
    // flushed first.
    std::fflush(stderr);
    // Nothing is built yet that would need tearing down; leaving here spares the abort.
    std::_Exit(1);
}

}  // namespace

PlatformFailureGuard::PlatformFailureGuard()
{
    g_previousHandler = qInstallMessageHandler(platformFailureHandler);
}

PlatformFailureGuard::~PlatformFailureGuard()
{
    // Put the old handler back before clearing the pointer; the other way round, a message in
    // between would miss the previous handler.
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

int printCommandLineAnswer(const CommandLineAnswer& answer)
{
    // An empty text writes nothing, so both streams are served without asking which one the answer
    // uses.
    std::fputs(answer.out.toLocal8Bit().constData(), stdout);
    std::fputs(answer.err.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    return answer.status;
}
