// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/element_properties.h"
#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads element figures from XML files and checks both the values and the faults that get logged.
// Each case loads a table from a fixture, a temporary file or the installed data, then looks up
// elements by atomic number, where a null pointer means that the element is absent. A log capture
// is set up before each load, because faults are reported while the file is read. Damage costs
// only the figures or elements it touches; what was read before it stays usable.
QXElementPropertiesTable fixtureTable(const QString& file = QStringLiteral("elements.xml"))
{
    return QXElementPropertiesTable::fromFile(test_support::fixturePath(QStringLiteral("periodic/bodr/") + file));
}

TEST(ElementPropertiesTest, ReadsEachFigureOfTheRepositorysElements)
{
    test_support::LogCapture log;
    const QXElementPropertiesTable table = fixtureTable();
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
    EXPECT_EQ(table.count(), 7);  // the dummy element 0 is left out
    const QXElementProperties* hydrogen = table.propertiesOfElement(1);
    ASSERT_TRUE(hydrogen);
    EXPECT_EQ(hydrogen->electronegativity, 2.2);
    EXPECT_EQ(hydrogen->ionizationEnergy, 13.5984);
    EXPECT_EQ(hydrogen->electronAffinity, 0.75420375);
    EXPECT_EQ(hydrogen->covalentRadius, 0.37);
    EXPECT_EQ(hydrogen->vanDerWaalsRadius, 1.2);
    EXPECT_EQ(hydrogen->meltingPoint, 14.01);
    EXPECT_EQ(hydrogen->boilingPoint, 20.28);
    EXPECT_EQ(hydrogen->discoveryYear, 1766);
    EXPECT_EQ(hydrogen->discoverers, QStringList{"C. Cavendish"});
    EXPECT_EQ(hydrogen->discoveryCountries, QStringList{"uk"});
    EXPECT_EQ(hydrogen->electronConfiguration, "1s1");
    EXPECT_EQ(hydrogen->nameOrigin, "Greek 'hydro' and 'gennao' for 'forms water'");

    const QXElementProperties* helium = table.propertiesOfElement(2);
    ASSERT_TRUE(helium);
    EXPECT_EQ(helium->discoverers, (QStringList{"P. J. Janssen", "J. N. Lockyer"}));
    EXPECT_EQ(helium->discoveryCountries, (QStringList{"se", "uk"}));
    EXPECT_EQ(helium->electronegativity, std::nullopt);  // not in the file: none, never 0
    EXPECT_EQ(helium->electronAffinity, 0.0);             // in the file as 0
    // Element 3 is not in the fixture, so callers have to check the pointer before they use it.
    EXPECT_EQ(table.propertiesOfElement(3), nullptr);
    // For the year, 0 stands for no known discovery, unlike the optional figures, where 0 is a
    // real value.
    EXPECT_EQ(table.propertiesOfElement(80)->discoveryYear, 0);
}

TEST(ElementPropertiesTest, MissingOrDamagedFilesAreNamedInOneLogLineAndKeepWhatWasRead)
{
    {
        // Each block has its own capture, so the count of one message covers only the load inside
        // that block.
        test_support::LogCapture log;
        const QXElementPropertiesTable table = fixtureTable(QStringLiteral("absent.xml"));
        EXPECT_TRUE(table.isEmpty());
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("absent.xml"));
        EXPECT_TRUE(log.messages().first().contains("missing"));
        EXPECT_TRUE(log.messages().first().contains("own data only"));
    }
    {
        test_support::LogCapture log;
        const QXElementPropertiesTable table = fixtureTable(QStringLiteral("truncated.xml"));
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("truncated.xml"));
        // The message gives the line where reading stopped, so a damaged file can be found and
        // mended.
        EXPECT_TRUE(log.messages().first().contains("line 37"));
        ASSERT_TRUE(table.propertiesOfElement(1));  // read before the fault
        EXPECT_EQ(table.propertiesOfElement(1)->meltingPoint, 14.01);
        // Elements that were not reached before the fault are absent, not present with empty
        // figures.
        EXPECT_EQ(table.propertiesOfElement(3), nullptr);
    }
    QTemporaryDir folder;
    const QString other = folder.filePath("other.xml");
    // This file is well-formed XML with the wrong root element, so the check on the root has to
    // reject it, not the XML parser.
    ASSERT_TRUE(test_support::writeFile(other, "<?xml version=\"1.0\"?><plist><dict/></plist>"));
    const QString badFigure = folder.filePath("figure.xml");
    // The atomic number is valid and only the melting point is not, which separates a bad figure
    // from a bad element.
    ASSERT_TRUE(test_support::writeFile(badFigure, "<list><atom><scalar dictRef=\"bo:atomicNumber\">1</scalar>"
                                                   "<scalar dictRef=\"bo:meltingpoint\">hot</scalar></atom></list>"));
    {
        test_support::LogCapture log;
        EXPECT_TRUE(QXElementPropertiesTable::fromFile(other).isEmpty());
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("not a <list> of elements"));
    }
    {
        test_support::LogCapture log;
        const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(badFigure);
        ASSERT_TRUE(table.propertiesOfElement(1));
        // The element stays in the table and the unreadable figure is left empty, so it cannot be
        // mistaken for 0.
        EXPECT_EQ(table.propertiesOfElement(1)->meltingPoint, std::nullopt);
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("\"hot\" is not a number"));
    }
}

TEST(ElementPropertiesTest, TheInstalledRepositoryHoldsEveryElementOfTheTable)
{
    // The program depends on the package bodr; its file must read without a fault.
    test_support::LogCapture log;
    // This reads the file installed on the system, not a fixture, so the test fails on a machine
    // without the package.
    const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(QXElementPropertiesTable::installedPath());
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
    // The loop uses EXPECT and prints the number, so one run lists every missing element.
    for (int number = 1; number <= 118; ++number)
        EXPECT_TRUE(table.propertiesOfElement(number)) << number;
    EXPECT_EQ(table.propertiesOfElement(26)->meltingPoint, 1808.0);  // the repository's figure
}

}  // namespace
