#include "support/test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QThread>

namespace test_support {

namespace {
QMutex g_logMutex;
QStringList g_messages;

void collectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&g_logMutex);
    g_messages.append(message);
}
}  // namespace

QString fixturePath(const QString& relative)
{
    return QStringLiteral(QUELLIVAR_FIXTURES_DIR "/") + relative;
}

QString shippedBundleDirectory()
{
    return QStringLiteral(QUELLIVAR_SHIPPED_BUNDLE_DIR);
}

LogCapture::LogCapture()
{
    {
        QMutexLocker lock(&g_logMutex);
        g_messages.clear();
    }
    m_previous = qInstallMessageHandler(collectMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&g_logMutex);
    return g_messages;
}

bool LogCapture::contains(const QString& message) const
{
    return messages().contains(message);
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

bool processEventsUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace test_support
