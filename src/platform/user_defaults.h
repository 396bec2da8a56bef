// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <optional>

namespace platform {

// The user's preferences: stored values in QSettings, in the settings file's plain text form,
// over registered initial values. valueChanged is emitted for every change of a key's effective
// value.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // The program's settings: the file of the application's organisation and name.
    static UserDefaults& standardUserDefaults();

    // For tests: defaults over a settings file of their own.
    explicit UserDefaults(const QString& settingsFile, QObject* parent = nullptr);

    // Registers (merges) initial values; stored values take precedence.
    void setInitialValues(const QVariantMap& values);
    QVariantMap initialValues() const;

    // The stored value in the type of the key's initial value. A stored value that does not
    // read as that type (a damaged file: "abc" or "8.0" for a whole number) is ignored in
    // favour of the initial value, and logged once per key and value.
    QVariant valueForKey(const QString& key) const;
    void setValueForKey(const QString& key, const QVariant& value);
    // A key without an initial value read as a list of texts by the same rule (an empty text is
    // an empty list, other text a list of one); none when nothing is stored or it is no list.
    std::optional<QStringList> stringListForKey(const QString& key) const;
    // Forgets the stored value, so the initial value shows again.
    void removeValueForKey(const QString& key);

    QString fileName() const;

    // A settings file that exists but cannot be read is copied aside (once, as
    // "<file>.damaged-<date>") before anything is written, logged, and read as empty; this says
    // which file and where its copy is (empty when none could be made), for telling the user.
    struct DamagedFile {
        QString file;
        QString copy;
    };
    std::optional<DamagedFile> damagedFile() const;

Q_SIGNALS:
    void valueChanged(const QString& key);
    // The settings file could not be written: changes last only until the program ends.
    // Emitted once, at the first failure, with the reason in the user's language; the log names
    // the file and the reason in English.
    void storeFailed(const QString& fileName, const QString& reason);

private:
    UserDefaults();
    // The stored value, else the initial one; the caller holds m_mutex.
    QVariant effectiveValue(const QString& key) const;
    // Writes the settings out; the caller holds m_mutex. False when the file cannot be written.
    bool sync();
    // Logs and signals the first failure to write the settings, with the reason found.
    void reportStoreFailure();
    // Copies a file that exists but cannot be read aside and notes it in m_damagedFile.
    void keepDamagedFile();

    mutable QMutex m_mutex;
    QVariantMap m_initialValues;
    std::unique_ptr<QSettings> m_settings;
    mutable QSet<QString> m_loggedDamage;  // "key=value" already logged
    std::atomic<bool> m_storeFailureReported{false};
    std::optional<DamagedFile> m_damagedFile;
};

}  // namespace platform
