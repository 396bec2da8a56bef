// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/qstring_printer.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

class QTranslator;
class QWidget;

namespace test_support {

// Absolute path of a folder or file below tests/fixtures.
QString fixturePath(const QString& relative);

// The resource bundle the build copies from resources/ (build/share/quellivar).
QString shippedBundleDirectory();

// Collects the messages written through Qt's logging while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList messages() const;
    bool contains(const QString& message) const;

private:
    QtMessageHandler m_previous;
};

// While it lives, every text asked of Qt's translators comes back marked as "[[text]]" (the
// placeholders kept), so a test can tell a message that goes through the translation path from
// English typed into the code: the marks appear only on the translated parts.
class PseudoTranslation {
public:
    PseudoTranslation();
    ~PseudoTranslation();
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;

    // The text as this translation gives it: "[[text]]".
    static QString marked(const QString& text);

private:
    class Translator;
    Translator* m_translator;
};

// While it lives, the shipped bundle in one language is the main bundle and the program's
// translator speaks it, as a run on a desktop in that language does ("de": German). Make it
// before any form or scale menu is built: what was read in English stays English.
class ShippedTranslation {
public:
    explicit ShippedTranslation(const QString& language);
    ~ShippedTranslation();
    ShippedTranslation(const ShippedTranslation&) = delete;
    ShippedTranslation& operator=(const ShippedTranslation&) = delete;

private:
    QTranslator* m_translator;
};

// The room a window has on a 1366×768 or a 1280×800 screen, less a top panel and the window's
// title bar and frame.
constexpr int screenRoomWidth = 1280 - 2 * 8;
constexpr int screenRoomHeight = 768 - 32 - 40;

// The texts in the shown window that do not have the room they need: a label (one that does not
// wrap), button or group box narrower than its minimum size hint, an empty field's hint, a
// pop-up's choice or a column title wider than its room. Each as "class “text” needs N, has M"; empty when everything
// is legible.
QStringList clippedTexts(const QWidget& window);

// Writes a file of the given bytes; false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& contents);

// Equal within 1e-12 relative (an absolute 1e-12 near zero); infinities and not-a-number must
// match exactly.
::testing::AssertionResult sameValue(double expected, double actual);

// Runs the event loop until the predicate holds or the timeout (ms) passes; returns the predicate.
bool processEventsUntil(const std::function<bool()>& predicate, int timeoutMs = 5000);

// Calls `instance` (which returns a reference) on several threads released at the same moment
// and returns the address each saw: a shared single instance gives one address everywhere, even
// when its first use is this race.
template <typename Instance>
std::vector<const void*> addressesSeenByThreads(Instance instance, int threadCount = 8)
{
    std::vector<const void*> seen(static_cast<std::size_t>(threadCount));
    std::latch start(threadCount);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &instance();
        });
    }
    for (auto& thread : threads)
        thread.join();
    return seen;
}

// A test name (letters, digits, underscores) spelling out a table row's text, so that a row is
// named after the input it checks: "1+2" -> "1Plus2", "" -> "Empty". Long texts are cut and end
// in their length, so rows that differ only far in keep distinct names.
std::string rowName(const QString& text);

}  // namespace test_support
