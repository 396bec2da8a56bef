#include "platform/notification_center.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;

namespace {

const QString kName = QStringLiteral("QXPrefencesNubmerOfRecentItemsUpdated");

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter center;
    QStringList calls;
    // Distinct addresses standing for observers and senders.
    int observerA = 0, observerB = 0, observerC = 0;
    int senderOne = 0, senderTwo = 0;

    NotificationCenter::Handler record(const QString& label)
    {
        return [this, label](const Notification&) { calls.append(label); };
    }
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderWithSenderFilter)
{
    center.addObserver(&observerA, kName, record("A-one"), &senderOne);
    center.addObserver(&observerB, kName, record("B-any"));
    center.addObserver(&observerC, "Other", record("C-other"));

    QVariantMap seen;
    const void* seenObject = nullptr;
    center.addObserver(&observerC, kName, [&](const Notification& n) {
        seen = n.userInfo;
        seenObject = n.object;
    });

    center.postNotificationNameObject(kName, &senderOne, {{"count", 5}});
    EXPECT_EQ(calls, (QStringList{"A-one", "B-any"}));
    EXPECT_EQ(seen.value("count"), QVariant(5));
    EXPECT_EQ(seenObject, &senderOne);

    calls.clear();
    center.postNotificationNameObject(kName, &senderTwo);
    EXPECT_EQ(calls, QStringList{"B-any"});

    calls.clear();
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, QStringList{"B-any"});
}

TEST_F(NotificationCenterTest, RemovesByNameOrEntirely)
{
    center.addObserver(&observerA, kName, record("A-first"));
    center.addObserver(&observerA, "Other", record("A-other"));
    center.addObserver(&observerB, kName, record("B"));

    center.removeObserver(&observerA, "Other");
    center.postNotificationNameObject("Other", nullptr);
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, (QStringList{"A-first", "B"}));

    calls.clear();
    center.addObserver(&observerA, "Other", record("A-other"));
    center.removeObserver(&observerA);
    center.postNotificationNameObject("Other", nullptr);
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, QStringList{"B"});
}

TEST_F(NotificationCenterTest, HandlersMayChangeObserversDuringDelivery)
{
    center.addObserver(&observerA, kName, [&](const Notification&) {
        calls.append("A");
        center.removeObserver(&observerB);
        center.addObserver(&observerC, kName, record("C"));
    });
    center.addObserver(&observerB, kName, record("B"));

    // B was removed before its turn and C joined after the post began.
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, QStringList{"A"});

    calls.clear();
    center.removeObserver(&observerA);
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, QStringList{"C"});
}

TEST_F(NotificationCenterTest, HandlerMayRemoveItself)
{
    int count = 0;
    center.addObserver(&observerA, kName, [&](const Notification&) {
        ++count;
        center.removeObserver(&observerA);
    });
    center.postNotificationNameObject(kName, nullptr);
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(count, 1);
}

TEST_F(NotificationCenterTest, DeliversOnThePostingThread)
{
    std::thread::id deliveredOn;
    center.addObserver(&observerA, kName, [&](const Notification&) {
        deliveredOn = std::this_thread::get_id();
    });
    std::thread poster([&] { center.postNotificationNameObject(kName, nullptr); });
    const std::thread::id posterId = poster.get_id();
    poster.join();
    EXPECT_EQ(deliveredOn, posterId);
}

TEST_F(NotificationCenterTest, ConcurrentRegistrationAndPosting)
{
    std::atomic<int> delivered{0};
    std::vector<std::thread> threads;
    std::vector<int> observers(4);
    for (int& observer : observers) {
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                center.addObserver(&observer, kName, [&](const Notification&) { ++delivered; });
                center.postNotificationNameObject(kName, nullptr);
                center.removeObserver(&observer, kName);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Every post reaches at least its own thread's observer.
    EXPECT_GE(delivered.load(), 800);
}

// Each case runs in a process of its own, so the first use of the default centre is this race.
TEST(NotificationCenter, DefaultCenterIsOneInstanceOnEveryThread)
{
    const auto seen = test_support::addressesSeenByThreads([]() -> NotificationCenter& {
        return NotificationCenter::defaultCenter();
    });
    for (const void* address : seen)
        EXPECT_EQ(address, &NotificationCenter::defaultCenter());
}

}  // namespace
