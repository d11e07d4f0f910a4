#pragma once
#include <functional>
#include <string>

#include "board_request.h"
#include "rate_limiter.h"
#include "replay_check.h"
#include "score_store.h"
#include "version_notice.h"

// The game's requests under /api/: the update check, posting a score, reading
// a day's board and deleting a player's scores. Everything is checked before
// the store sees it; a refused request changes nothing.
class BoardApi {
public:
    // check plays each post's replay back; null trusts posted scores (--trust-scores).
    BoardApi(ScoreStore& store, VersionNotice& notice, int reads_per_minute, int writes_per_minute,
             ReplayCheck* check = nullptr);

    BoardReply handle(const BoardRequest& req, const std::string& path);

private:
    BoardReply version(const BoardRequest& req);
    BoardReply read_board(const BoardRequest& req);
    BoardReply post_score(const BoardRequest& req);
    BoardReply delete_scores(const BoardRequest& req);
    BoardReply read_replay(const BoardRequest& req);
    BoardReply stored(const char* what, const std::string& player, const std::function<BoardReply()>& fn);

    ScoreStore& store_;
    VersionNotice& notice_;
    RateLimiter reads_, writes_by_addr_, writes_by_player_;
    ReplayCheck* check_;
};
