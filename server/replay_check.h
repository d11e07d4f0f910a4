#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Plays a posted daily's replay back and says whether it gives the posted score. The replays run
// on one thread of their own, never a network thread: the game's drawing code keeps scratch
// state of its own, so one process checks one replay at a time, and more cores take more
// processes. A few posts wait their turn; a post that finds the queue full, or is not checked
// by its deadline, is told to come back later.
class ReplayCheck {
public:
    struct Verdict {
        int status = 200;  // 200 accepted; 422 the replay does not give the score; 503 too busy
        std::string error;
    };

    ReplayCheck(std::size_t queue, std::chrono::milliseconds deadline);
    ~ReplayCheck();
    // Blocks the caller until the replay is checked, the deadline passes or the queue is full.
    Verdict check(std::string replay, const std::string& date, long long score);
    // The check itself, on the calling thread, giving up at until.
    static Verdict check_now(const std::string& replay, const std::string& date, long long score,
                             std::chrono::steady_clock::time_point until);

    // Large enough for any real round: a 150 s round is some 4 KB deflated, 50 KB stored.
    static constexpr std::size_t MAX_REPLAY_BYTES = 64 * 1024;
    // The same in base64, as a post's body carries it; the post path's body limit is this and 1 KiB.
    static constexpr std::size_t MAX_REPLAY_TEXT = (MAX_REPLAY_BYTES + 2) / 3 * 4;

private:
    struct Job;
    void work();

    std::size_t queue_;
    std::chrono::milliseconds deadline_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};
