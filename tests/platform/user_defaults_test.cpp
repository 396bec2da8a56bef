#include "platform/user_defaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using platform::UserDefaults;

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString file() const { return folder.filePath("settings.ini"); }
    const QVariantMap initial{{"decimalPrecision", 4}, {"numberOfRecentItems", 10},
                              {"checkForUpdates", true}};
};

TEST_F(UserDefaultsTest, StoredValuesTakePrecedenceOverInitialValues)
{
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    EXPECT_EQ(defaults.initialValues(), initial);
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(4));
    EXPECT_FALSE(defaults.valueForKey("unknown").isValid());

    defaults.setValueForKey("decimalPrecision", 7);
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(7));

    // Registering again merges and does not override the stored value.
    defaults.setInitialValues({{"decimalPrecision", 2}, {"molarMassRecentItems", QStringList{"H2O"}}});
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(7));
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(10));
    EXPECT_EQ(defaults.valueForKey("molarMassRecentItems"), QVariant(QStringList{"H2O"}));

    defaults.removeValueForKey("decimalPrecision");
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(2));
}

TEST_F(UserDefaultsTest, StoredValuesPersistInTheTypeOfTheirInitialValue)
{
    {
        UserDefaults defaults(file());
        defaults.setInitialValues(initial);
        defaults.setValueForKey("decimalPrecision", 9);
        defaults.setValueForKey("checkForUpdates", false);
    }
    UserDefaults reopened(file());
    reopened.setInitialValues(initial);
    EXPECT_EQ(reopened.valueForKey("decimalPrecision"), QVariant(9));
    EXPECT_EQ(reopened.valueForKey("checkForUpdates"), QVariant(false));
}

TEST_F(UserDefaultsTest, ValueChangedOnlyWhenTheEffectiveValueChanges)
{
    UserDefaults defaults(file());
    QSignalSpy spy(&defaults, &UserDefaults::valueChanged);
    defaults.setInitialValues(initial);
    EXPECT_EQ(spy.count(), 3);  // each key went from nothing to its initial value
    spy.clear();

    defaults.setValueForKey("numberOfRecentItems", 10);  // equals the initial value
    defaults.removeValueForKey("numberOfRecentItems");   // nothing stored
    EXPECT_EQ(spy.count(), 0);

    defaults.setValueForKey("numberOfRecentItems", 20);
    defaults.setValueForKey("numberOfRecentItems", 20);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "numberOfRecentItems");

    defaults.setInitialValues({{"numberOfRecentItems", 30}});  // hidden by the stored value
    EXPECT_EQ(spy.count(), 0);

    defaults.removeValueForKey("numberOfRecentItems");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(30));

    spy.clear();
    defaults.setValueForKey("numberOfRecentItems", 5);
    defaults.setValueForKey("numberOfRecentItems", QVariant());  // an absent value removes it
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(30));
}

TEST_F(UserDefaultsTest, ReadsAreSafeWhileAnotherThreadWrites)
{
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i)
            defaults.setValueForKey("decimalPrecision", i % 7);
    });
    std::vector<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.push_back(defaults.valueForKey("decimalPrecision").toInt());
    writer.join();
    for (int value : seen)
        EXPECT_TRUE(value >= 0 && value <= 6);
    EXPECT_EQ(defaults.valueForKey("decimalPrecision"), QVariant(199 % 7));
}

// Each case runs in a process of its own, so the first use of the shared defaults is this race.
TEST(UserDefaults, StandardUserDefaultsIsOneInstanceOnEveryThread)
{
    const auto seen = test_support::addressesSeenByThreads([]() -> UserDefaults& {
        return UserDefaults::standardUserDefaults();
    });
    for (const void* address : seen)
        EXPECT_EQ(address, &UserDefaults::standardUserDefaults());
}

}  // namespace
