#pragma once
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "replay_check.h"

// What a checker may spend on one replay.
struct CheckerLimits {
    long long memory_mb = 64;  // address space beyond the checker's own start-up footprint
    long long cpu_seconds = 10;
    // The checker's own budget; past it (and a second's grace) the service kills it.
    std::chrono::milliseconds budget{4000};
};

// Posted replays played in checker processes (skrumble-check), never in the service: a replay is
// a stranger's input to the whole game. A few checkers are kept warm, each used by one check at a
// time, one program per rules version the service plays. A checker that dies, runs out of memory or
// time costs only the post it was playing (422), and another takes its place. Safe from many threads.
class CheckerPool {
public:
    // What the service reports about its checks (the names are the metrics').
    struct Counts {
        unsigned long long checks_run = 0;      // answered by a checker
        unsigned long long checks_accepted = 0;
        unsigned long long checks_refused = 0;  // 422 of every kind, the ones below included
        unsigned long long checks_timed_out = 0;  // out of time or killed at the deadline
        unsigned long long checks_failed = 0;     // a checker died or ran out of memory
        unsigned long long checks_busy = 0;       // 503: no checker free, or the service stopping
        unsigned long long checks_rules = 0;      // 422: rules this service does not play
        unsigned long long checkers_started = 0;
        int capacity = 0;  // checkers at most, all rules together
        int running = 0;   // checks in progress
    };

    // programs: rules version -> checker program. size: checkers at most, all rules together; the
    // newest rules' ones start now. Throws std::runtime_error when a program cannot be started.
    CheckerPool(std::map<int, std::string> programs, int size, CheckerLimits limits);
    ~CheckerPool();  // stop()
    CheckerPool(const CheckerPool&) = delete;
    CheckerPool& operator=(const CheckerPool&) = delete;

    // Plays the replay in a checker for the rules it names: the checker's verdict, a 422 (reason
    // "rules") when no program plays those rules, a 422 when it could not be played within the
    // limits, or a 503 when no checker is free or the pool is stopping.
    ReplayCheck::Verdict check(const std::string& replay, const std::string& date, long long score);

    // Kills every checker, those in the middle of a check too; checks then answer 503 at once.
    void stop();

    Counts counts() const;
    // The rules versions it plays, newest last.
    std::vector<int> rules() const;

    // The skrumble-check built beside the running program.
    static std::string default_program();

private:
    struct Checker {
        pid_t pid = -1;
        int to = -1, from = -1;  // its stdin and stdout
    };
    enum class Trouble { None, Write, Died, Late };

    bool spawn(int rules, Checker& c);
    bool take(int rules, Checker& c);
    void give(int rules, Checker c);
    // Kills and reaps it, and starts another for the same rules; returns how it ended.
    int retire(int rules, Checker& c);
    Trouble exchange(const Checker& c, const std::string& request, std::string& answer) const;

    const std::map<int, std::string> programs_;
    const int size_;
    const CheckerLimits limits_;
    mutable std::mutex mu_;
    std::map<int, std::vector<Checker>> idle_;
    std::map<pid_t, int> live_;  // every checker started and not yet reaped -> its rules
    int starting_ = 0;           // places taken by checkers being started
    bool stopping_ = false;
    std::atomic<int> running_{0};
    std::atomic<unsigned long long> run_{0}, accepted_{0}, refused_{0}, timed_out_{0}, failed_{0}, busy_{0},
        rules_refused_{0}, started_{0};
};
