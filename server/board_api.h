#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "board_checks.h"
#include "board_metrics.h"
#include "board_request.h"
#include "board_tops.h"
#include "checker_pool.h"
#include "rate_limiter.h"
#include "replay_check.h"
#include "reply_cache.h"
#include "score_store.h"
#include "shared_limiter.h"
#include "version_notice.h"
#include "work_queue.h"

// How posted replays are played back: in checker processes (CheckerPool), each post waiting at most
// wait for its turn on a bounded queue and then given budget to play; a full queue is told to come back.
struct ReplayChecking {
    bool trust_scores = false;  // store posted scores unplayed (local tests and load benchmarks)
    int checkers = 0;           // checker processes; 0: half the cores, at most four
    std::size_t queue = 8;
    std::chrono::milliseconds wait{2000};
    // A release build checks a 150 s round in a fraction of a second; sanitizer builds take seconds.
#ifdef NDEBUG
    std::chrono::milliseconds budget{4000};
#else
    std::chrono::milliseconds budget{30000};
#endif
    long long memory_mb = 64;  // a check's address space beyond the checker's own
    // Rules version -> checker program; empty: the skrumble-check built beside the service, for RULES_VERSION.
    std::map<int, std::string> programs;
};

// The game's requests under /api/: the update check, posting a score, reading
// a day's board and deleting a player's scores. Everything is checked before
// the store sees it; a refused request changes nothing.
class BoardApi {
public:
    // store_threads > 0 gives the store calls queues of their own (reads apart from
    // writes, so reads never wait behind a stuck writer) and replays one too; 0 makes them in the caller.
    BoardApi(ScoreStore& store, VersionNotice& notice, int reads_per_minute, int writes_per_minute,
             int store_threads = 0, ReplayChecking checking = {});
    // The checkers are killed first, so a check in progress ends now, not at its deadline.
    ~BoardApi();
    // Kills the checkers, those mid-check too: every check then answers 503 (come back later) at once.
    // SIGTERM's drain calls it, so a post still being checked is never acknowledged and its game sends
    // it again, while everything else in flight finishes.
    void stop_checks();

    // For health and metrics: what the checkers have done, and the posts waiting for one.
    CheckerPool::Counts checker_counts() const;
    std::size_t checks_waiting() const;

    // The reply, store call included, made on the calling thread.
    BoardReply handle(const BoardRequest& req, const std::string& path);
    // The same, but a store call goes on its queue and done runs on a queue thread; everything else
    // (a refusal, a kept board reply) calls done before this returns.
    void handle_async(const BoardRequest& req, const std::string& path, std::function<void(BoardReply)> done);

    // With a Redis store: the limits are counted in it too, so every instance sharing it gives a client
    // one allowance. Call before serving.
    void share_limits(RedisNodes& nodes);
    // Off: a board's kept rows go with any change to the store (as before the boards had counters).
    void keep_per_board(bool on) { per_board_ = on; }
    // Counts checks and store errors there, and shows the queues' lengths. Call before serving.
    void report_to(BoardMetrics& metrics);
    // 200 when the store answers and a checker could take a replay, else 503; done runs on a queue
    // thread, or at once when the queues are full.
    void health(std::function<void(BoardReply)> done);

    // Applies the write limits to a request whose head alone has arrived: a refusal to answer at
    // once, its body unread, or nothing when the body may come. A request that passed has
    // admitted set when it is handled, so its allowances are not counted twice. Only the in-memory
    // limits are counted here, on the connection's loop; the shared ones cost a store round trip, so
    // the request's gate counts them on the worker it reaches, before its replay is played.
    std::optional<BoardReply> admit(const BoardRequest& head, const std::string& path);

    // Seconds since 1970, UTC, for deciding which days' boards take posts; tests set their own.
    void set_clock(std::function<long long()> now_s) { clock_ = std::move(now_s); }

    // What a request comes to once checked: a reply now, or a store call still to make.
    struct Step {
        BoardReply reply;
        std::function<BoardReply()> store_call;
        bool writes = false;
        // A post's replay, played back before its store call; the call is made only when it passes.
        std::function<ReplayCheck::Verdict()> check;
        // Run first on the worker the step reaches (the shared limits' round trip): a reply stops it.
        std::function<std::optional<BoardReply>()> gate;
    };

private:
    Step plan(const BoardRequest& req, const std::string& path);
    Step version(const BoardRequest& req);
    Step read_board(const BoardRequest& req);
    Step post_score(const BoardRequest& req);
    Step delete_scores(const BoardRequest& req);
    Step read_replay(const BoardRequest& req);
    void queue_store_call(Step s, std::shared_ptr<std::function<void(BoardReply)>> done);
    // The shared limits' gate for these keys, or nothing without a shared store.
    std::function<std::optional<BoardReply>()> shared_gate(std::vector<std::pair<SharedLimiter*, std::string>> keys);
    BoardReply board_reply(ScoreStore& store, const std::string& board, const std::string& player, int limit,
                           std::optional<unsigned long long> generation, const std::string& target);
    std::optional<BoardReply> limit_writer(const BoardRequest& req, const std::string& player);

    ScoreStore& store_;
    VersionNotice& notice_;
    RateLimiter reads_;
    int reads_per_minute_, writes_per_minute_;
    RateLimiter writes_by_addr_, writes_by_player_;
    std::function<long long()> clock_ = utc_now_s;
    ReplayChecking checking_;
    ReplyCache replies_;
    BoardTops tops_;
    bool per_board_ = true;
    BoardMetrics* metrics_ = nullptr;
    std::unique_ptr<SharedLimiter> shared_reads_, shared_writes_by_addr_, shared_writes_by_player_;
    std::unique_ptr<CheckerPool> checkers_;
    // Posts turned away before reaching the pool: the check queue full, or no turn in time.
    std::atomic<unsigned long long> checks_turned_away_{0};
    std::unique_ptr<WorkQueue> read_queue_, write_queue_, replay_queue_;
};
