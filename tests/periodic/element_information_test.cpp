#include "periodic/element_information.h"
#include "periodic/periodic_resources.h"
#include "periodic_fixture_bundle.h"

#include <gtest/gtest.h>

namespace {

class ElementInformationTest : public ::testing::Test {
protected:
    void SetUp() override { useFixturePeriodicBundle(); }
    static QVariantMap record(int index) { return periodic_resources::readArray("Elements").value(index).toMap(); }
};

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
