// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/maximum_recent_items_controller.h"
#include "platform/recent_items_array_controller.h"
#include "platform/user_defaults.h"
#include "shell/preferences.h"

#include "support/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how a stored recent-items list and its stored maximum come together at start-up,
// whichever of the two is taken up first. The tests open the fixture's temporary settings file,
// register the preference defaults, then bind a list, apply the stored maximum, or do both in
// either order. The maximum in force lives in one shared controller that outlasts a test, so the
// fixture sets it anew each time.
const QString kRecentKey = QStringLiteral("molarMassRecentItems");

QVariantList formulae(int count)
{
    QVariantList list;
    // The hydrogen count is 2i + 2, so the list runs C1H4, C2H6, C3H8 and so on, each entry
    // distinct and its place easy to tell.
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("C%1H%2").arg(i).arg(2 * i + 2));
    return list;
}

// A start: the settings hold five formulae and the maximum 8; the shared maximum is still 1
// when the molar mass window binds its list (it does so when it is created, before launch).
class RecentItemsStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            // The inner scope destroys this writer before a test opens its own UserDefaults on the
            // same file.
            platform::UserDefaults stored(file());
            stored.setValueForKey(kRecentKey, formulae(5));
            stored.setValueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey), m_storedMaximum);
        }
        QXMaximumRecentItemsController::sharedInstance().setMaxNumberOfRecentItems(1);
    }
    QString file() const { return m_folder.filePath("settings.ini"); }
    // Reads through a separate UserDefaults, so the answer does not come from the list or defaults
    // object under test.
    QVariant storedList() const { return platform::UserDefaults(file()).valueForKey(kRecentKey); }

    QTemporaryDir m_folder;
    int m_storedMaximum = 8;
};

TEST_F(RecentItemsStart, BindingBeforeLaunchKeepsEveryStoredEntry)
{
    platform::UserDefaults defaults(file());
    QXRegisterPreferenceDefaults(defaults);
    QXRecentItemsArrayController list;
    list.bindContentToUserDefaults(defaults, kRecentKey);
    // The maximum in force is still 1 here, so trimming on binding would already have lost four
    // entries.
    EXPECT_EQ(list.arrangedObjects(), formulae(5));

    QXApplyStoredMaximumNumberOfRecentItems(defaults);
    EXPECT_EQ(QXMaximumRecentItemsController::sharedInstance().maxNumberOfRecentItems(), 8u);
    EXPECT_EQ(list.arrangedObjects(), formulae(5));
    EXPECT_EQ(storedList().toList(), formulae(5));

    // A sixth entry still fits under 8; it joins at the end and pushes nothing out.
    list.addObject(QStringLiteral("H2O"));
    EXPECT_EQ(list.arrangedObjects(), formulae(5) + QVariantList{QStringLiteral("H2O")});
}

TEST_F(RecentItemsStart, BindingAfterLaunchKeepsEveryStoredEntry)
{
    platform::UserDefaults defaults(file());
    QXRegisterPreferenceDefaults(defaults);
    QXApplyStoredMaximumNumberOfRecentItems(defaults);
    QXRecentItemsArrayController list;
    list.bindContentToUserDefaults(defaults, kRecentKey);
    EXPECT_EQ(list.arrangedObjects(), formulae(5));
    EXPECT_EQ(storedList().toList(), formulae(5));
}

TEST_F(RecentItemsStart, ALowerStoredMaximumTrimsAtLaunchToIt)
{
    platform::UserDefaults defaults(file());
    QXRegisterPreferenceDefaults(defaults);
    // Replaces the 8 from SetUp before anything is bound or applied.
    defaults.setValueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey), 3);
    QXRecentItemsArrayController list;
    list.bindContentToUserDefaults(defaults, kRecentKey);
    QXApplyStoredMaximumNumberOfRecentItems(defaults);
    // Five entries against a maximum of 3 lose the first two, C1H4 and C2H6; the later ones stay,
    // in the stored list too.
    EXPECT_EQ(list.arrangedObjects(), formulae(5).mid(2));
    EXPECT_EQ(storedList().toList(), formulae(5).mid(2));
}

TEST_F(RecentItemsStart, ADamagedStoredMaximumMeansTheDefaultEight)
{
    ASSERT_TRUE(test_support::writeFile(file(), "[General]\nnumberOfRecentItems=abc\n"));
    platform::UserDefaults defaults(file());
    QXRegisterPreferenceDefaults(defaults);
    QXApplyStoredMaximumNumberOfRecentItems(defaults);
    // SetUp left the shared maximum at 1, so an ignored value would show as 1, not 8.
    EXPECT_EQ(QXMaximumRecentItemsController::sharedInstance().maxNumberOfRecentItems(), 8u);
}

}  // namespace
