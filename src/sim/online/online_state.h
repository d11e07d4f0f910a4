#pragma once
// The leaderboard, the ghost of a top run, and the update notice: identity, channels, rows and
// status.

#include <memory>
#include <string>
#include <vector>

#include "sim/online/post_request.h"
#include "sim/online/post_state.h"
#include "sim/progress/mode_records.h"
#include "sim/shell/screen.h"
#include "ports/net_channel.h"
#include "ports/version.h"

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
    // The scored daily's post: what became of it (for the board's line), the service's reason
    // when it refused the run, and the date it was for.
    PostState lb_post_state = PostState::None;
    std::string lb_post_reason;
    std::string lb_post_date;
    // The date of a scored go the board has not taken yet (saved, so a restart sends it again),
    // the sends of it in this run, and the seconds until the next; below 0 none is planned.
    std::string lb_owed;
    int lb_tries = 0;
    float lb_retry_t = -1.0f;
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
