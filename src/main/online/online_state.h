#pragma once
// The leaderboard, the ghost of a top run, and the update notice: identity, channels, rows and
// status.

#include <memory>
#include <string>
#include <vector>

#include "main/online/post_request.h"
#include "main/progress/mode_records.h"
#include "main/shell/screen.h"
#include "platform/net_channel.h"
#include "platform/version.h"

class ReplayFeed;
struct Replay;

struct OnlineState {
    // The screen the leaderboard's BACK returns to.
    Screen lb_back = Screen::Title;
    std::string lb_player;
    std::string lb_code;
    std::string api_base = SKRUMBLE_API_BASE;
    std::vector<LbRow> lb_rows;
    int lb_total = 0;
    PostRequest lb_pending = PostRequest::None;
    // The service played the last post's replay and it did not give the posted score.
    bool lb_post_refused = false;
    // The request channels, opened at start-up; without an HTTP client they stay unready.
    // Watching a top row's run: the service's replay of it, played as a ghost round on this canvas
    // with a boil counter of its own.
    int lb_top_rows = 0;  // how many of lb_rows are the board's top list; the player's own may follow
    NetChannel lb_ghost_get;
    std::unique_ptr<Replay> ghost_replay;
    std::unique_ptr<ReplayFeed> ghost;
    std::string ghost_name;
    int ghost_boil = 0;
    NetChannel lb_get;
    NetChannel lb_post;
    NetChannel upd_req;
    std::string lb_status;
    bool lb_del_armed = false;
    std::string lb_view_date;
    // The file bytes of the last recorded round's replay; a scored daily's post carries them.
    std::string lb_replay;
    std::string lb_replay_date;
    UpdateNotice upd;
};
