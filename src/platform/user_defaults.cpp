#include "platform/user_defaults.h"

#include <QStringList>

namespace platform {

UserDefaults& UserDefaults::standardUserDefaults()
{
    static UserDefaults defaults;
    return defaults;
}

UserDefaults::UserDefaults()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Quellivar"), QStringLiteral("Quellivar")))
{
}

UserDefaults::UserDefaults(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
}

void UserDefaults::setInitialValues(const QVariantMap& values)
{
    QStringList changed;
    {
        QMutexLocker lock(&m_mutex);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QVariant before = effectiveValue(it.key());
            m_initialValues.insert(it.key(), it.value());
            if (effectiveValue(it.key()) != before)
                changed.append(it.key());
        }
    }
    for (const QString& key : changed)
        Q_EMIT valueChanged(key);
}

QVariantMap UserDefaults::initialValues() const
{
    QMutexLocker lock(&m_mutex);
    return m_initialValues;
}

QVariant UserDefaults::valueForKey(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return effectiveValue(key);
}

void UserDefaults::setValueForKey(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        removeValueForKey(key);
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        if (effectiveValue(key) == value)
            return;
        m_settings->setValue(key, value);
        m_settings->sync();
    }
    Q_EMIT valueChanged(key);
}

void UserDefaults::removeValueForKey(const QString& key)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_settings->contains(key))
            return;
        const QVariant before = effectiveValue(key);
        m_settings->remove(key);
        m_settings->sync();
        if (effectiveValue(key) == before)
            return;
    }
    Q_EMIT valueChanged(key);
}

QVariant UserDefaults::effectiveValue(const QString& key) const
{
    const QVariant initial = m_initialValues.value(key);
    if (!m_settings->contains(key))
        return initial;
    QVariant stored = m_settings->value(key);
    // Settings files keep plain numbers and booleans as text; give them back in the type
    // of the registered initial value.
    if (initial.isValid() && stored.typeId() == QMetaType::QString
        && initial.typeId() != QMetaType::QString) {
        QVariant converted = stored;
        if (converted.convert(initial.metaType()))
            return converted;
    }
    return stored;
}

}  // namespace platform
