// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notification_center.h"

#include "platform/main_thread.h"
#include "support/test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;

namespace {

// Checks that a notification center hands each post to the handlers registered under its name, in
// registration order and filtered by sender, and that observers can come and go from inside a
// handler or on other threads. Each fixture test has its own center and a call log that record()
// handlers append to, so comparing the log shows both who ran and in what order. Tests with
// several threads count in atomics instead. The last tests cover ScopedObservation, which delivers
// on a receiver's thread, and the default center.
const QString kName = QStringLiteral("QXPrefencesNubmerOfRecentItemsUpdated");

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter center;
    // Has no lock, so record() handlers suit only tests that post from a single thread.
    QStringList calls;
    // Distinct addresses standing for observers and senders.
    int observerA = 0, observerB = 0, observerC = 0;
    int senderOne = 0, senderTwo = 0;

    // The label is captured by value because the handler runs after the argument is gone; the
    // captured this ties the handler to the fixture's lifetime.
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
    // Copies the payload out of the handler; reading it straight after the post relies on delivery
    // being synchronous.
    center.addObserver(&observerC, kName, [&](const Notification& n) {
        seen = n.userInfo;
        seenObject = n.object;
    });

    center.postNotificationNameObject(kName, &senderOne, {{"count", 5}});
    EXPECT_EQ(calls, (QStringList{"A-one", "B-any"}));
    EXPECT_EQ(seen.value("count"), QVariant(5));
    EXPECT_EQ(seenObject, &senderOne);

    calls.clear();
    // senderTwo fails the filter of observerA, while observerB named no sender and hears it.
    center.postNotificationNameObject(kName, &senderTwo);
    EXPECT_EQ(calls, QStringList{"B-any"});

    calls.clear();
    // A post without a sender is no wildcard: it does not match a registration that names one.
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, QStringList{"B-any"});
}

TEST_F(NotificationCenterTest, RemovesByNameOrEntirely)
{
    center.addObserver(&observerA, kName, record("A-first"));
    center.addObserver(&observerA, "Other", record("A-other"));
    center.addObserver(&observerB, kName, record("B"));

    // Takes observerA out of "Other" only, so the first post reaches nobody and the second still
    // reaches A-first.
    center.removeObserver(&observerA, "Other");
    center.postNotificationNameObject("Other", nullptr);
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, (QStringList{"A-first", "B"}));

    calls.clear();
    // Registered again so that observerA holds two names and the removal without a name has to
    // clear both.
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
    // observerA must go first, or the next post would run its handler again and register a second
    // C.
    center.removeObserver(&observerA);
    center.postNotificationNameObject(kName, nullptr);
    EXPECT_EQ(calls, QStringList{"C"});
}

TEST_F(NotificationCenterTest, HandlerMayRemoveItself)
{
    int count = 0;
    center.addObserver(&observerA, kName, [&](const Notification&) {
        ++count;
        // Removal waits for deliveries under way on other threads, but here the delivery is the
        // caller's own, and waiting for it would never end.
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
    // Read before join(), because a joined thread reports the id that stands for no thread.
    const std::thread::id posterId = poster.get_id();
    poster.join();
    EXPECT_EQ(deliveredOn, posterId);
}

TEST_F(NotificationCenterTest, ConcurrentRegistrationAndPosting)
{
    std::atomic<int> delivered{0};
    std::vector<std::thread> threads;
    // Sized up front, so the element addresses that identify the observers stay valid while the
    // threads run.
    std::vector<int> observers(4);
    for (int& observer : observers) {
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                // A post may also reach observers the other threads have registered at that
                // moment, so the total varies; 4 threads times 200 rounds give the floor of 800.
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

// Observers are removed while other threads keep posting to them. Once removeObserver has
// returned, no handler of the observer may still be running or start again, so the observer
// can be destroyed at once.
TEST_F(NotificationCenterTest, RemovalWaitsForADeliveryUnderWay)
{
    struct Observer {
        // A count and not a flag, since all three posters can be inside the handler at once.
        std::atomic<int> running{0};
        std::atomic<bool> removed{false};
    };
    std::atomic<int> lateDeliveries{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> posters;
    for (int poster = 0; poster < 3; ++poster) {
        posters.emplace_back([&] {
            while (!stop)
                center.postNotificationNameObject(kName, nullptr);
        });
    }
    // Held by pointer so that growth of the vector moves no observer, and kept until the end so
    // that a late handler is counted instead of touching freed memory.
    std::vector<std::unique_ptr<Observer>> observers;
    for (int round = 0; round < 200; ++round) {
        auto& observer = observers.emplace_back(std::make_unique<Observer>());
        Observer* watched = observer.get();
        center.addObserver(watched, kName, [watched, &lateDeliveries](const Notification&) {
            ++watched->running;
            if (watched->removed)
                ++lateDeliveries;
            // Stretches each delivery so that removal often meets a handler that is still running.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            --watched->running;
        });
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        center.removeObserver(watched, kName);
        if (watched->running != 0)
            ++lateDeliveries;
        // Set only after removeObserver has returned, so handlers that ran before or during the
        // removal do not count as late.
        watched->removed = true;
    }
    stop = true;
    for (auto& poster : posters)
        poster.join();
    EXPECT_EQ(lateDeliveries.load(), 0);
}

TEST(ScopedObservation, DeliversOnTheReceiversThreadUntilItEnds)
{
    NotificationCenter center;
    QObject receiver;
    // Gets one entry per delivery, so its size counts deliveries and its values tell where they
    // ran.
    std::vector<bool> onMainThread;
    auto observation = std::make_unique<platform::ScopedObservation>(
        kName, &receiver,
        [&](const Notification&) { onMainThread.push_back(platform::isMainThread()); }, center);

    std::thread([&] { center.postNotificationNameObject(kName, nullptr); }).join();
    EXPECT_TRUE(onMainThread.empty());  // queued, not run on the poster
    EXPECT_TRUE(test_support::processEventsUntil([&] { return !onMainThread.empty(); }));
    center.postNotificationNameObject(kName, nullptr);  // from the receiver's own thread: at once
    EXPECT_EQ(onMainThread, (std::vector<bool>{true, true}));

    // Ends the observation; the posts from both threads and the event run after it must add
    // nothing to the two entries.
    observation.reset();
    std::thread([&] { center.postNotificationNameObject(kName, nullptr); }).join();
    center.postNotificationNameObject(kName, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(onMainThread.size(), 2u);
}

TEST(ScopedObservation, ADeliveryQueuedForAReceiverSinceDestroyedIsDropped)
{
    NotificationCenter center;
    auto receiver = std::make_unique<QObject>();
    int deliveries = 0;
    {
        // The scope ends the observation while its delivery is still queued; the receiver then
        // goes before events are processed.
        const platform::ScopedObservation observation(kName, receiver.get(), [&](const Notification&) { ++deliveries; },
                                                      center);
        std::thread([&] { center.postNotificationNameObject(kName, nullptr); }).join();
    }
    receiver.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveries, 0);
}

// Each case runs in a process of its own, so the first use of the default centre is this race.
TEST(NotificationCenter, DefaultCenterIsOneInstanceOnEveryThread)
{
    // Without the spelled-out reference type the lambda would return by value, and the addresses
    // would not be those of the shared instance.
    const auto seen = test_support::addressesSeenByThreads([]() -> NotificationCenter& {
        return NotificationCenter::defaultCenter();
    });
    for (const void* address : seen)
        EXPECT_EQ(address, &NotificationCenter::defaultCenter());
}

}  // namespace
