#pragma once

#include "support/qstring_printer.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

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

// Writes a file of the given bytes; false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& contents);

// Runs the event loop until the predicate holds or the timeout (ms) passes; returns the predicate.
bool processEventsUntil(const std::function<bool()>& predicate, int timeoutMs = 5000);

}  // namespace test_support
