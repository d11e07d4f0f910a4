// The service's work queue: jobs run in order on its threads, a job that waited past its deadline
// is told so instead of run, and a full queue refuses at once.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "work_queue.h"

using namespace std::chrono_literals;

TEST(BoardWorkQueue, RunsInOrderRefusesWhenFullAndExpiresLateJobs) {
    WorkQueue q(1, 2, 200ms);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::promise<WorkQueue::Clock::time_point> seen_deadline;
    std::vector<int> order;
    std::vector<bool> in_time;
    std::mutex mu;
    auto record = [&](int n) {
        return [&, n](bool ok) {
            std::lock_guard lock(mu);
            order.push_back(n);
            in_time.push_back(ok);
        };
    };
    auto pushed_at = WorkQueue::Clock::now();
    ASSERT_TRUE(q.push([&](bool) {
        seen_deadline.set_value(WorkQueue::current_deadline());
        gate.wait();
    }));
    // The first job is taken by the thread, so two more fit and a third does not.
    EXPECT_GT(seen_deadline.get_future().get(), pushed_at + 150ms);
    EXPECT_EQ(WorkQueue::current_deadline(), WorkQueue::Clock::time_point::max());
    ASSERT_TRUE(q.push(record(1)));
    ASSERT_TRUE(q.push(record(2)));
    EXPECT_FALSE(q.push(record(3)));
    std::this_thread::sleep_for(300ms);  // past both waiting jobs' deadline
    release.set_value();
    // Both told they are late before another fits; the bound only stops a hung test.
    for (auto give_up = WorkQueue::Clock::now() + 60s; WorkQueue::Clock::now() < give_up;) {
        {
            std::lock_guard lock(mu);
            if (order.size() == 2) break;
        }
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(q.push(record(4)));
    std::promise<void> drained;
    ASSERT_TRUE(q.push([&](bool) { drained.set_value(); }));
    drained.get_future().wait();
    std::lock_guard lock(mu);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(in_time, (std::vector<bool>{false, false, true}));
}

TEST(BoardWorkQueue, JobsLeftAtShutdownAreToldTheyAreLate) {
    std::atomic<int> late{0}, ran{0};
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::thread releaser;
    {
        WorkQueue q(1, 1000000, 10s);
        ASSERT_TRUE(q.push([&](bool) { gate.wait(); }));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(q.push([&](bool ok) { ++(ok ? ran : late); }));
        // The first job goes on only once the queue is shutting down, which it says by refusing
        // work (it has room for far more than the probes, which do nothing either way).
        releaser = std::thread([&] {
            while (q.push([](bool) {})) std::this_thread::sleep_for(1ms);
            release.set_value();
        });
    }  // shutting down while the first job still runs
    releaser.join();
    EXPECT_EQ(late.load(), 3);
    EXPECT_EQ(ran.load(), 0);
}
