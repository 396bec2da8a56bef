// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/user_defaults.h"

#include <QFileInfo>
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

// A hand-edited or damaged settings file: each value that does not read as its key's type gives
// the registered default, and the log names the file and the key once.
struct DamagedCase {
    const char* name;
    const char* key;
    const char* stored;  // as the settings file holds it
    QVariant expected;
    bool logged;  // the stored text is damaged
};

class DamagedSetting : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSetting, ReadsAsTheDefaultAndIsLoggedOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    ASSERT_TRUE(test_support::writeFile(
        path, QByteArray("[General]\n") + GetParam().key + "=" + GetParam().stored + "\n"));
    test_support::LogCapture log;
    UserDefaults defaults(path);
    defaults.setInitialValues({{"numberOfRecentItems", 8}, {"decimalPrecision", 4},
                               {"checkForUpdates", true}, {"scale", 1.5}});
    EXPECT_EQ(defaults.valueForKey(GetParam().key), GetParam().expected);
    EXPECT_EQ(defaults.valueForKey(GetParam().key), GetParam().expected);
    int lines = 0;
    for (const QString& message : log.messages()) {
        if (message.contains(path) && message.contains(QString::fromLatin1(GetParam().key)))
            ++lines;
    }
    EXPECT_EQ(lines, GetParam().logged ? 1 : 0) << log.messages().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    UserDefaults, DamagedSetting,
    ::testing::Values(DamagedCase{"Letters", "numberOfRecentItems", "abc", QVariant(8), true},
                      DamagedCase{"Fraction", "numberOfRecentItems", "8.0", QVariant(8), true},
                      DamagedCase{"TrailingText", "numberOfRecentItems", "10x", QVariant(8), true},
                      DamagedCase{"Empty", "numberOfRecentItems", "", QVariant(8), true},
                      DamagedCase{"List", "numberOfRecentItems", "3, 4", QVariant(8), true},
                      DamagedCase{"PrecisionLetters", "decimalPrecision", "abc", QVariant(4), true},
                      DamagedCase{"BooleanWord", "checkForUpdates", "maybe", QVariant(true), true},
                      DamagedCase{"RealLetters", "scale", "1.5e", QVariant(1.5), true},
                      DamagedCase{"RealInfinite", "scale", "inf", QVariant(1.5), true},
                      DamagedCase{"WholeNumber", "numberOfRecentItems", " 10 ", QVariant(10), false},
                      DamagedCase{"NegativeWholeNumber", "decimalPrecision", "-2", QVariant(-2), false},
                      DamagedCase{"BooleanFalse", "checkForUpdates", "false", QVariant(false), false},
                      DamagedCase{"BooleanZero", "checkForUpdates", "0", QVariant(false), false},
                      DamagedCase{"Real", "scale", "2.25", QVariant(2.25), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UserDefaultsTest, StoringOverADamagedValueRepairsIt)
{
    ASSERT_TRUE(test_support::writeFile(file(), "[General]\nnumberOfRecentItems=abc\n"));
    UserDefaults defaults(file());
    defaults.setInitialValues(initial);
    defaults.setValueForKey("numberOfRecentItems", 10);  // the default it showed
    UserDefaults reopened(file());
    reopened.setInitialValues({{"numberOfRecentItems", 3}});
    EXPECT_EQ(reopened.valueForKey("numberOfRecentItems"), QVariant(10));
}

// A settings file that cannot be written: values still hold for the session, the first failure
// is told once (signal and log line naming the file and the reason), later ones are not.
TEST_F(UserDefaultsTest, AnUnwritableFileIsReportedOnce)
{
    // A plain file where the settings' folder should be: not writable even for root.
    ASSERT_TRUE(test_support::writeFile(folder.filePath("blocked"), "x"));
    const QString path = folder.filePath("blocked/settings.ini");
    test_support::LogCapture log;
    UserDefaults defaults(path);
    QSignalSpy failures(&defaults, &UserDefaults::storeFailed);
    defaults.setInitialValues(initial);
    defaults.setValueForKey("decimalPrecision", 6);
    defaults.setValueForKey("decimalPrecision", 5);
    defaults.removeValueForKey("decimalPrecision");
    defaults.setValueForKey("numberOfRecentItems", 3);
    EXPECT_EQ(defaults.valueForKey("numberOfRecentItems"), QVariant(3));
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), path);
    EXPECT_TRUE(failures.at(0).at(1).toString().contains("blocked")) << failures.at(0).at(1).toString().toStdString();
    int lines = 0;
    for (const QString& message : log.messages())
        lines += message.startsWith(path + ": the settings cannot be saved: ") ? 1 : 0;
    EXPECT_EQ(lines, 1) << log.messages().join('\n').toStdString();
}

// The reason goes to the user (the signal, which the main window's alert shows) translated and
// to the log in English.
TEST_F(UserDefaultsTest, TheReasonIsTranslatedForTheUserAndEnglishInTheLog)
{
    ASSERT_TRUE(test_support::writeFile(folder.filePath("blocked"), "x"));
    const QString path = folder.filePath("blocked/settings.ini");
    const test_support::PseudoTranslation translation;
    test_support::LogCapture log;
    UserDefaults defaults(path);
    QSignalSpy failures(&defaults, &UserDefaults::storeFailed);
    defaults.setValueForKey("decimalPrecision", 6);
    ASSERT_EQ(failures.count(), 1);
    const QString blocked = QFileInfo(path).absolutePath();
    EXPECT_EQ(failures.at(0).at(1).toString(),
              test_support::PseudoTranslation::marked("%1 is a file where its folder should be").arg(blocked));
    EXPECT_TRUE(log.messages().contains(path + ": the settings cannot be saved: " + blocked +
                                        " is a file where its folder should be; changes last only until the "
                                        "program quits."))
        << log.messages().join('\n').toStdString();
}

TEST_F(UserDefaultsTest, AWritableFileReportsNothing)
{
    UserDefaults defaults(file());
    QSignalSpy failures(&defaults, &UserDefaults::storeFailed);
    defaults.setValueForKey("decimalPrecision", 6);
    EXPECT_EQ(failures.count(), 0);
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
