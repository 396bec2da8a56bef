// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

struct Notification {
    QString name;
    const void* object = nullptr;
    QVariantMap userInfo;
};

// Name -> observers. A post reaches every observer registered for that name (and, when an
// observer named a sender, only posts from that sender) synchronously on the posting thread,
// in registration order. Observers may register and unregister from any thread, also while
// a notification is being delivered.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // sender == nullptr: posts from any sender.
    void addObserver(const void* observer, const QString& name, Handler handler,
                     const void* sender = nullptr);
    // Removes the observer's registrations for name, or for every name when name is empty.
    // Returns once no other thread is still running one of the removed handlers, so the
    // observer may be destroyed right after. A handler may remove itself; it must not wait
    // for a thread that is removing an observer whose handler is running on this thread.
    void removeObserver(const void* observer, const QString& name = {});

    void postNotificationNameObject(const QString& name, const void* object,
                                    const QVariantMap& userInfo = {});

private:
    // Shared with deliveries in progress, which it counts so that removal can wait for them.
    // The standard library's mutex and condition variable, so that ThreadSanitizer sees the
    // wait release and retake the mutex.
    struct Observation {
        Handler handler;
        std::mutex mutex;
        std::condition_variable deliveryEnded;
        bool removed = false;
        std::vector<std::thread::id> deliveringThreads;

        void deliver(const Notification& notification);
        void removeAndWait();
    };
    struct Registration {
        const void* observer;
        QString name;
        const void* sender;
        std::shared_ptr<Observation> observation;
    };
    std::mutex m_mutex;
    std::vector<Registration> m_registrations;
};

// One registration that lasts as long as this object: it observes `name` from construction
// and is removed, after any delivery under way, on destruction.
class ScopedObservation {
public:
    // The handler runs on the posting thread.
    ScopedObservation(const QString& name, NotificationCenter::Handler handler,
                      NotificationCenter& center = NotificationCenter::defaultCenter());
    // The handler runs on the main thread, where the receiver (a widget, say) must live: at once
    // when posted there, else handed to it (and dropped if the receiver is gone by then). Make
    // the observation a member of the receiver, so that it ends before the receiver does.
    ScopedObservation(const QString& name, QObject* receiver, NotificationCenter::Handler handler,
                      NotificationCenter& center = NotificationCenter::defaultCenter());
    ~ScopedObservation();
    ScopedObservation(const ScopedObservation&) = delete;
    ScopedObservation& operator=(const ScopedObservation&) = delete;

private:
    NotificationCenter& m_center;
};

}  // namespace platform
