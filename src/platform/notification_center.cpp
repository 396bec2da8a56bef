#include "platform/notification_center.h"

#include <algorithm>

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const QString& name, Handler handler,
                                     const void* sender)
{
    auto observation = std::make_shared<Observation>();
    observation->handler = std::move(handler);
    QMutexLocker lock(&m_mutex);
    m_registrations.push_back({observer, name, sender, std::move(observation)});
}

void NotificationCenter::removeObserver(const void* observer, const QString& name)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_registrations, [&](const Registration& registration) {
        const bool matches = registration.observer == observer
                             && (name.isEmpty() || registration.name == name);
        if (matches)
            registration.observation->removed = true;
        return matches;
    });
}

void NotificationCenter::postNotificationNameObject(const QString& name, const void* object,
                                                    const QVariantMap& userInfo)
{
    std::vector<std::shared_ptr<Observation>> receivers;
    {
        QMutexLocker lock(&m_mutex);
        for (const Registration& registration : m_registrations) {
            if (registration.name == name
                && (registration.sender == nullptr || registration.sender == object))
                receivers.push_back(registration.observation);
        }
    }
    const Notification notification{name, object, userInfo};
    for (const auto& receiver : receivers) {
        if (!receiver->removed)
            receiver->handler(notification);
    }
}

}  // namespace platform
