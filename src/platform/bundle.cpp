// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bundle.h"

#include "platform/string_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>

#include <functional>
#include <optional>

namespace platform {

// String tables read once per bundle, shared by its copies and guarded for use from any thread:
// for each table name, the bundle's files of that table in lookup order.
class StringTableCache {
public:
    QList<StringTable> tables(const QString& name, const std::function<QStringList()>& paths)
    {
        QMutexLocker lock(&m_mutex);
        auto found = m_tables.constFind(name);
        if (found != m_tables.constEnd())
            return *found;
        QList<StringTable> tables;
        for (const QString& file : paths())
            tables.append(StringTable::read(file));
        m_tables.insert(name, tables);
        return tables;
    }

private:
    QMutex m_mutex;
    QHash<QString, QList<StringTable>> m_tables;
};

namespace {

// The user's languages as lproj folder names: "pt-BR" gives "pt_BR", then "pt".
QStringList userLanguages()
{
    QStringList languages;
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        // The C locale names no language; English is the fallback anyway.
        if (uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX"))
            continue;
        QString full = uiLanguage;
        full.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString code = full.section(QLatin1Char('_'), 0, 0);
        for (const QString& candidate : {full, code}) {
            if (!candidate.isEmpty() && !languages.contains(candidate))
                languages.append(candidate);
        }
    }
    return languages;
}

// A name or type that could step out of the bundle's folder.
bool escapesFolder(const QString& part)
{
    return part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\'))
           || part.contains(QLatin1String("..")) || part.contains(QChar(0));
}

QMutex g_mainBundleMutex;
std::optional<Bundle> g_mainBundle;

}  // namespace

Bundle::Bundle(QString directory, QStringList languages)
    : m_directory(std::move(directory)),
      m_languages(languages.isEmpty() ? userLanguages() : std::move(languages)),
      m_tables(std::make_shared<StringTableCache>())
{
}

Bundle Bundle::mainBundle()
{
    QMutexLocker lock(&g_mainBundleMutex);
    if (!g_mainBundle) {
        // The executable's folder is known only once the application object exists; until
        // then there is no bundle, and lookups find nothing.
        if (QCoreApplication::instance() == nullptr)
            return Bundle(QString());
        const QString executableDirectory = QCoreApplication::applicationDirPath();
        g_mainBundle.emplace(
            QDir::cleanPath(executableDirectory + QStringLiteral("/" QUELLIVAR_DATA_FROM_BINARY "/quellivar")));
    }
    return *g_mainBundle;
}

void Bundle::setMainBundle(const Bundle& bundle)
{
    QMutexLocker lock(&g_mainBundleMutex);
    g_mainBundle = bundle;
}

QString Bundle::directory() const
{
    return m_directory;
}

QStringList Bundle::languages() const
{
    return m_languages;
}

QStringList Bundle::pathsForResourceOfType(const QString& name, const QString& type) const
{
    if (m_directory.isEmpty() || name.isEmpty() || escapesFolder(name) || escapesFolder(type))
        return {};
    const QString fileName = type.isEmpty() ? name : name + QLatin1Char('.') + type;

    // The user's languages first, then the unlocalised folder, then English.
    QStringList folders;
    for (const QString& language : m_languages)
        folders.append(m_directory + QLatin1Char('/') + language + QStringLiteral(".lproj"));
    folders.append(m_directory);
    folders.append(m_directory + QStringLiteral("/en.lproj"));
    folders.removeDuplicates();

    QStringList paths;
    for (const QString& folder : folders) {
        const QString candidate = folder + QLatin1Char('/') + fileName;
        if (QFileInfo::exists(candidate))
            paths.append(candidate);
    }
    return paths;
}

QString Bundle::pathForResourceOfType(const QString& name, const QString& type) const
{
    return pathsForResourceOfType(name, type).value(0);
}

QString Bundle::localizedStringForKeyValueTable(const QString& key, const QString& value,
                                                const QString& table) const
{
    const QString tableName = table.isEmpty() ? QStringLiteral("Localizable") : table;
    const QList<StringTable> tables = m_tables->tables(tableName, [&] {
        return pathsForResourceOfType(tableName, QStringLiteral("strings"));
    });
    // A key the user's language lacks is the English text of that key.
    for (const StringTable& strings : tables) {
        if (strings.contains(key))
            return strings.value(key);
    }
    return value.isEmpty() ? key : value;
}

}  // namespace platform
