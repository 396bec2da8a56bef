// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class StringTableCache;

// A resource bundle over one directory. Localised resources live in "<lang>.lproj"
// sub-folders; a lookup tries the user's languages, then the folder itself, then "en".
// Copies share their string-table cache; all lookups are safe from any thread.
class Bundle {
public:
    // languages: most preferred first; empty means the user's UI languages.
    explicit Bundle(QString directory, QStringList languages = {});

    // The program's bundle: share/quellivar beside the executable's bin/ folder
    // (the build tree has the same layout). Tests replace it with setMainBundle().
    static Bundle mainBundle();
    // Must be called before any other thread reads the main bundle.
    static void setMainBundle(const Bundle& bundle);

    QString directory() const;
    // The application's reverse-domain identifier; names per-application resources such as
    // the toolbar descriptions ("<identifier>.MainToolbar.plist").
    QString bundleIdentifier() const { return QStringLiteral("org.quellivar.Quellivar"); }
    QStringList languages() const;

    // Path of resource "name.type", or an empty string when no such file exists.
    QString pathForResourceOfType(const QString& name, const QString& type) const;
    // Every file of resource "name.type", in lookup order.
    QStringList pathsForResourceOfType(const QString& name, const QString& type) const;

    // The translation of key in string table "table.strings" (empty table name: "Localizable"),
    // from the first file of the table that has the key, in lookup order: so a key the user's
    // language lacks is the English text of that key. A key no file has yields value when it is
    // non-empty, else the key itself.
    QString localizedStringForKeyValueTable(const QString& key, const QString& value,
                                            const QString& table = {}) const;

private:
    QString m_directory;
    QStringList m_languages;
    std::shared_ptr<StringTableCache> m_tables;
};

}  // namespace platform
