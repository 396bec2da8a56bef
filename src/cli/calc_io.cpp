// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_io.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

// Encodes text as UTF-8 for the output buffer and moves bytes to or from file descriptors and
// memory. A failed hand-over sets a flag that stays set, so one check after the last flush covers
// all earlier writes.
void CalcOutput::write(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    write(utf8.constData(), utf8.size());
}

void CalcOutput::write(const char* text)
{
    write(text, static_cast<qsizetype>(std::strlen(text)));
}

void CalcOutput::flush()
{
    if (m_size == 0)
        return;
    handOn(m_buffer.get(), m_size);
    // The buffer is emptied even after a failure; those bytes are not tried again.
    m_size = 0;
}

void CalcOutput::handOn(const char* data, qsizetype size)
{
    if (!writeAll(data, size))
        m_failed = true;
}

qsizetype CalcFileInput::readSome(char* buffer, qsizetype capacity)
{
    for (;;) {
        const ssize_t count = ::read(m_descriptor, buffer, static_cast<std::size_t>(capacity));
        if (count >= 0)
            return count;
        // A signal can interrupt the call before any byte arrives, so that case is retried.
        if (errno != EINTR) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
    }
}

bool CalcFileOutput::writeAll(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t count = ::write(m_descriptor, data, static_cast<std::size_t>(size));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The system may accept only part of the bytes; the loop continues with the rest.
        data += count;
        size -= count;
    }
    return true;
}

qsizetype CalcBytesInput::readSome(char* buffer, qsizetype capacity)
{
    // Once everything is read this is 0, the end of the input.
    const qsizetype count = std::min(capacity, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.constData() + m_position, static_cast<std::size_t>(count));
    m_position += count;
    return count;
}
