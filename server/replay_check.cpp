#include "replay_check.h"

#include "main/game.h"
#include "replay/replay_codec.h"
#include "replay/replay_player.h"

namespace {
using Clock = std::chrono::steady_clock;

// How often a long replay looks at the clock.
constexpr std::size_t FRAMES_PER_LOOK = 256;

ReplayCheck::Verdict refused(const std::string& why) { return {422, why}; }
}  // namespace

struct ReplayCheck::Job {
    std::string replay;
    std::string date;
    long long score = 0;
    Clock::time_point until;
    bool done = false;
    Verdict verdict;
};

ReplayCheck::ReplayCheck(std::size_t queue, std::chrono::milliseconds deadline)
    : queue_(queue), deadline_(deadline), worker_([this] { work(); }) {}

ReplayCheck::~ReplayCheck() {
    {
        std::lock_guard lock(mu_);
        stopping_ = true;
    }
    cv_.notify_all();
    worker_.join();
}

ReplayCheck::Verdict ReplayCheck::check(std::string replay, const std::string& date, long long score) {
    auto job = std::make_shared<Job>();
    job->replay = std::move(replay);
    job->date = date;
    job->score = score;
    job->until = Clock::now() + deadline_;
    std::unique_lock lock(mu_);
    if (jobs_.size() >= queue_) return {503, "too many scores are being checked, try again in a minute"};
    jobs_.push_back(job);
    cv_.notify_all();
    if (!cv_.wait_until(lock, job->until, [&] { return job->done; })) {
        // Still queued: take it out so the worker never starts it. Running: it gives up by itself.
        for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
            if (*it == job) {
                jobs_.erase(it);
                break;
            }
        return {503, "the score could not be checked in time, try again in a minute"};
    }
    return job->verdict;
}

void ReplayCheck::work() {
    std::unique_lock lock(mu_);
    for (;;) {
        cv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        Verdict v = check_now(job->replay, job->date, job->score, job->until);
        lock.lock();
        job->verdict = std::move(v);
        job->done = true;
        cv_.notify_all();
    }
}

ReplayCheck::Verdict ReplayCheck::check_now(const std::string& bytes, const std::string& date, long long score,
                                            Clock::time_point until) {
    if (bytes.size() > MAX_REPLAY_BYTES) return refused("the replay is too large");
    Replay replay;
    std::string error;
    if (!decode_replay(bytes, replay, error)) return refused(error);
    if (!replay.start.daily) return refused("the replay is not of a daily round");
    if (replay.start.date != date) return refused("the replay is of the daily of " + replay.start.date);
    ReplayPlayer p(replay);
    while (!p.finished()) {
        for (std::size_t i = 0; i < FRAMES_PER_LOOK && !p.finished(); ++i)
            if (!p.step()) return refused("the replay ends before its round does");
        if (Clock::now() > until) return {503, "the score could not be checked in time, try again in a minute"};
    }
    if (p.frame_at() != replay.frames.size()) return refused("the replay goes on after its round ended");
    const Game& g = p.game();
    if (!p.matches()) return refused("the replay does not play out as it says");
    if (g.result.total != score) return refused("the replay scores " + std::to_string(g.result.total) + ", not " +
                                                std::to_string(score));
    if (!g.result.daily.present) return refused("the replay is not of a daily round");
    return {};
}
