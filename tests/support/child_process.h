// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

namespace test_support {

// A program run by a test, its standard input, output and error on pipes. It is started with
// posix_spawn rather than QProcess: Qt starts children with clone(CLONE_VM | CLONE_VFORK), and
// Clang 14's ThreadSanitizer runtime treats that call as a fork whose child has memory of its
// own, so the child's bookkeeping overwrites the parent's and the runtime fails its own check.
// posix_spawn starts the child without passing through that interceptor, in every build.
class ChildProcess {
public:
    // The test's own environment, as "NAME=value" entries.
    static QStringList inheritedEnvironment();

    // Looks the program up in PATH when it names no folder.
    ChildProcess(const QString& program, const QStringList& arguments,
                 const QStringList& environment = inheritedEnvironment());
    // A child still running is killed and reaped.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    bool running() const { return m_pid > 0 && !m_exited; }

    // Writes all of the bytes to the child's input (reading its output meanwhile); false when the
    // child stops reading first.
    bool write(const QByteArray& bytes);
    void closeInput();

    // Reads the child's output until `done` holds, the child has ended, or the time is up;
    // returns `done`.
    bool waitFor(const std::function<bool()>& done, int timeoutMs);
    // Closes the input, waits for the child to end and reads what it wrote; false on timeout.
    bool waitForFinished(int timeoutMs);
    // SIGTERM, as a logout sends it, and SIGKILL.
    void terminate();
    void kill();

    const QByteArray& out() const { return m_out; }
    const QByteArray& err() const { return m_err; }
    // Valid once the child has ended: its exit status, or whether a signal ended it.
    int exitCode() const { return m_exitCode; }
    bool crashed() const { return m_crashed; }

private:
    // Moves bytes between the pipes for at most timeoutMs; notes the child's end.
    void pump(int timeoutMs, const QByteArray* pending = nullptr, qsizetype* written = nullptr);
    void reap(bool block);

    pid_t m_pid = -1;
    int m_in = -1;
    int m_outPipe = -1;
    int m_errPipe = -1;
    bool m_exited = false;
    int m_exitCode = -1;
    bool m_crashed = false;
    QByteArray m_out;
    QByteArray m_err;
};

}  // namespace test_support
