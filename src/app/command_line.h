// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What quellivar does with its command line around the application object: --help and
// --version are answered before any connection to a display, a missing display is said in
// words instead of Qt's abort, and what is left once Qt has taken its own options is checked.

// The texts quellivar prints for --help and --version (help2man reads both forms).
QString quellivarUsage();
QString quellivarVersionText(const QString& version);

// The answer to a command line before the application object exists: the text for standard
// output or standard error and the exit status, or nothing when the program should start.
struct CommandLineAnswer {
    QString out;
    QString err;
    int status = 0;
};
std::optional<CommandLineAnswer> answerEarlyCommandLine(const QStringList& arguments, const QString& version);

// The environment's display variables, or a -platform option, name a way to show windows.
// hasDisplay is false when none does: Qt would then abort on its platform plugin.
struct DisplayEnvironment {
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString platform;        // QT_QPA_PLATFORM
};
DisplayEnvironment currentDisplayEnvironment();
bool hasDisplay(const DisplayEnvironment& environment, const QStringList& arguments);
// The message for a start without a display: what is missing and what to do instead.
QString noDisplayMessage();

// After Qt removed its own options: an error for the first argument left, or nothing.
std::optional<CommandLineAnswer> checkRemainingArguments(const QStringList& remaining);

// Until the returned guard ends, a fatal message from Qt (its platform plugin could not start)
// prints the message with what it means for Quellivar and exits with status 1 instead of
// aborting. Guards the construction of the application object.
class PlatformFailureGuard {
public:
    PlatformFailureGuard();
    ~PlatformFailureGuard();
    PlatformFailureGuard(const PlatformFailureGuard&) = delete;
    PlatformFailureGuard& operator=(const PlatformFailureGuard&) = delete;
};

// Writes an answer's texts to standard output and standard error; returns its status.
int printCommandLineAnswer(const CommandLineAnswer& answer);
