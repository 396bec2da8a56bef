// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/main_bundle_table.h"
#include "platform/bundle.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

int g_readings = 0;

// The table is the folder it was read from, so a test sees which bundle was read.
QString readDirectory(const platform::Bundle& bundle)
{
    ++g_readings;
    return bundle.directory();
}

platform::Bundle bundleAt(const QString& folder)
{
    return platform::Bundle(folder, {QStringLiteral("en")});
}

TEST(MainBundleTableTest, UnknownBundleIsNotCachedAndLaterChangesAreLogged)
{
    QXMainBundleTable<QString> table("Test.plist", &readDirectory);

    // As before the application object exists: empty, said once, and not kept.
    platform::Bundle::setMainBundle(bundleAt(QString()));
    {
        const test_support::LogCapture log;
        EXPECT_TRUE(table.table().isEmpty());
        EXPECT_TRUE(table.table().isEmpty());
        EXPECT_EQ(log.messages(),
                  QStringList{"Test.plist asked for before the main bundle is known; it reads as empty until then"});
    }
    EXPECT_EQ(g_readings, 0);

    platform::Bundle::setMainBundle(bundleAt(QStringLiteral("/first")));
    {
        const test_support::LogCapture log;
        EXPECT_EQ(table.table(), QStringLiteral("/first"));
        EXPECT_EQ(table.table(), QStringLiteral("/first"));
        EXPECT_TRUE(log.messages().isEmpty());
    }
    EXPECT_EQ(g_readings, 1);

    // A later change keeps the table and says so, once per change.
    platform::Bundle::setMainBundle(bundleAt(QStringLiteral("/second")));
    {
        const test_support::LogCapture log;
        EXPECT_EQ(table.table(), QStringLiteral("/first"));
        EXPECT_EQ(table.table(), QStringLiteral("/first"));
        EXPECT_EQ(log.messages(), QStringList{"Test.plist was read from the bundle /first (en) and is kept; "
                                              "the main bundle changed to /second (en) afterwards"});
    }
    platform::Bundle::setMainBundle(bundleAt(QStringLiteral("/first")));
    {
        const test_support::LogCapture log;
        EXPECT_EQ(table.table(), QStringLiteral("/first"));
        EXPECT_TRUE(log.messages().isEmpty());
    }
    EXPECT_EQ(g_readings, 1);
}

}  // namespace
