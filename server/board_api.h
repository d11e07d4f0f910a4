#pragma once
#include <functional>
#include <memory>
#include <string>

#include "board_request.h"
#include "rate_limiter.h"
#include "reply_cache.h"
#include "score_store.h"
#include "version_notice.h"
#include "work_queue.h"

// The game's requests under /api/: the update check, posting a score, reading
// a day's board and deleting a player's scores. Everything is checked before
// the store sees it; a refused request changes nothing.
class BoardApi {
public:
    // store_threads > 0 gives the store calls queues of their own (reads apart from
    // writes, so reads never wait behind a stuck writer); 0 makes them in the caller.
    BoardApi(ScoreStore& store, VersionNotice& notice, int reads_per_minute, int writes_per_minute,
             int store_threads = 0);

    // The reply, store call included, made on the calling thread.
    BoardReply handle(const BoardRequest& req, const std::string& path);
    // The same, but a store call goes on its queue and done runs on a queue thread; everything else
    // (a refusal, a kept board reply) calls done before this returns.
    void handle_async(const BoardRequest& req, const std::string& path, std::function<void(BoardReply)> done);

    // What a request comes to once checked: a reply now, or a store call still to make.
    struct Step {
        BoardReply reply;
        std::function<BoardReply()> store_call;
        bool writes = false;
    };

private:
    Step plan(const BoardRequest& req, const std::string& path);
    Step version(const BoardRequest& req);
    Step read_board(const BoardRequest& req);
    Step post_score(const BoardRequest& req);
    Step delete_scores(const BoardRequest& req);

    ScoreStore& store_;
    VersionNotice& notice_;
    RateLimiter reads_, writes_by_addr_, writes_by_player_;
    ReplyCache replies_;
    std::unique_ptr<WorkQueue> read_queue_, write_queue_;
};
