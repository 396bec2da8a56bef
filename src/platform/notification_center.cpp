// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notification_center.h"

#include "platform/main_thread.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace platform {

// Delivers named notifications to registered handlers on the posting thread. A post copies the
// matching observations out under the centre's lock, then calls them without it, while each
// observation notes under its own mutex which threads are inside its handler. Removal first takes
// the registrations off the list, then waits on each observation until no other thread is in it.
// The two locks are never held together, so a handler may itself post, register or unregister.
NotificationCenter& NotificationCenter::defaultCenter()
{
    // Never freed: observers destroyed during the program's exit may still unregister.
    static NotificationCenter* const center = new NotificationCenter;
    return *center;
}

// Duplicates are not looked for: an observer that adds the same name twice is called twice for a
// post, and one removal takes out both registrations.
void NotificationCenter::addObserver(const void* observer, const QString& name, Handler handler,
                                     const void* sender)
{
    auto observation = std::make_shared<Observation>();
    observation->handler = std::move(handler);
    const std::lock_guard lock(m_mutex);
    m_registrations.push_back({observer, name, sender, std::move(observation)});
}

void NotificationCenter::removeObserver(const void* observer, const QString& name)
{
    std::vector<std::shared_ptr<Observation>> removed;
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_registrations, [&](const Registration& registration) {
            const bool matches = registration.observer == observer
                                 && (name.isEmpty() || registration.name == name);
            // This reference keeps the observation alive for the wait below, once its registration
            // has been erased.
            if (matches)
                removed.push_back(registration.observation);
            return matches;
        });
    }
    // Outside the centre's lock, so that the deliveries waited for can finish their posts.
    for (const auto& observation : removed)
        observation->removeAndWait();
}

void NotificationCenter::postNotificationNameObject(const QString& name, const void* object,
                                                    const QVariantMap& userInfo)
{
    std::vector<std::shared_ptr<Observation>> receivers;
    {
        const std::lock_guard lock(m_mutex);
        for (const Registration& registration : m_registrations) {
            if (registration.name == name
                && (registration.sender == nullptr || registration.sender == object))
                receivers.push_back(registration.observation);
        }
    }
    // The list may change from here on. An observer added now misses this post; one removed before
    // its turn is still in receivers, but deliver() sees its removed flag and skips it.
    const Notification notification{name, object, userInfo};
    for (const auto& receiver : receivers)
        receiver->deliver(notification);
}

void NotificationCenter::Observation::deliver(const Notification& notification)
{
    const std::thread::id self = std::this_thread::get_id();
    {
        const std::lock_guard lock(mutex);
        if (removed)
            return;
        // Noted under the same lock as the check of removed, so a removal either stops this
        // delivery or sees it and waits for it.
        deliveringThreads.push_back(self);
    }
    handler(notification);
    const std::lock_guard lock(mutex);
    // Takes out one entry only. When a handler posts its own name again, this thread is listed
    // twice, and the outer delivery must still count after the inner one ends.
    deliveringThreads.erase(std::find(deliveringThreads.begin(), deliveringThreads.end(), self));
    deliveryEnded.notify_all();
}

void NotificationCenter::Observation::removeAndWait()
{
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock lock(mutex);
    // Set before the wait, so that no new delivery can start and prolong it.
    removed = true;
    // A handler removing its own observer is delivering on this very thread: it cannot be
    // waited for, and it is not a danger to the caller, which is inside it.
    const auto othersDelivering = [&] {
        return std::any_of(deliveringThreads.begin(), deliveringThreads.end(),
                           [&](std::thread::id thread) { return thread != self; });
    };
    deliveryEnded.wait(lock, [&] { return !othersDelivering(); });
}

ScopedObservation::ScopedObservation(const QString& name, NotificationCenter::Handler handler,
                                     NotificationCenter& center)
    : m_center(center)
{
    m_center.addObserver(this, name, std::move(handler));
}

ScopedObservation::ScopedObservation(const QString& name, QObject* receiver,
                                     NotificationCenter::Handler handler, NotificationCenter& center)
    : ScopedObservation(
          name,
          [receiver = QPointer<QObject>(receiver), handler = std::move(handler)](const Notification& notification) {
              if (isMainThread()) {
                  handler(notification);
                  return;
              }
              // The main-thread hand-off (rather than a queued call) also tells ThreadSanitizer
              // that the delivery's copy of the notification was made before the handler reads it.
              performOnMainThread([receiver, handler, notification] {
                  if (receiver)
                      handler(notification);
              });
          },
          center)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        if (receiver->thread() != application->thread())
            qFatal("A notification's receiver must live on the main thread.");
}

ScopedObservation::~ScopedObservation()
{
    m_center.removeObserver(this);
}

}  // namespace platform
