// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "periodic/element_information.h"
#include "periodic/periodic_resources.h"
#include "periodic_fixture_bundle.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A screen reader tells every element of the shipped table apart by its name alone, and hears
// its name, number and symbol in that order.
TEST(ElementInformation, EveryShippedElementHasAnAccessibleNameOfItsOwn)
{
    useShippedBundle();
    const QVariantList elements = periodic_resources::readArray("Elements");
    // Stops the test on a wrong count, because the check after the loop indexes the list directly.
    ASSERT_EQ(elements.size(), 118);
    QSet<QString> names;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const QString name = elementAccessibleName(elements[i].toMap());
        // The separator is also the test of the name's shape: an element name that itself held a
        // comma and a space would give more than three parts and fail here.
        const QStringList parts = name.split(QStringLiteral(", "));
        ASSERT_EQ(parts.size(), 3) << name.toStdString();
        EXPECT_FALSE(parts[0].isEmpty()) << name.toStdString();
        // The array is expected in order of atomic number, so the entry at index 0 must say 1 and
        // the one at index 25 must say 26.
        EXPECT_EQ(parts[1], QString::number(i + 1)) << name.toStdString();
        // A symbol is one capital followed by at most two small letters, so "H", "Fe" and a
        // three-letter placeholder symbol all pass.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z][a-z]{0,2}$")).match(parts[2]).hasMatch()) << name.toStdString();
        names.insert(name);
    }
    // Inserting a duplicate leaves the set unchanged, so two elements with equal names would make
    // it smaller than the list.
    EXPECT_EQ(names.size(), elements.size());
    EXPECT_EQ(elementAccessibleName(elements[25].toMap()), QStringLiteral("Iron, 26, Fe"));
}

// Each file of the broken bundle has a different fault: one is absent, one cannot be parsed and
// one has the wrong kind of root. Every one must read as empty.
TEST(PeriodicResources, MissingAndUnreadableFilesAreEmptyAndLoggedOnce)
{
    useFixturePeriodicBundle(QStringLiteral("periodic/broken"));
    const QString folder = test_support::fixturePath(QStringLiteral("periodic/broken/"));
    // Starts before the first read, since the second pass is expected to log nothing more.
    test_support::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(periodic_resources::readArray("Elements").isEmpty());
        EXPECT_TRUE(periodic_resources::readArray("PeriodicTables").isEmpty());
        EXPECT_TRUE(periodic_resources::readDictionary("Legends").isEmpty());
    }
    // Three lines for six reads, in the order of the first pass.
    EXPECT_EQ(log.messages(),
              (QStringList{folder + "Elements.plist: the file is missing; its table is empty.",
                           folder + "PeriodicTables.plist: not an XML or binary property list (malformed or "
                                    "truncated); its table is empty.",
                           folder + "Legends.plist: its root is not a dictionary; its table is empty."}));
}

}  // namespace
