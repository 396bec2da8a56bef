// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <memory>

// The bytes each read asks for and each written block holds: large blocks keep the system
// calls few, which matters most when the output goes to a file.
inline constexpr qsizetype kCalcBlock = 256 * 1024;

// The byte streams of quellivar-calc: raw reads and buffered writes, so that a long input is
// read in large blocks and each output line costs no system call of its own.
class CalcInput {
public:
    virtual ~CalcInput() = default;
    // Up to capacity bytes, as soon as any are available; 0 at the end of the input, -1 when it
    // cannot be read (errorString() says why).
    virtual qsizetype readSome(char* buffer, qsizetype capacity) = 0;
    virtual QString errorString() const { return {}; }
};

class CalcOutput {
public:
    CalcOutput() : m_buffer(new char[kBlock]) {}
    virtual ~CalcOutput() = default;
    CalcOutput(const CalcOutput&) = delete;
    CalcOutput& operator=(const CalcOutput&) = delete;

    void write(const char* data, qsizetype size)
    {
        if (size > kBlock - m_size) {
            flush();
            if (size > kBlock) {
                handOn(data, size);
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_size, data, static_cast<std::size_t>(size));
        m_size += size;
    }
    void write(char character)
    {
        if (m_size == kBlock)
            flush();
        m_buffer[static_cast<std::size_t>(m_size++)] = character;
    }
    void write(const QString& text);
    void write(const char* text);
    // Room for at least size bytes at the end of the pending ones (size at most a block), to
    // be filled and then claimed with commit().
    char* reserve(qsizetype size)
    {
        if (size > kBlock - m_size)
            flush();
        return m_buffer.get() + m_size;
    }
    void commit(qsizetype size) { m_size += size; }
    // Hands the pending bytes on when they fill most of a block (or always, when forced).
    void flushIfFull() { if (m_size >= kBlock / 2) flush(); }
    void flush();
    // Whether some bytes could not be written (a full disk, a closed pipe).
    bool failed() const { return m_failed; }

protected:
    // False when the bytes could not all be written.
    virtual bool writeAll(const char* data, qsizetype size) = 0;

private:
    static constexpr qsizetype kBlock = kCalcBlock;
    void handOn(const char* data, qsizetype size);

    std::unique_ptr<char[]> m_buffer;
    qsizetype m_size = 0;
    bool m_failed = false;
};

// A file descriptor (standard input, output or error).
class CalcFileInput : public CalcInput {
public:
    explicit CalcFileInput(int descriptor) : m_descriptor(descriptor) {}
    qsizetype readSome(char* buffer, qsizetype capacity) override;
    QString errorString() const override { return m_error; }

private:
    int m_descriptor;
    QString m_error;
};

class CalcFileOutput : public CalcOutput {
public:
    explicit CalcFileOutput(int descriptor) : m_descriptor(descriptor) {}
    ~CalcFileOutput() override { flush(); }

protected:
    bool writeAll(const char* data, qsizetype size) override;

private:
    int m_descriptor;
};

// In memory, for tests and for callers that want the text.
class CalcBytesInput : public CalcInput {
public:
    explicit CalcBytesInput(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qsizetype readSome(char* buffer, qsizetype capacity) override;

private:
    QByteArray m_bytes;
    qsizetype m_position = 0;
};

class CalcBytesOutput : public CalcOutput {
public:
    // Everything written so far.
    QByteArray bytes() { flush(); return m_bytes; }

protected:
    bool writeAll(const char* data, qsizetype size) override
    {
        m_bytes.append(data, size);
        return true;
    }

private:
    QByteArray m_bytes;
};

struct CalcStreams {
    CalcInput& in;
    CalcOutput& out;
    CalcOutput& err;
};
