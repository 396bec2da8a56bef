// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/element_information.h"
#include "periodic/periodic_resources.h"
#include "periodic_fixture_bundle.h"

#include <gtest/gtest.h>

namespace {

// Checks the accessible name built from an element's record and how property lists that cannot be
// used are read. Records come from the fixture bundle, which has to be installed before the first
// read; an index past the end gives an empty record.
class ElementInformationTest : public ::testing::Test {
protected:
    void SetUp() override { useFixturePeriodicBundle(); }
    static QVariantMap record(int index) { return periodic_resources::readArray("Elements").value(index).toMap(); }
};

TEST_F(ElementInformationTest, AccessibleNameGivesNameNumberAndSymbol)
{
    EXPECT_EQ(elementAccessibleName(record(0)), QStringLiteral("Hydrogen, 1, H"));
}

TEST(PeriodicResources, MissingAndUnreadableFilesAreEmptyAndLoggedOnce)
{
    useFixturePeriodicBundle(QStringLiteral("periodic/broken"));
    const QString folder = test_support::fixturePath(QStringLiteral("periodic/broken/"));
    test_support::LogCapture log;
    // The second round repeats the same reads and must add nothing to the log.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(periodic_resources::readArray("Elements").isEmpty());
        EXPECT_TRUE(periodic_resources::readArray("PeriodicTables").isEmpty());
        EXPECT_TRUE(periodic_resources::readDictionary("Legends").isEmpty());
    }
    // The messages are compared in the order of the reads, each naming its file and its own fault:
    // missing, unreadable or with the wrong kind of root.
    EXPECT_EQ(log.messages(),
              (QStringList{folder + "Elements.plist: the file is missing; its table is empty.",
                           folder + "PeriodicTables.plist: not an XML or binary property list (malformed or "
                                    "truncated); its table is empty.",
                           folder + "Legends.plist: its root is not a dictionary; its table is empty."}));
}

}  // namespace
