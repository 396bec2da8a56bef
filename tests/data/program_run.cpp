// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"

#include "support/child_process.h"

// Starts a child process, waits for it up to the time limit, kills it when the limit passes, and
// copies its exit and both output streams into a ProgramRun. A program that could not start gives
// the struct's defaults back: finished false, a crash exit and code -1.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment, int timeoutMs)
{
    test_support::ChildProcess process(program, arguments, environment.toStringList());
    ProgramRun run;
    if (!process.started())
        return run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        // This wait's result is dropped on purpose: finished stays false for a killed program,
        // though its output is still collected.
        process.waitForFinished(timeoutMs);
    }
    run.exitStatus = process.crashed() ? QProcess::CrashExit : QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.out());
    run.err = QString::fromUtf8(process.err());
    return run;
}

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}
