// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/main_thread.h"

#include "platform/thread_sanitizer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// A caller waiting for its work to run: released when the work has run, or when it is
// dropped unrun (the event loop ended first), so that no caller waits for ever.
class Waiter {
public:
    void finish()
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
        m_finished.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_finished.wait(lock, [this] { return m_done; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
};

// One hand-off, made whole on the calling thread before it is posted. Qt's event queue, which
// ThreadSanitizer cannot see into, carries it to the main thread; the annotation on the event
// itself tells ThreadSanitizer that everything the caller did before posting comes before the
// work and the event's destruction. Races inside the work are still reported.
class HandOffEvent : public QEvent {
public:
    static QEvent::Type handOffType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    HandOffEvent(std::function<void()> work, std::shared_ptr<Waiter> waiter)
        : QEvent(handOffType()), m_work(std::move(work)), m_waiter(std::move(waiter))
    {
    }
    ~HandOffEvent() override
    {
        thread_sanitizer::acquire(this);  // also when dropped unrun
        m_work = nullptr;
        if (m_waiter)
            m_waiter->finish();
    }
    HandOffEvent(const HandOffEvent&) = delete;
    HandOffEvent& operator=(const HandOffEvent&) = delete;

    void post(QObject* receiver)
    {
        thread_sanitizer::release(this);
        QCoreApplication::postEvent(receiver, this);
    }
    void run()
    {
        thread_sanitizer::acquire(this);
        std::function<void()> work = std::move(m_work);
        work();
    }

private:
    std::function<void()> m_work;
    std::shared_ptr<Waiter> m_waiter;
};

// Receives the hand-offs on the main thread; made on first use and never destroyed.
class HandOffReceiver : public QObject {
public:
    static HandOffReceiver* instance(QCoreApplication& application)
    {
        static HandOffReceiver* const receiver = [&application] {
            auto* made = new HandOffReceiver;
            made->moveToThread(application.thread());
            return made;
        }();
        return receiver;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != HandOffEvent::handOffType())
            return QObject::event(event);
        static_cast<HandOffEvent*>(event)->run();
        return true;
    }
};

}  // namespace

void startInPool(QThreadPool& pool, std::function<void()> work)
{
    // The job is whole before the release, and the worker reads none of it before the acquire;
    // one token serves every start, since an acquisition follows every release made before it.
    static char token;
    QRunnable* job = QRunnable::create([work = std::move(work)] {
        thread_sanitizer::acquire(&token);
        work();
    });
    thread_sanitizer::release(&token);
    pool.start(job);
}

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
    // Work queued from the main thread itself also goes through the queue, so that it keeps
    // its place behind hand-offs (and other queued calls) posted earlier.
    auto waiter = mode == HandOff::Wait ? std::make_shared<Waiter>() : nullptr;
    (new HandOffEvent(std::move(work), waiter))->post(HandOffReceiver::instance(*application));
    if (waiter)
        waiter->wait();
}

}  // namespace platform
