// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/user_defaults.h"

#include "platform/log.h"
#include "platform/settings_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// Keeps settings in a QSettings file, layered over initial values registered at run time.
// effectiveValue() merges the two: a stored value is converted to the type of its initial value,
// and the initial value is used when that fails. Writes compare against this merged value, go to
// disk at once, and signal only after the mutex is released, since slots may call back into the
// object. The constructors first look for a damaged file and try to set a copy aside, before any
// write can replace it.
bool isWholeNumberType(int type)
{
    switch (type) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray;
}

// Takes its value by copy because convert() changes it in place, and a failed conversion would
// leave the caller's value altered.
std::optional<QVariant> converted(QVariant value, QMetaType type)
{
    if (!value.convert(type))
        return std::nullopt;
    return value;
}

// A stored value read as the type of its initial value, strictly: a whole number must be
// written as one ("8", not "8.0" or "8x"), a boolean as true, false, 1 or 0. Settings files
// keep plain values as text, so text is the usual case.
std::optional<QVariant> readAs(const QVariant& stored, QMetaType type)
{
    if (stored.metaType() == type)
        return stored;
    const int id = type.id();
    if (isWholeNumberType(id)) {
        if (isWholeNumberType(stored.typeId()))
            return converted(stored, type);
        if (!isText(stored))
            return std::nullopt;
        bool ok = false;
        const QString text = stored.toString().trimmed();
        // Unsigned types are parsed on their own: the upper half of their range does not fit a
        // signed number, and "-1" is refused instead of wrapping round.
        const QVariant number = id == QMetaType::UInt || id == QMetaType::ULong || id == QMetaType::ULongLong
                                        || id == QMetaType::UShort
                                    ? QVariant(text.toULongLong(&ok))
                                    : QVariant(text.toLongLong(&ok));
        return ok ? converted(number, type) : std::nullopt;
    }
    if (id == QMetaType::Double || id == QMetaType::Float) {
        if (!isText(stored) && !isWholeNumberType(stored.typeId()))
            return std::nullopt;
        bool ok = false;
        const double number = stored.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(number) ? converted(QVariant(number), type) : std::nullopt;
    }
    if (id == QMetaType::Bool) {
        // Case and surrounding blanks do not matter, so " TRUE " is true. The number 2 is refused,
        // not taken as true.
        const QString text = stored.toString().trimmed().toLower();
        if (!isText(stored) && !isWholeNumberType(stored.typeId()))
            return std::nullopt;
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return QVariant(true);
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return QVariant(false);
        return std::nullopt;
    }
    if (id == QMetaType::QStringList || id == QMetaType::QVariantList) {
        // A list of one reads back as plain text, an empty list as nothing.
        if (stored.typeId() == QMetaType::QString) {
            const QString text = stored.toString();
            return converted(QVariant(text.isEmpty() ? QStringList() : QStringList{text}), type);
        }
        if (stored.typeId() != QMetaType::QStringList && stored.typeId() != QMetaType::QVariantList)
            return std::nullopt;
        return converted(stored, type);
    }
    return converted(stored, type);
}

// The phrase completes the log's "which is not ..." and so follows the same groups of types as
// readAs().
QString kindOf(QMetaType type)
{
    if (isWholeNumberType(type.id()))
        return QStringLiteral("a whole number");
    if (type.id() == QMetaType::Double || type.id() == QMetaType::Float)
        return QStringLiteral("a number");
    if (type.id() == QMetaType::Bool)
        return QStringLiteral("true or false");
    if (type.id() == QMetaType::QStringList || type.id() == QMetaType::QVariantList)
        return QStringLiteral("a list");
    return QStringLiteral("a value of type %1").arg(QString::fromLatin1(type.name()));
}

// A value as the log quotes it: its text, cut short when long.
QString quoted(const QVariant& value)
{
    // A plain string also converts to a string list, so it is excluded here and takes the other
    // branch.
    QString text = value.canConvert<QStringList>() && value.typeId() != QMetaType::QString
                       ? value.toStringList().join(QStringLiteral(", "))
                       : value.toString();
    // A text of 41 characters is shown as its first 40 and an ellipsis.
    constexpr qsizetype kShown = 40;
    if (text.size() > kShown)
        text = text.left(kShown) + QStringLiteral("…");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Why a settings file that QSettings failed to write cannot be written: a text, naming the
// folder as %1 where it names one, and that folder.
struct Unwritable {
    const char* reason;
    // Empty when the reason has no %1 to fill.
    QString folder;

    // The reason in English for the log, or in the user's language.
    QString text(bool translated) const
    {
        const QString text = translated ? UserDefaults::tr(reason) : QString::fromUtf8(reason);
        return folder.isEmpty() ? text : text.arg(folder);
    }
};

// Finds the reason by elimination after the write has failed, so the order matters. A file
// standing in the folder's place must be caught before the folder's own permissions are asked, and
// the last answer is simply what remains.
Unwritable reasonForUnwritable(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.exists() && !file.isWritable())
        return {QT_TRANSLATE_NOOP("platform::UserDefaults", "the file is read-only"), {}};
    if (folder.exists() && !folder.isDir())
        return {QT_TRANSLATE_NOOP("platform::UserDefaults", "%1 is a file where its folder should be"),
                folder.filePath()};
    if (!folder.exists())
        return {QT_TRANSLATE_NOOP("platform::UserDefaults", "its folder %1 does not exist and cannot be made"),
                folder.filePath()};
    if (!folder.isWritable())
        return {QT_TRANSLATE_NOOP("platform::UserDefaults", "its folder %1 is read-only"), folder.filePath()};
    return {QT_TRANSLATE_NOOP("platform::UserDefaults", "writing the file failed (the disk may be full)"), {}};
}

}  // namespace

UserDefaults& UserDefaults::standardUserDefaults()
{
    // Built on the first call, which fixes the file from the application's names at that moment;
    // they must be set before then.
    static UserDefaults defaults;
    return defaults;
}

// The file of the application's organisation and name, which main() sets to Quellivar's (test
// programs set names of their own, so they keep out of the user's settings).
UserDefaults::UserDefaults()
    : m_settings(std::make_unique<QSettings>(settingsTextFormat(), QSettings::UserScope,
                                             QCoreApplication::organizationName(),
                                             QCoreApplication::applicationName()))
{
    keepDamagedFile();
}

UserDefaults::UserDefaults(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_settings(std::make_unique<QSettings>(settingsFile, settingsTextFormat()))
{
    keepDamagedFile();
}

std::optional<UserDefaults::DamagedFile> UserDefaults::damagedFile() const
{
    QMutexLocker lock(&m_mutex);
    return m_damagedFile;
}

// Called from the constructors, before the object can be shared, so it takes no lock. It reads and
// parses the file itself to learn the exact fault, and keeps the bytes for comparison with earlier
// copies.
void UserDefaults::keepDamagedFile()
{
    const QString path = m_settings->fileName();
    QFile file(path);
    if (!file.exists())
        return;
    QString fault;
    QByteArray content;
    if (!file.open(QIODevice::ReadOnly))
        fault = QStringLiteral("it cannot be opened (%1)").arg(file.errorString());
    else
        fault = parseSettingsText(content = file.readAll()).fault;
    if (fault.isEmpty())
        return;
    // One copy of each damaged content: a start that changes nothing keeps the copy it made.
    const QString stem = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString copy;
    // Tries the plain name, then "-2", "-3" and so on. A candidate with the same bytes is reused,
    // one with other content is passed over, and the first free name ends the search whether or
    // not the copy succeeds. If the settings file could not be opened, nothing is copied and the
    // name stays empty.
    for (int n = 1; copy.isEmpty(); ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        QFile existing(candidate);
        if (!existing.exists()) {
            if (file.isOpen() && QFile::copy(path, candidate))
                copy = candidate;
            break;
        }
        if (existing.open(QIODevice::ReadOnly) && file.isOpen() && existing.readAll() == content)
            copy = candidate;
    }
    logFileFault(path, QStringLiteral("the settings cannot be read: %1").arg(fault),
                 copy.isEmpty() ? QStringLiteral("no copy of it could be kept; the program starts with its defaults")
                                : QStringLiteral("a copy was kept as %1; the program starts with its defaults").arg(copy));
    // An empty copy name tells the reader of damagedFile() that no copy was kept.
    m_damagedFile = DamagedFile{path, copy};
}

QString UserDefaults::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->fileName();
}

// Adds to the initial values already registered and replaces those of the same key. A key is
// signalled only if its merged value changes, so a new default hidden behind a valid stored value
// stays silent.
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
    // Emitted after the lock is released, so a slot can read values from here.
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

// Answers only from what is stored, ignoring initial values. A value that does not read as a list
// gives nullopt just like an absent one, and without a log entry. The stored text "a" gives a list
// of one.
std::optional<QStringList> UserDefaults::stringListForKey(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings->contains(key))
        return std::nullopt;
    const std::optional<QVariant> list = readAs(m_settings->value(key), QMetaType::fromType<QStringList>());
    return list ? std::optional<QStringList>(list->toStringList()) : std::nullopt;
}

void UserDefaults::setValueForKey(const QString& key, const QVariant& value)
{
    if (!value.isValid()) {
        removeValueForKey(key);
        return;
    }
    bool stored = true;
    {
        QMutexLocker lock(&m_mutex);
        // A damaged stored value is replaced even by a value equal to the default it shows.
        const bool damaged = m_settings->contains(key) && m_initialValues.contains(key)
                             && !readAs(m_settings->value(key), m_initialValues.value(key).metaType());
        // With a default of 8 and nothing stored, setting 8 writes nothing, so the key keeps
        // following the default. A stored "8x" also shows as 8, but it counts as damaged and is
        // overwritten.
        if (effectiveValue(key) == value && !damaged)
            return;
        m_settings->setValue(key, value);
        stored = sync();
    }
    // Must stay outside the lock, because reportStoreFailure() calls fileName(), which locks the
    // same mutex. The change is signalled even after a failed write, since QSettings holds the new
    // value in memory.
    if (!stored)
        reportStoreFailure();
    Q_EMIT valueChanged(key);
}

void UserDefaults::removeValueForKey(const QString& key)
{
    bool stored = true;
    bool changed = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_settings->contains(key))
            return;
        const QVariant before = effectiveValue(key);
        m_settings->remove(key);
        stored = sync();
        // With a default of 8, removing a stored 5 is signalled, while removing a stored 8 or a
        // damaged value is not, as both already showed 8.
        changed = effectiveValue(key) != before;
    }
    if (!stored)
        reportStoreFailure();
    if (changed)
        Q_EMIT valueChanged(key);
}

// Callers must hold m_mutex: this reads both layers and also updates the set of logged damage.
QVariant UserDefaults::effectiveValue(const QString& key) const
{
    const QVariant initial = m_initialValues.value(key);
    if (!m_settings->contains(key))
        return initial;
    const QVariant stored = m_settings->value(key);
    // Without an initial value there is no type to aim for, so the value is returned as QSettings
    // gives it, often as text.
    if (!initial.isValid())
        return stored;
    if (std::optional<QVariant> value = readAs(stored, initial.metaType()))
        return *value;
    // The key and the bad text together identify the damage, so repeated reads log it once, while
    // a different bad value is logged anew.
    const QString damage = key + QLatin1Char('=') + quoted(stored);
    if (!m_loggedDamage.contains(damage)) {
        m_loggedDamage.insert(damage);
        logFileFault(m_settings->fileName(),
                     QStringLiteral("the setting %1 holds %2, which is not %3")
                         .arg(key, quoted(stored), kindOf(initial.metaType())),
                     QStringLiteral("the default %1 is used instead").arg(quoted(initial)));
    }
    return initial;
}

bool UserDefaults::sync()
{
    m_settings->sync();
    // Only a failed access counts as a failed save; a format error does not, as damage is dealt
    // with at construction.
    return m_settings->status() != QSettings::AccessError;
}

void UserDefaults::reportStoreFailure()
{
    // The exchange sets the flag and tests it in one step, so only the first failure of this
    // object is logged and signalled, even when several writes fail.
    if (m_storeFailureReported.exchange(true))
        return;
    const QString file = fileName();
    const Unwritable why = reasonForUnwritable(file);
    logFileFault(file, QStringLiteral("the settings cannot be saved: %1").arg(why.text(false)),
                 QStringLiteral("changes last only until the program quits"));
    // The log gets the English reason, the signal the translated one.
    Q_EMIT storeFailed(file, why.text(true));
}

}  // namespace platform
