// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a finished program left: its exit, and its output decoded as UTF-8.
struct ProgramRun {
    bool finished = false;  // false: it could not start, or did not end in time (then killed)
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end (at most timeoutMs) with the given environment.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                      int timeoutMs = 60000);

// The system environment without any display: no X11, no Wayland, no Qt platform chosen.
QProcessEnvironment environmentWithoutDisplay();
