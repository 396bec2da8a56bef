// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "periodic/element_properties.h"
#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads element figures from XML files in the Blue Obelisk layout and checks which values survive,
// which are dropped and what is logged for each fault. The tests go from a sound fixture, through
// missing and damaged files, to small files written into a temporary folder with one questionable
// value at a time, and end with the installed repository. A log capture is set up before each
// read, as faults are reported while the table is being loaded.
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
    // The lookup returns a pointer that is null for an unknown element, so the test must stop here
    // before the dereferences below.
    ASSERT_TRUE(hydrogen);
    // The figures are optional. Comparing one with a plain number fails both when the value
    // differs and when it is absent.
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
    // Several discoverers and countries become separate list entries, in file order, not one
    // joined string.
    EXPECT_EQ(helium->discoverers, (QStringList{"P. J. Janssen", "J. N. Lockyer"}));
    EXPECT_EQ(helium->discoveryCountries, (QStringList{"se", "uk"}));
    EXPECT_EQ(helium->electronegativity, std::nullopt);  // not in the file: none, never 0
    EXPECT_EQ(helium->electronAffinity, 0.0);             // in the file as 0
    // An atomic number the fixture does not hold gives null, not an entry with empty figures.
    EXPECT_EQ(table.propertiesOfElement(3), nullptr);
    // A discovery year of 0 counts as present: an absent year would not compare equal to 0.
    EXPECT_EQ(table.propertiesOfElement(80)->discoveryYear, 0);
}

// The faults differ in how much is lost: an absent file or a wrong root element leaves the table
// empty, a truncated file keeps the elements before the break, and an unreadable figure costs only
// that figure.
TEST(ElementPropertiesTest, MissingOrDamagedFilesAreNamedInOneLogLineAndKeepWhatWasRead)
{
    {
        test_support::LogCapture log;
        const QXElementPropertiesTable table = fixtureTable(QStringLiteral("absent.xml"));
        EXPECT_TRUE(table.isEmpty());
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("absent.xml"));
        EXPECT_TRUE(log.messages().first().contains("missing"));
        // The line also has to tell the user the consequence, not just the cause.
        EXPECT_TRUE(log.messages().first().contains("own data only"));
    }
    {
        test_support::LogCapture log;
        const QXElementPropertiesTable table = fixtureTable(QStringLiteral("truncated.xml"));
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("truncated.xml"));
        // The position of the parse error is part of the message, so this number depends on the
        // fixture's line breaks; editing truncated.xml can shift it.
        EXPECT_TRUE(log.messages().first().contains("line 37"));
        ASSERT_TRUE(table.propertiesOfElement(1));  // read before the fault
        EXPECT_EQ(table.propertiesOfElement(1)->meltingPoint, 14.01);
        // Nothing from beyond the break may appear in the table.
        EXPECT_EQ(table.propertiesOfElement(3), nullptr);
    }
    // Holds the files written below and removes them when the test ends.
    QTemporaryDir folder;
    const QString other = folder.filePath("other.xml");
    // Well-formed XML with a different root, so the parser has no complaint and only the check for
    // a <list> can refuse it.
    ASSERT_TRUE(test_support::writeFile(other, "<?xml version=\"1.0\"?><plist><dict/></plist>"));
    const QString badFigure = folder.filePath("figure.xml");
    // The atom has a valid atomic number, which keeps the element in the table while its melting
    // point is refused.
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
        EXPECT_EQ(table.propertiesOfElement(1)->meltingPoint, std::nullopt);
        ASSERT_EQ(log.messages().size(), 1);
        EXPECT_TRUE(log.messages().first().contains("\"hot\" is not a number"));
    }
}

// An elements.xml of the given atoms, each the inner text of one <atom id="...">.
QString writeAtoms(const QTemporaryDir& folder, const QList<std::pair<QString, QString>>& atoms)
{
    // The texts go in without escaping, so callers must pass figures that are already valid XML.
    QByteArray text = "<list>";
    for (const auto& [symbol, figures] : atoms)
        text += "<atom id=\"" + symbol.toUtf8() + "\">" + figures.toUtf8() + "</atom>";
    // The name is fixed, so a second call with the same folder would write to the same path.
    const QString path = folder.filePath(QStringLiteral("elements.xml"));
    // A failed write gives an empty path; the caller's check for the element then fails, as no
    // atoms were read.
    return test_support::writeFile(path, text + "</list>") ? path : QString();
}

// Both placeholders are filled in one call, so a percent sign in the first value is not taken for
// a placeholder when the second is put in.
QString scalar(const char* dictRef, const QString& text)
{
    return QStringLiteral("<scalar dictRef=\"%1\">%2</scalar>").arg(QLatin1String(dictRef), text);
}

// One figure written into an otherwise sound element, and whether it should be kept. The member
// pointer selects the field to inspect; it is null for the discovery year, which the test reads by
// name instead.
struct FigureCase {
    const char* name;
    const char* dictRef;
    const char* text;
    std::optional<double> QXElementProperties::*slot;  // none for the discovery year
    bool kept;
};

void PrintTo(const FigureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ElementFigureTest : public ::testing::TestWithParam<FigureCase> {};

// Every row puts its figure on iron next to a valid atomic number, so the element itself is always
// found and any log line must come from the figure under test.
TEST_P(ElementFigureTest, IsKeptOnlyWhenFiniteAndWithinItsQuantitysRange)
{
    const FigureCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = writeAtoms(folder, {{"Fe", scalar("bo:atomicNumber", "26") + scalar(c.dictRef, c.text)}});
    test_support::LogCapture log;
    const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(path);
    const QXElementProperties* iron = table.propertiesOfElement(26);
    ASSERT_TRUE(iron);
    // The null check has to come first, since dereferencing through a null member pointer is
    // undefined.
    const bool present = c.slot ? (iron->*c.slot).has_value() : iron->discoveryYear.has_value();
    EXPECT_EQ(present, c.kept);
    if (c.kept) {
        EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
        if (c.slot) {
            // Exact equality is right here: the same decimal text converted to double gives the
            // same value, with no arithmetic in between. For a year only its presence is checked.
            EXPECT_EQ(*(iron->*c.slot), QString::fromLatin1(c.text).toDouble());
        }
        // The remaining checks describe a refusal, and a kept figure has logged nothing to look
        // at.
        return;
    }
    ASSERT_EQ(log.messages().size(), 1);
    const QString line = log.messages().constFirst();
    // The line must lead the reader to the spot: file, symbol and number, then the quantity.
    EXPECT_TRUE(line.startsWith(path + QStringLiteral(": element Fe (26): the "))) << line.toStdString();
    // The figure is quoted as written in the file, so "1e300" is not reformatted in the message.
    EXPECT_TRUE(line.contains(QStringLiteral("\"%1\" is not").arg(QLatin1String(c.text)))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("that figure is shown as missing (\"—\")."))) << line.toStdString();
}

using P = QXElementProperties;
// The rows sit on both sides of the limits. A boiling point of 5869 is kept and 10000 is not; an
// electronegativity of 3.98 is kept and 5.5 is not. Zero is refused for a melting point and a
// radius, while an electron affinity may be negative, so -0.07 stays and -1e308 goes. The year
// 2147483648 is one more than a 32-bit int can hold; 2101 fits but is still refused, as is the
// fraction 1766.5, and -3000 is kept.
INSTANTIATE_TEST_SUITE_P(
    Figures, ElementFigureTest,
    ::testing::Values(FigureCase{"MeltingPointNaN", "bo:meltingpoint", "nan", &P::meltingPoint, false},
                      FigureCase{"MeltingPointAtAbsoluteZero", "bo:meltingpoint", "0", &P::meltingPoint, false},
                      FigureCase{"BoilingPointInfinite", "bo:boilingpoint", "inf", &P::boilingPoint, false},
                      FigureCase{"BoilingPointOf10000K", "bo:boilingpoint", "10000", &P::boilingPoint, false},
                      FigureCase{"BoilingPointOfRhenium", "bo:boilingpoint", "5869", &P::boilingPoint, true},
                      FigureCase{"RadiusMinusInfinity", "bo:radiusCovalent", "-inf", &P::covalentRadius, false},
                      FigureCase{"RadiusZero", "bo:radiusVDW", "0", &P::vanDerWaalsRadius, false},
                      FigureCase{"IonisationEnergyNegative", "bo:ionization", "-1e308", &P::ionizationEnergy, false},
                      FigureCase{"ElectronegativityAbove5", "bo:electronegativityPauling", "5.5", &P::electronegativity, false},
                      FigureCase{"ElectronegativityOfFluorine", "bo:electronegativityPauling", "3.98", &P::electronegativity, true},
                      FigureCase{"ElectronAffinityOfNitrogen", "bo:electronAffinity", "-0.07", &P::electronAffinity, true},
                      FigureCase{"ElectronAffinityHuge", "bo:electronAffinity", "-1e308", &P::electronAffinity, false},
                      FigureCase{"DiscoveryYearBeyondInt", "bo:discoveryDate", "1e300", nullptr, false},
                      FigureCase{"DiscoveryYearPastIntMax", "bo:discoveryDate", "2147483648", nullptr, false},
                      FigureCase{"DiscoveryYearInTheFuture", "bo:discoveryDate", "2101", nullptr, false},
                      FigureCase{"DiscoveryYearAFraction", "bo:discoveryDate", "1766.5", nullptr, false},
                      FigureCase{"DiscoveryYearBeforeTheCommonEra", "bo:discoveryDate", "-3000", nullptr, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Six atoms compete and one is left. Iron is given hydrogen's number on purpose, so a table that
// let the later entry win would show 1811 as the melting point of element 1.
TEST(ElementPropertiesTest, EachAtomicNumberFrom1To118HoldsOneElementTheFirstRead)
{
    QTemporaryDir folder;
    const QString path = writeAtoms(folder, {{"H", scalar("bo:atomicNumber", "1") + scalar("bo:meltingpoint", "14.01")},
                                             {"Fe", scalar("bo:atomicNumber", "1") + scalar("bo:meltingpoint", "1811")},
                                             {"Xx", scalar("bo:atomicNumber", "0")},
                                             {"Uue", scalar("bo:atomicNumber", "119")},
                                             {"Big", scalar("bo:atomicNumber", "1e300")},
                                             {"Half", scalar("bo:atomicNumber", "2.5")}});
    test_support::LogCapture log;
    const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(path);
    // The number 0 is the repository's dummy element: it is left out like the others but without a
    // log line, which is why Xx is missing from the messages below.
    EXPECT_EQ(table.count(), 1);
    ASSERT_TRUE(table.propertiesOfElement(1));
    EXPECT_EQ(table.propertiesOfElement(1)->meltingPoint, 14.01);  // hydrogen's, not iron's
    const QString notANumber = QStringLiteral("is not a whole number from 1 to 118; the element is left out.");
    // The whole list is compared, so the order matters too: refusals are logged in the order of
    // the atoms. 119 is just past the range, 1e300 is far beyond an int and 2.5 is not whole.
    EXPECT_EQ(log.messages(),
              (QStringList{path + QStringLiteral(": element Fe (1): atomic number 1 is already H's; the first element "
                                                 "of that number is kept."),
                           path + QStringLiteral(": element Uue: the atomic number \"119\" ") + notANumber,
                           path + QStringLiteral(": element Big: the atomic number \"1e300\" ") + notANumber,
                           path + QStringLiteral(": element Half: the atomic number \"2.5\" ") + notANumber}));
}

TEST(ElementPropertiesTest, TheInstalledRepositoryHoldsEveryElementOfTheTable)
{
    // The program depends on the package bodr; its file reads with one fault: astatine's
    // ionisation energy, which it writes as 0 for not known.
    test_support::LogCapture log;
    // Reads the system's copy, not a fixture, so this test needs the package installed on the
    // machine that runs it.
    const QXElementPropertiesTable table = QXElementPropertiesTable::fromFile(QXElementPropertiesTable::installedPath());
    // Comparing the complete log means that any further refused figure fails the test, as does
    // this one no longer being reported.
    EXPECT_EQ(log.messages(), QStringList{QXElementPropertiesTable::installedPath()
                                          + QStringLiteral(": element At (85): the ionisation energy (eV) \"0\" is not "
                                                           "a number above 0 and below 100; that figure is shown as "
                                                           "missing (\"—\").")});
    // The refused 0 must read as unknown, not as an energy of zero.
    EXPECT_EQ(table.propertiesOfElement(85)->ionizationEnergy, std::nullopt);
    // The list of log messages cannot show an element that is simply absent from the file, so each
    // number is looked up.
    for (int number = 1; number <= 118; ++number)
        EXPECT_TRUE(table.propertiesOfElement(number)) << number;
    EXPECT_EQ(table.propertiesOfElement(26)->meltingPoint, 1808.0);  // the repository's figure
}

}  // namespace
