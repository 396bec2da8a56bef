// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/child_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test_support {

namespace {

// Runs a child program over three pipes and drives it from one thread. The constructor spawns the
// child and keeps the parent's pipe ends. Then write(), waitFor() and waitForFinished() loop over
// pump(), which does one round of poll, reads or writes what is ready, and lets reap() look for
// the child's end. A descriptor or m_pid of -1 means there is nothing there, and the loops and
// guards test for that. m_exited is set once, by reap(), and from then on running() is false and
// no signal is sent.
void closeIfOpen(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// NUL-terminated copies of the texts and the null-ended pointer array exec wants.
class CStrings {
public:
    // The pointers lead into m_bytes, so the object must outlive the spawn call that uses them.
    explicit CStrings(const QStringList& texts)
    {
        for (const QString& text : texts)
            m_bytes.push_back(QFile::encodeName(text));
        for (QByteArray& bytes : m_bytes)
            m_pointers.push_back(bytes.data());
        m_pointers.push_back(nullptr);
    }
    char* const* data() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_bytes;
    std::vector<char*> m_pointers;
};

}  // namespace

QStringList ChildProcess::inheritedEnvironment()
{
    return QProcessEnvironment::systemEnvironment().toStringList();
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    // A child that stops reading must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    int err[2];
    // Close-on-exec keeps the parent's ends out of the child; the dup2 copies below do not inherit
    // the flag. If the child held in[1] itself, it would never see the end of its input.
    if (::pipe2(in, O_CLOEXEC) != 0)
        return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        for (const int fd : {in[0], in[1], out[0], out[1]})
            ::close(fd);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    CStrings argv(QStringList{program} + arguments);
    CStrings envp(environment);
    const QByteArray path = QFile::encodeName(program);
    // After a failed spawn the pid's value is unspecified, so it is set back to -1 for started()
    // and running().
    if (::posix_spawnp(&m_pid, path.constData(), &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copies of the child's ends: with out[1] still open here, reading
    // out[0] would never report the end of the output.
    for (const int fd : {in[0], out[1], err[1]})
        ::close(fd);
    m_in = in[1];
    m_outPipe = out[0];
    m_errPipe = err[0];
    // Without blocking, a large write cannot stall the parent while the child is itself stuck on a
    // full output pipe.
    for (const int fd : {m_in, m_outPipe, m_errPipe})
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (m_pid <= 0) {
        closeIfOpen(m_in);
        closeIfOpen(m_outPipe);
        closeIfOpen(m_errPipe);
    }
}

ChildProcess::~ChildProcess()
{
    // SIGKILL cannot be caught or ignored, so the blocking wait that follows gets its answer.
    if (running()) {
        kill();
        reap(true);
    }
    closeIfOpen(m_in);
    closeIfOpen(m_outPipe);
    closeIfOpen(m_errPipe);
}

// Collects the child's status at most once. After that the system may give the pid to another
// process, so it must not be used again.
void ChildProcess::reap(bool block)
{
    if (m_pid <= 0 || m_exited)
        return;
    int status = 0;
    pid_t result = 0;
    do {
        result = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    // Zero means the child still runs, a negative result that waitpid failed; both leave the state
    // as it was.
    if (result != m_pid)
        return;
    m_exited = true;
    // exit(3) gives code 3 and no crash; an end by SIGTERM gives code -1 and a crash.
    m_crashed = !WIFEXITED(status);
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::pump(int timeoutMs, const QByteArray* pending, qsizetype* written)
{
    std::vector<pollfd> fds;
    for (const int fd : {m_outPipe, m_errPipe}) {
        if (fd >= 0)
            fds.push_back({fd, POLLIN, 0});
    }
    // The null test comes first because `written` is only given together with `pending`.
    const bool writing = pending != nullptr && m_in >= 0 && *written < pending->size();
    if (writing)
        fds.push_back({m_in, POLLOUT, 0});
    if (fds.empty()) {
        reap(true);
        return;
    }
    // A short poll, so that the child's end is noticed even while its output stays open.
    if (::poll(fds.data(), fds.size(), std::min(timeoutMs, 50)) > 0) {
        for (const pollfd& polled : fds) {
            // poll also reports hang-ups and errors unasked. They are not told apart here: the
            // read or write below finds out which it is.
            if (polled.revents == 0)
                continue;
            if (polled.fd == m_in) {
                // The pipe may take only part of the bytes; `written` moves on by that part and
                // the next round sends the rest.
                const ssize_t n = ::write(m_in, pending->constData() + *written,
                                          static_cast<size_t>(pending->size() - *written));
                if (n > 0)
                    *written += n;
                else if (n < 0 && errno != EAGAIN && errno != EINTR)
                    closeIfOpen(m_in);  // the child no longer reads
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(polled.fd, buffer, sizeof buffer);
            if (n > 0) {
                (polled.fd == m_outPipe ? m_out : m_err).append(buffer, n);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                // The end of the stream or a real error. At -1 the pipe is left out of later
                // rounds.
                closeIfOpen(polled.fd == m_outPipe ? m_outPipe : m_errPipe);
            }
        }
    }
    reap(false);
}

bool ChildProcess::write(const QByteArray& bytes)
{
    qsizetype written = 0;
    while (m_in >= 0 && written < bytes.size() && !m_exited)
        pump(1000, &bytes, &written);
    return written == bytes.size();
}

void ChildProcess::closeInput()
{
    closeIfOpen(m_in);
}

// Goes on after the child's end while a pipe is open, so late output can still satisfy `done`. The
// last call to `done` counts what the final round read.
bool ChildProcess::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && (running() || m_outPipe >= 0 || m_errPipe >= 0) && clock.elapsed() < timeoutMs)
        pump(static_cast<int>(timeoutMs - clock.elapsed()));
    return done();
}

bool ChildProcess::waitForFinished(int timeoutMs)
{
    // A child that reads until the end of its input would otherwise never finish.
    closeInput();
    if (!waitFor([this] { return !running(); }, timeoutMs))
        return false;
    // What the child wrote before it ended; a program it left running may hold the pipes open.
    for (int round = 0; round < 1000 && (m_outPipe >= 0 || m_errPipe >= 0); ++round) {
        // A round reads at most 4096 bytes from each pipe, hence the repeats. The first may wait
        // 50 ms and come back empty; a later one that adds nothing ends the loop.
        const qsizetype before = m_out.size() + m_err.size();
        pump(round == 0 ? 50 : 0);
        if (m_out.size() + m_err.size() == before && round > 0)
            break;
    }
    return true;
}

void ChildProcess::terminate()
{
    // The guard matters beyond tidiness: kill() with pid -1 would signal every process the user
    // may signal.
    if (running())
        ::kill(m_pid, SIGTERM);
}

void ChildProcess::kill()
{
    if (running())
        ::kill(m_pid, SIGKILL);
}

}  // namespace test_support
