#include "periodic/element_information.h"
#include "periodic/periodic_resources.h"
#include "periodic_fixture_bundle.h"

#include <gtest/gtest.h>

namespace {

struct MassCase {
    const char* name;
    QVariant mass;
    const char* text;
};

class RoundedMassTest : public ::testing::TestWithParam<MassCase> {};

TEST_P(RoundedMassTest, RoundsToFourPlacesInSinglePrecision)
{
    EXPECT_EQ(roundedMassText(GetParam().mass), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Masses, RoundedMassTest,
    ::testing::Values(MassCase{"roundsUp", 12.34567, "12.3457"},
                      MassCase{"wholeNumber", qint64(12), "12"},
                      MassCase{"numericString", QStringLiteral("1.00794"), "1.0079"},
                      MassCase{"halfAwayFromZero", 0.00005, "0.0001"},
                      MassCase{"sevenDigitsAtMost", 258.09843, "258.0984"},
                      MassCase{"notANumber", QStringLiteral("[294]"), ""},
                      MassCase{"missing", QVariant(), ""}),
    [](const auto& row) { return std::string(row.param.name); });

class ElementInformationTest : public ::testing::Test {
protected:
    void SetUp() override { useFixturePeriodicBundle(); }
    static QVariantMap record(int index) { return periodic_resources::readArray("Elements").value(index).toMap(); }
};

TEST_F(ElementInformationTest, DescribesAnElementLineByLine)
{
    EXPECT_EQ(elementInformationText(record(0), platform::Bundle::mainBundle()),
              QStringLiteral("name: Hydrogen\nsymbol: H\nnumber: 1\n\nmass: 1.008\n"
                             "crystal structure: none\nelectron block: s\nradioactivity: stable\n"
                             "state of matter (at STP): gases\n"));
}

TEST_F(ElementInformationTest, MissingTermsShowEmptyAndUntranslatedOnesAsThemselves)
{
    EXPECT_EQ(elementInformationText(record(1), platform::Bundle::mainBundle()),
              QStringLiteral("name: Helium\nsymbol: He\nnumber: 2\n\nmass: 4.0026\n"
                             "crystal structure: \nelectron block: \nradioactivity: \n"
                             "state of matter (at STP): \n"));
    EXPECT_EQ(elementInformationText(record(2), platform::Bundle::mainBundle()),
              QStringLiteral("name: Lithium\nsymbol: Li\nnumber: 3\n\nmass: 12.3457\n"
                             "crystal structure: body-centred cubic\nelectron block: \nradioactivity: \n"
                             "state of matter (at STP): solid\n"));
}

TEST_F(ElementInformationTest, AccessibleNameGivesNameNumberAndSymbol)
{
    EXPECT_EQ(elementAccessibleName(record(0)), QStringLiteral("Hydrogen, 1, H"));
}

TEST(PeriodicResources, MissingFilesAreEmptyAndUnreadableOnesAreLogged)
{
    useFixturePeriodicBundle(QStringLiteral("periodic/broken"));
    test_support::LogCapture log;
    EXPECT_TRUE(periodic_resources::readArray("Elements").isEmpty());
    EXPECT_TRUE(log.messages().isEmpty());
    EXPECT_TRUE(periodic_resources::readArray("PeriodicTables").isEmpty());
    EXPECT_TRUE(periodic_resources::readDictionary("Legends").isEmpty());
    EXPECT_EQ(log.messages(),
              (QStringList{"The resource file PeriodicTables.plist cannot be read: it is not a well-formed property list.",
                           "The resource file Legends.plist cannot be read: its root is not a dictionary."}));
}

}  // namespace
