#pragma once

#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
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
    void removeObserver(const void* observer, const QString& name = {});

    void postNotificationNameObject(const QString& name, const void* object,
                                    const QVariantMap& userInfo = {});

private:
    // Shared with deliveries in progress; removal marks it so that a post already under way
    // skips it.
    struct Observation {
        Handler handler;
        std::atomic<bool> removed{false};
    };
    struct Registration {
        const void* observer;
        QString name;
        const void* sender;
        std::shared_ptr<Observation> observation;
    };
    QMutex m_mutex;
    std::vector<Registration> m_registrations;
};

}  // namespace platform
