/*
 * Runs jobs on a fixed set of threads fed from one queue guarded by mu_. push() stamps a job with
 * its deadline and wakes a worker; work() takes the oldest, decides whether it is still in time,
 * and runs it with the lock released. On shutdown the workers empty the queue, passing false to
 * each remaining job, before the destructor joins them.
 */
#include "work_queue.h"

#include <algorithm>

namespace {
thread_local WorkQueue::Clock::time_point running_deadline = WorkQueue::Clock::time_point::max();
}

WorkQueue::WorkQueue(int threads, size_t capacity, std::chrono::milliseconds deadline)
    : capacity_(capacity), deadline_(deadline) {
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { work(); });
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mu_);
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
}

bool WorkQueue::push(Job job) {
    {
        std::lock_guard lock(mu_);
        // Only waiting jobs count: with 2 workers busy and a capacity of 8, 10 jobs can be in
        // hand.
        if (stopping_ || waiting_.size() >= capacity_) return false;
        waiting_.push_back({std::move(job), Clock::now() + deadline_});
    }
    cv_.notify_one();
    return true;
}

std::size_t WorkQueue::waiting() const {
    std::lock_guard lock(mu_);
    return waiting_.size();
}

WorkQueue::Clock::time_point WorkQueue::current_deadline() { return running_deadline; }

void WorkQueue::work() {
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Woken with nothing waiting means stopping_ is set. Testing the queue rather than the
        // flag is what gets leftover jobs called before the thread ends.
        if (waiting_.empty()) return;
        Waiting w = std::move(waiting_.front());
        waiting_.pop_front();
        // Decided while the lock is still held, because stopping_ is guarded by it.
        bool in_time = !stopping_ && Clock::now() < w.deadline;
        lock.unlock();
        running_deadline = w.deadline;
        w.job(in_time);
        running_deadline = Clock::time_point::max();
        w.job = nullptr;  // what it captured goes now, not when the next job comes
        lock.lock();
    }
}
