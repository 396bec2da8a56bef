#include "platform/main_thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

namespace platform {

bool isMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no event loop to hand work to, so the
    // calling thread counts as the main one.
    return application == nullptr || QThread::currentThread() == application->thread();
}

void assertMainThread(const char* where)
{
    if (!isMainThread())
        qFatal("%s ran off the main thread; widgets belong to the main thread only.", where);
}

void performOnMainThread(std::function<void()> work, HandOff mode)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || (mode == HandOff::Wait && isMainThread())) {
        work();
        return;
    }
    // Work queued from the main thread itself also goes through the queue, so that it
    // keeps its place behind hand-offs queued earlier.
    const auto connection =
        mode == HandOff::Wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection;
    QMetaObject::invokeMethod(application, std::move(work), connection);
}

}  // namespace platform
