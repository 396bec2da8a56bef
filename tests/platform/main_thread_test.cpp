// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/main_thread.h"
#include "platform/thread_sanitizer.h"

#include "support/test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

using platform::HandOff;
using platform::isMainThread;
using platform::performOnMainThread;

namespace {

TEST(MainThread, KnowsTheMainThread)
{
    EXPECT_TRUE(isMainThread());
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = isMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);
}

TEST(MainThread, AssertionPassesOnTheMainThreadAndEndsTheProgramElsewhere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QUELLIVAR_ASSERT_MAIN_THREAD();
    EXPECT_DEATH(std::thread([] { QUELLIVAR_ASSERT_MAIN_THREAD(); }).join(),
                 "TestBody.* ran off the main thread");
}

// The worker hands the deletion over and goes on: the main thread may itself be waiting for the
// worker to end, and never needs to serve its event loop for it.
TEST(MainThread, DeletionFromAWorkerHappensOnTheMainThreadWithoutWaitingForIt)
{
    struct Recorder {
        std::atomic<bool>* deleted;
        std::atomic<bool>* deletedOnMain;
        ~Recorder()
        {
            *deletedOnMain = isMainThread();
            *deleted = true;
        }
    };
    std::atomic<bool> deleted{false};
    std::atomic<bool> deletedOnMain{false};
    auto* recorder = new Recorder{&deleted, &deletedOnMain};
    std::promise<void> handedOver;
    std::thread worker([&] {
        platform::deleteOnMainThread(recorder);
        handedOver.set_value();
    });
    EXPECT_EQ(handedOver.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(deleted) << "deleted before the main thread served its event loop";
    EXPECT_TRUE(test_support::processEventsUntil([&] { return deleted.load(); }));
    worker.join();
    EXPECT_TRUE(deletedOnMain);
}

TEST(MainThread, ManyHandOffsFromAWorkerArriveInOrderOnTheMainThread)
{
    constexpr int kCount = 2000;
    std::vector<int> arrived;  // touched on the main thread only
    std::atomic<int> offMain{0};
    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i) {
            performOnMainThread([&, i] {
                if (!isMainThread())
                    ++offMain;
                arrived.push_back(i);
            });
        }
    });
    ASSERT_TRUE(test_support::processEventsUntil([&] { return int(arrived.size()) == kCount; }));
    worker.join();
    EXPECT_EQ(offMain.load(), 0);
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(arrived[std::size_t(i)], i);
}

TEST(MainThread, WaitReturnsAfterTheWorkRanAndKeepsOrder)
{
    std::vector<QString> order;  // main thread only
    std::atomic<bool> returned{false};
    bool ranOnMain = false;
    QStringList seenWhenReturned;
    std::thread worker([&] {
        performOnMainThread([&] { order.push_back("queued"); });
        performOnMainThread(
            [&] {
                ranOnMain = isMainThread();
                order.push_back("waited");
            },
            HandOff::Wait);
        // The waited work is done by now, and the earlier hand-off before it.
        for (const QString& entry : order)
            seenWhenReturned.append(entry);
        returned = true;
    });
    ASSERT_TRUE(test_support::processEventsUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(seenWhenReturned, (QStringList{"queued", "waited"}));
}

#ifdef QUELLIVAR_THREAD_SANITIZER
// A plain data race between work handed to the main thread and what the handing thread does
// after handing it over; the process then exits, and ThreadSanitizer's exit status tells
// whether it reported the race.
[[noreturn]] void raceInsideHandedOffWork()
{
    static int shared = 0;
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        performOnMainThread([&] {
            shared = 1;
            ran = true;
        });
        shared = 2;  // unordered with the work
    });
    test_support::processEventsUntil([&] { return ran.load(); });
    worker.join();
    std::exit(shared > 2 ? 1 : 0);  // ThreadSanitizer turns a clean exit into 66 when it reported
}
#endif

// The hand-off is annotated, not suppressed: with the project's suppressions in force (scripts/
// check passes them in TSAN_OPTIONS), a race inside handed-off work is still reported.
TEST(MainThread, ARaceInsideHandedOffWorkIsReported)
{
#ifdef QUELLIVAR_THREAD_SANITIZER
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(raceInsideHandedOffWork(), ::testing::ExitedWithCode(66), "WARNING: ThreadSanitizer: data race");
#else
    GTEST_SKIP() << "needs a ThreadSanitizer build (scripts/check tsan)";
#endif
}

TEST(MainThread, OnTheMainThreadWaitRunsAtOnceAndDontWaitQueues)
{
    std::vector<QString> order;
    performOnMainThread([&] { order.push_back("queued"); });
    performOnMainThread([&] { order.push_back("immediate"); }, HandOff::Wait);
    EXPECT_EQ(order, std::vector<QString>{"immediate"});
    ASSERT_TRUE(test_support::processEventsUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order.back(), "queued");
}

}  // namespace
