// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bundle.h"

#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::Bundle;
using test_support::fixturePath;

namespace {

// Checks how a bundle finds resource files and localized strings by language, and how the main
// bundle is located and replaced. Most tests build a bundle on the same fixture folder with an
// explicit language list, so the results do not depend on the user's settings. Lookups run as a
// table of labelled cases, and expected paths are given relative to that folder. The main bundle
// is shared by the whole process, so the test that replaces it sets it back at the end.
QString bundleDirectory()
{
    return fixturePath(QStringLiteral("platform/bundle"));
}

struct LookupCase {
    const char* label;
    QStringList languages;
    const char* name;
    const char* type;
    const char* expected;  // path below the bundle folder, or "" for none
};

// GoogleTest finds this overload through the argument's namespace and prints the label in place of
// the raw bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << c.label;
}

class BundleLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(BundleLookup, FindsResourceInLookupOrder)
{
    const LookupCase& c = GetParam();
    const Bundle bundle(bundleDirectory(), c.languages);
    const QString path = bundle.pathForResourceOfType(QString::fromUtf8(c.name), QString::fromUtf8(c.type));
    const QString expected = QString::fromUtf8(c.expected);
    if (expected.isEmpty())
        EXPECT_TRUE(path.isEmpty()) << path.toStdString();
    else
        EXPECT_EQ(path, bundleDirectory() + QLatin1Char('/') + expected);
}

// A listed language wins over the bundle's own folder, and English is tried even when it is not
// listed, but a language that is neither is not used: French.txt exists under fr.lproj yet is not
// found for de. Name and type must not lead through folders. In ParentInType the two would join to
// de.lproj/../../outside.txt, which climbs out of the bundle, so the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Lookup, BundleLookup,
    ::testing::Values(
        LookupCase{"LanguageBeforeFolder", {"de"}, "Both", "txt", "de.lproj/Both.txt"},
        LookupCase{"FolderWhenTheLanguageLacksIt", {"fr"}, "Both", "txt", "Both.txt"},
        LookupCase{"PreferredLanguage", {"de"}, "German", "txt", "de.lproj/German.txt"},
        LookupCase{"EnglishFallback", {"fr"}, "German", "txt", "en.lproj/German.txt"},
        LookupCase{"EnglishOnly", {"de"}, "Fallback", "txt", "en.lproj/Fallback.txt"},
        LookupCase{"SecondLanguage", {"it", "fr"}, "French", "txt", "fr.lproj/French.txt"},
        LookupCase{"RegionFolder", {"pt_BR", "pt"}, "Brazil", "txt", "pt_BR.lproj/Brazil.txt"},
        LookupCase{"OtherLanguageNotUsed", {"de"}, "French", "txt", ""},
        LookupCase{"EmptyTypeWholeName", {"fr"}, "Both.txt", "", "Both.txt"},
        LookupCase{"NoExtension", {"de"}, "Plain", "", "Plain"},
        LookupCase{"DirectoryResource", {"de"}, "Notes", "rtfd", "Notes.rtfd"},
        LookupCase{"Missing", {"de"}, "Nothing", "txt", ""},
        LookupCase{"WrongType", {"de"}, "Both", "plist", ""},
        LookupCase{"EmptyName", {"de"}, "", "txt", ""},
        LookupCase{"ParentInName", {"de"}, "../outside", "txt", ""},
        LookupCase{"ParentInType", {"de"}, "de", "lproj/../../outside.txt", ""},
        LookupCase{"SlashInName", {"de"}, "de.lproj/German", "txt", ""},
        LookupCase{"AbsoluteName", {"de"}, "/etc/hostname", "", ""},
        LookupCase{"DotsAlone", {"de"}, "..", "", ""}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.label); });

TEST(Bundle, LocalizedStringUsesTheLanguageThenEnglishThenValueThenKey)
{
    const Bundle german(bundleDirectory(), {"de"});
    const QString table = QStringLiteral("ToolTitles");
    EXPECT_EQ(german.localizedStringForKeyValueTable("Pressure", "x", table), "Druck");
    // A key the German table lacks is the English text of that key, before value or key.
    EXPECT_EQ(german.localizedStringForKeyValueTable("Only English", "fallback", table), "English");
    // The value passed in is used only once both the German and the English table lack the key.
    EXPECT_EQ(german.localizedStringForKeyValueTable("In no table", "fallback", table), "fallback");
    // An empty value counts as none, so the key itself is returned.
    EXPECT_EQ(german.localizedStringForKeyValueTable("In no table", "", table), "In no table");

    const Bundle french(bundleDirectory(), {"fr"});
    EXPECT_EQ(french.localizedStringForKeyValueTable("Pressure", "", table), "Pressure (en)");
    EXPECT_EQ(french.localizedStringForKeyValueTable("Only English", "", table), "English");
}

TEST(Bundle, LocalizedStringTableDefaultsAndMissingTables)
{
    const Bundle bundle(bundleDirectory(), {"de"});
    // An empty table name selects the default table.
    EXPECT_EQ(bundle.localizedStringForKeyValueTable("greeting", "", {}), "Hello");
    EXPECT_EQ(bundle.localizedStringForKeyValueTable("greeting", "v", "NoSuchTable"), "v");
    EXPECT_EQ(bundle.localizedStringForKeyValueTable("greeting", "", "NoSuchTable"), "greeting");
    // A table name that climbs out of the bundle is treated as a missing table.
    EXPECT_EQ(bundle.localizedStringForKeyValueTable("greeting", "", "../outside"), "greeting");
}

TEST(Bundle, LocalizedStringsAreSafeFromManyThreads)
{
    const Bundle bundle(bundleDirectory(), {"de"});
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized afterwards, so each thread writes its own
    // element without a lock.
    std::vector<QString> results(8);
    for (std::size_t i = 0; i < results.size(); ++i) {
        // The index is captured by value, because the loop changes it while the threads run.
        threads.emplace_back([&, i] {
            // Copies share the cache, as the catalogue thread's copy of the main bundle does.
            const Bundle copy = bundle;
            for (int round = 0; round < 50; ++round)
                results[i] = copy.localizedStringForKeyValueTable("Pressure", "", "ToolTitles");
        });
    }
    // All threads are joined before the results are read, which makes their writes visible here.
    for (auto& thread : threads)
        thread.join();
    for (const QString& result : results)
        EXPECT_EQ(result, "Druck");
}

TEST(Bundle, BundleWithoutFolderFindsNothing)
{
    // Not the file system's root folder, which does hold "tmp".
    EXPECT_TRUE(Bundle(QString(), {"en"}).pathForResourceOfType("tmp", "").isEmpty());
}

TEST(Bundle, MainBundleSitsBesideTheExecutableAndCanBeReplaced)
{
    // The path is cleaned to match the stored form: an executable in /x/bin gives
    // /x/share/quellivar.
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quellivar");
    // Has to come before the replacement below, while the default is still in place.
    EXPECT_EQ(Bundle::mainBundle().directory(), expected);

    Bundle::setMainBundle(Bundle(bundleDirectory(), {"de"}));
    EXPECT_EQ(Bundle::mainBundle().directory(), bundleDirectory());
    EXPECT_EQ(Bundle::mainBundle().languages(), QStringList{"de"});
    EXPECT_FALSE(Bundle::mainBundle().pathForResourceOfType("German", "txt").isEmpty());
    // Restores the default folder, so tests that run later in this process do not see the fixture.
    Bundle::setMainBundle(Bundle(expected));
}

}  // namespace
