#pragma once

#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace platform {

// The user's preferences: stored values in QSettings over registered initial values.
// valueChanged is emitted for every change of a key's effective value.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    static UserDefaults& standardUserDefaults();

    // For tests: defaults over a settings file of their own.
    explicit UserDefaults(const QString& settingsFile, QObject* parent = nullptr);

    // Registers (merges) initial values; stored values take precedence.
    void setInitialValues(const QVariantMap& values);
    QVariantMap initialValues() const;

    QVariant valueForKey(const QString& key) const;
    void setValueForKey(const QString& key, const QVariant& value);
    // Forgets the stored value, so the initial value shows again.
    void removeValueForKey(const QString& key);

Q_SIGNALS:
    void valueChanged(const QString& key);

private:
    UserDefaults();
    // The stored value, else the initial one; the caller holds m_mutex.
    QVariant effectiveValue(const QString& key) const;
    mutable QMutex m_mutex;
    QVariantMap m_initialValues;
    std::unique_ptr<QSettings> m_settings;
};

}  // namespace platform
