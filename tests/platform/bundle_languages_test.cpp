// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bundle.h"
#include "platform/bundle_translator.h"

#include "support/test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using platform::Bundle;

namespace {

// Runs with LANGUAGE=pt_BR:de (see CMakeLists.txt).
TEST(BundleLanguages, UserLanguagesGiveRegionThenLanguageFolders)
{
    // No language list is passed, so the bundle takes the user's own languages from the
    // environment.
    const Bundle bundle(test_support::fixturePath("platform/bundle"));
    const QStringList languages = bundle.languages();
    ASSERT_EQ(languages.value(0), "pt_BR") << languages.join(' ').toStdString();
    EXPECT_LT(languages.indexOf("pt"), languages.indexOf("de"));
    // Needed beside the comparison above: indexOf gives -1 for a missing entry, which would also
    // count as less than the position of de.
    EXPECT_GT(languages.indexOf("pt"), 0);
    for (const QString& language : languages)
        EXPECT_FALSE(language.contains('-')) << language.toStdString();
    EXPECT_TRUE(bundle.pathForResourceOfType("Brazil", "txt").endsWith("pt_BR.lproj/Brazil.txt"));
    EXPECT_TRUE(bundle.pathForResourceOfType("German", "txt").endsWith("de.lproj/German.txt"));
}

// Qt's own dialogs speak the user's language from Qt's translations, German among them.
TEST(QtTranslations, GiveQtsOwnTextsInTheLanguage)
{
    QTranslator* german = platform::installQtTranslations(QLocale(QStringLiteral("de_DE")), nullptr);
    ASSERT_NE(german, nullptr) << "Qt's German translations are not installed (qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCoreApplication::removeTranslator(german);
    delete german;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // A language Qt has no translation for leaves its texts in English.
    EXPECT_EQ(platform::installQtTranslations(QLocale(QStringLiteral("tlh")), nullptr), nullptr);
}

}  // namespace
