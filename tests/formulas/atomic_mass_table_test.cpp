// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading an atomic-mass table: missing, unreadable and partly wrong files.
#include "formulas/atomic_mass_table.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

QString fixture(const char* name)
{
    return test_support::fixturePath(QStringLiteral("formulas/") + QLatin1String(name));
}

TEST(AtomicMassTable, MissingFileIsAnEmptyTableWithoutComplaint)
{
    test_support::LogCapture log;
    EXPECT_TRUE(atomic_masses::tableFromFile(fixture("NoSuchFile.plist")).isEmpty());
    EXPECT_TRUE(atomic_masses::tableFromFile(QString()).isEmpty());
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST(AtomicMassTable, UnreadableFileIsEmptyAndNamedInOneLogLine)
{
    for (const char* name : {"BrokenMasses.plist", "ArrayOfMasses.plist"}) {
        SCOPED_TRACE(name);
        test_support::LogCapture log;
        EXPECT_TRUE(atomic_masses::tableFromFile(fixture(name)).isEmpty());
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().startsWith(fixture(name) + QLatin1Char(':')))
            << log.messages().first().toStdString();
    }
}

// Numbers become numerals; entries that are no symbol or no plain non-negative numeral are left
// out, named together in one log line, and the rest stays usable.
TEST(AtomicMassTable, BadEntriesAreLeftOutAndTheRestKept)
{
    test_support::LogCapture log;
    const QXAtomicMassTable table = atomic_masses::tableFromFile(fixture("MixedMasses.plist"));
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.value(u"H"), QStringLiteral("1.008"));
    EXPECT_EQ(table.value(u"O"), QStringLiteral("15.999"));
    EXPECT_EQ(table.value(u"C"), QStringLiteral("12"));
    EXPECT_EQ(table.massForSymbol(u"Xx"), nullptr);
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().first().startsWith(fixture("MixedMasses.plist") + QStringLiteral(": entries are not")))
        << log.messages().first().toStdString();
}

}  // namespace
