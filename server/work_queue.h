#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A few threads of their own that run jobs in the order given, so slow work (a store call, checking a
// replay) never holds a network thread. Each job has a deadline: one still waiting when it passes is not
// run but told so, and a full queue refuses at once, so a stuck job costs others a fast refusal, not a wait.
class WorkQueue {
public:
    using Clock = std::chrono::steady_clock;
    // run(true) on a worker, or run(false) when its deadline passed before a worker was free, or the
    // queue is shutting down.
    using Job = std::function<void(bool in_time)>;

    WorkQueue(int threads, size_t capacity, std::chrono::milliseconds deadline);
    ~WorkQueue();  // jobs still waiting are told they are out of time
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // False (and the job is dropped unrun) when the queue already holds its capacity.
    bool push(Job job);
    std::chrono::milliseconds deadline() const { return deadline_; }
    // Jobs waiting for a worker.
    std::size_t waiting() const;

    // The deadline of the job running on this thread; Clock::time_point::max() outside a queue's job.
    // A blocking call may give up at it (the SQLite store's busy wait does).
    static Clock::time_point current_deadline();

private:
    struct Waiting {
        Job job;
        Clock::time_point deadline;
    };
    void work();

    const size_t capacity_;
    const std::chrono::milliseconds deadline_;
    mutable std::mutex mu_;
    std::condition_variable cv_;
    std::deque<Waiting> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
