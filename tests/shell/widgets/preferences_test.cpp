// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The preferences: registered defaults, the clamped recent-items maximum, the trimming of
// recent-items lists, the launch step and the preferences window's two controls.
#include "form_blocks/expression_text_field.h"
#include "form_blocks/form_block_widgets.h"
#include "numbers/expression_formatter.h"
#include "platform/bundle.h"
#include "platform/maximum_recent_items_controller.h"
#include "platform/notification_center.h"
#include "platform/recent_items_array_controller.h"
#include "shell/preferences.h"
#include "shell/widgets/app_delegate.h"
#include "shell/widgets/preferences_window_controller.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

// Follows preference values from stored defaults, through the window's controls or the launch
// step, to the lists and number fields that obey them. The recent-items maximum lives in one
// process-wide holder that the lists trim themselves by, so the fixture puts it back to 8 around
// each test. The number of decimal places is likewise shared, through QXExpressionFormatter.
// Stored values normally go to a settings file private to the test; the launch test uses the
// standard user defaults instead and removes its key afterwards.
QXMaximumRecentItemsController& holder()
{
    return QXMaximumRecentItemsController::sharedInstance();
}

// Both ends are included: items(6, 8) is F6, F7, F8. A last below first gives an empty list, which
// the Trim row with before = 0 relies on.
QVariantList items(int first, int last)
{
    QVariantList list;
    for (int i = first; i <= last; ++i)
        list << QStringLiteral("F%1").arg(i);
    return list;
}

class PreferencesTest : public ::testing::Test {
protected:
    // Runs once per suite, and the parameterised suites derived from this class inherit it, so the
    // widget registration can happen several times in one process.
    static void SetUpTestSuite()
    {
        platform::Bundle::setMainBundle(platform::Bundle(test_support::shippedBundleDirectory()));
        registerFormBlockWidgets();
    }
    void SetUp() override { holder().setMaxNumberOfRecentItems(8); }
    void TearDown() override { holder().setMaxNumberOfRecentItems(8); }

    QTemporaryDir m_dir;
    // Declared after m_dir because its path comes from there; destruction runs in reverse, so the
    // defaults are gone before the folder is deleted.
    platform::UserDefaults m_defaults{m_dir.filePath(QStringLiteral("defaults.ini"))};
};

TEST_F(PreferencesTest, DefaultsApplyWhileNothingIsStored)
{
    QXRegisterPreferenceDefaults(m_defaults);
    EXPECT_EQ(m_defaults.valueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey)).toInt(), 8);
    EXPECT_EQ(m_defaults.valueForKey(QString::fromLatin1(QXPreferencesDecimalPrecisionKey)).toInt(), 4);
    EXPECT_TRUE(m_defaults.valueForKey(QString::fromLatin1(QXPreferencesCheckForUpdatesAtStartupKey)).toBool());

    // Constructing the controller is enough to hand the precision to the shared formatter; no
    // window has to be shown for it.
    QXPreferencesWindowController controller(m_defaults, platform::Bundle::mainBundle());
    EXPECT_EQ(QXExpressionFormatter::sharedInstance().decimalPlaces(), 4);
    EXPECT_FALSE(controller.window()) << "the window loads on first display only";
}

struct Clamp {
    const char* name;
    std::uint64_t count;
    std::uint64_t stored;
};

class MaximumClamping : public PreferencesTest, public ::testing::WithParamInterface<Clamp> {};

TEST_P(MaximumClamping, StoresTheCountWithinOneToTwelve)
{
    holder().setMaxNumberOfRecentItems(GetParam().count);
    EXPECT_EQ(holder().maxNumberOfRecentItems(), GetParam().stored);
}

// The last two rows guard against narrowing or signed handling: 1u << 31 is 2147483648, which a
// 32-bit int cannot hold, and -1 wraps to 18446744073709551615. Both must count as too large and
// give 12, not as negative and give 1.
INSTANTIATE_TEST_SUITE_P(
    Preferences, MaximumClamping,
    ::testing::Values(Clamp{"ZeroBecomesOne", 0, 1}, Clamp{"OneStays", 1, 1}, Clamp{"EightStays", 8, 8},
                      Clamp{"TwelveStays", 12, 12}, Clamp{"ThirteenBecomesTwelve", 13, 12},
                      Clamp{"HugeBecomesTwelve", 1u << 31, 12},
                      Clamp{"NegativeAsUnsignedBecomesTwelve", static_cast<std::uint64_t>(-1), 12}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PreferencesTest, HolderIsOneObjectForTheWholeProcess)
{
    EXPECT_EQ(&QXMaximumRecentItemsController::sharedInstance(), &QXMaximumRecentItemsController::sharedInstance());
}

struct Trim {
    const char* name;
    int maximum;
    int before;  // entries F1..Fbefore
    int added;   // then F(before+1).. one at a time
    int oldestKept;
    int newest;
};

class Trimming : public PreferencesTest, public ::testing::WithParamInterface<Trim> {};

TEST_P(Trimming, KeepsTheNewestEntries)
{
    holder().setMaxNumberOfRecentItems(static_cast<std::uint64_t>(GetParam().maximum));
    QXRecentItemsArrayController list(items(1, GetParam().before));
    // Fatal mode aborts on the first breach of the item model rules, so each insertion and the
    // trimming after it must be announced to views correctly.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (int i = 1; i <= GetParam().added; ++i)
        list.addObject(QStringLiteral("F%1").arg(GetParam().before + i));
    EXPECT_EQ(list.arrangedObjects(), items(GetParam().oldestKept, GetParam().newest));
}

// When trimming happens, the oldest kept is newest - maximum + 1. Eight entries plus one with a
// maximum of 8 leave 9 - 8 + 1 = 2, so F2 to F9; twenty entries with a maximum of 12 leave F9 to
// F20.
INSTANTIATE_TEST_SUITE_P(
    Preferences, Trimming,
    ::testing::Values(Trim{"NinthEntryDropsTheOldest", 8, 8, 1, 2, 9}, Trim{"UnderTheMaximumKeepsAll", 8, 3, 2, 1, 5},
                      Trim{"MaximumOneKeepsTheLast", 1, 0, 4, 4, 4}, Trim{"TwelveFromMany", 12, 0, 20, 9, 20}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PreferencesTest, AddObjectsTrimsTheWholeBatch)
{
    holder().setMaxNumberOfRecentItems(3);
    QXRecentItemsArrayController list;
    list.addObjects(items(1, 5));
    EXPECT_EQ(list.arrangedObjects(), items(3, 5));
}

// Lowering the maximum in the window trims every live list before the action returns; raising
// it again brings nothing back.
TEST_F(PreferencesTest, ChangingTheMaximumInTheWindowTrimsEveryListAtOnce)
{
    QXPreferencesWindowController controller(m_defaults, platform::Bundle::mainBundle());
    // The window loads on first display, so the two outlets checked next are unset until this
    // call.
    controller.showWindow(nullptr);
    ASSERT_TRUE(controller.recentsControl && controller.recentsTextField);
    QXRecentItemsArrayController first(items(1, 8));
    QXRecentItemsArrayController second(items(11, 16));

    // setValue() alone must carry the change to the holder, the defaults, the text field and both
    // lists; no events are processed before the checks. With 3 allowed, F1 to F5 leave the first
    // list and F11 to F13 the second.
    controller.recentsControl->setValue(3);
    EXPECT_EQ(first.arrangedObjects(), items(6, 8));
    EXPECT_EQ(second.arrangedObjects(), items(14, 16));
    EXPECT_EQ(controller.recentsTextField->text(), QStringLiteral("3"));
    EXPECT_EQ(m_defaults.valueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey)).toInt(), 3);

    controller.recentsControl->setValue(10);
    EXPECT_EQ(first.arrangedObjects(), items(6, 8));
    EXPECT_EQ(holder().maxNumberOfRecentItems(), 10u);
}

// The precision slider changes every open field's display at once, and the choice is stored.
TEST_F(PreferencesTest, ChangingThePrecisionRedisplaysOpenFields)
{
    QXPreferencesWindowController controller(m_defaults, platform::Bundle::mainBundle());
    controller.showWindow(nullptr);
    ASSERT_TRUE(controller.precisionControl && controller.precisionTextField);
    EXPECT_EQ(controller.precisionControl->value(), 4);
    EXPECT_EQ(controller.precisionTextField->text(), QStringLiteral("4"));
    QXExpressionTextField field;
    field.setDoubleValue(1.0 / 3.0);
    EXPECT_EQ(field.text(), QStringLiteral("0.3333"));

    controller.precisionControl->setValue(2);
    // The redisplay may arrive through the event loop, so the field is polled instead of read
    // once.
    ASSERT_TRUE(test_support::processEventsUntil([&] { return field.text() == QStringLiteral("0.33"); }))
        << field.text().toStdString();
    EXPECT_EQ(controller.precisionTextField->text(), QStringLiteral("2"));
    EXPECT_EQ(m_defaults.valueForKey(QString::fromLatin1(QXPreferencesDecimalPrecisionKey)).toInt(), 2);

    // A later start applies the stored choice.
    QXPreferencesWindowController restarted(m_defaults, platform::Bundle::mainBundle());
    EXPECT_EQ(QXExpressionFormatter::sharedInstance().decimalPlaces(), 2);
    // Restores the shared formatter for later tests, since TearDown() resets only the recent-items
    // maximum.
    controller.precisionControl->setValue(4);
}

// The launch step applies the stored maximum and announces it with no object.
TEST_F(PreferencesTest, LaunchStepAppliesTheStoredMaximum)
{
    holder().setMaxNumberOfRecentItems(1);
    auto& defaults = platform::UserDefaults::standardUserDefaults();
    defaults.setValueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey), 5);
    // Nine entries are put in while the maximum is 1, and F5 to F9 are expected at the end, so
    // construction must not trim; the cut comes when the launch step applies 5.
    QXRecentItemsArrayController list(items(1, 9));
    // Starts as a non-null address so that the final null check also proves the observer was
    // called.
    const void* announced = &list;
    platform::NotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(QXPrefsRecentsUpdatedNotificationName),
        [&announced](const platform::Notification& notification) { announced = notification.object; });

    Quellivar_AppDelegate delegate(platform::Bundle::mainBundle());
    delegate.applicationDidFinishLaunching(nullptr);
    // The observer holds a reference to the local variable announced, so it must be removed before
    // the test returns.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    defaults.removeValueForKey(QString::fromLatin1(QXPreferencesNumberOfRecentItemsKey));

    EXPECT_EQ(holder().maxNumberOfRecentItems(), 5u);
    EXPECT_EQ(list.arrangedObjects(), items(5, 9));
    EXPECT_EQ(announced, nullptr);
}

TEST_F(PreferencesTest, ListBoundToTheDefaultsKeepsItsContent)
{
    const QString key = QStringLiteral("someRecentItems");
    {
        // The inner scope destroys this list before the next one is made, leaving m_defaults as
        // the only route for the entries to come back.
        QXRecentItemsArrayController list;
        list.bindContentToUserDefaults(m_defaults, key);
        list.addObjects(items(1, 3));
    }
    QXRecentItemsArrayController restored;
    restored.bindContentToUserDefaults(m_defaults, key);
    EXPECT_EQ(restored.arrangedObjects(), items(1, 3));

    // A stored value of the wrong type must give an empty list, not a single entry holding the
    // text.
    m_defaults.setValueForKey(key, QStringLiteral("not a list"));
    QXRecentItemsArrayController damaged;
    damaged.bindContentToUserDefaults(m_defaults, key);
    EXPECT_TRUE(damaged.arrangedObjects().isEmpty());
}

}  // namespace
