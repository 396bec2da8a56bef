// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"

// Blocks until the program ends and gathers its result. If it cannot start, the caller gets the
// defaults of ProgramRun: not finished, exit code -1.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted(timeoutMs))
        return run;
    // Gives the program end of file on standard input, so one that reads it ends instead of
    // waiting.
    process.closeWriteChannel();
    // The limit applies anew here, apart from the wait for the start.
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}
