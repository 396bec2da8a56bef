#include "platform/main_thread.h"

#include "platform/thread_sanitizer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <memory>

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
    // Qt's queue orders what the caller did before the hand-off before the work, and (when
    // waiting) the work before what the caller does after; ThreadSanitizer is told so.
    auto token = std::make_shared<char>();
    thread_sanitizer::release(token.get());
    QMetaObject::invokeMethod(
        application,
        [work = std::move(work), token] {
            thread_sanitizer::acquire(token.get());
            work();
            thread_sanitizer::release(token.get());
        },
        connection);
    if (mode == HandOff::Wait)
        thread_sanitizer::acquire(token.get());
}

}  // namespace platform
