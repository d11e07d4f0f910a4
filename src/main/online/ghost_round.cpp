// Watching the best: a top row's run, fetched from the service and played as a ghost round.
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "base/board_ids.h"
#include "base/commas.h"
#include "main/game.h"
#include "main/online/ghost_boil.h"
#include "main/online/wire_forms.h"
#include "replay/replay_codec.h"
#include "replay/replay_feed.h"

using nlohmann::json;

// Fetches a top row's replay and plays it as a game of its own. The reply is checked and decoded
// before the screen changes, so a failure leaves the board up with a message in lb_status. Once
// playing, update_ghost advances the feed until it ends or stops, and stop_ghost returns to the
// board.
void Game::lb_watch(int row) {
    if (!lb_net_ok() || row < 1 || row > lb_top_rows || !is_iso_date(lb_view_date)) return;
    ghost_name = lb_rows[static_cast<std::size_t>(row - 1)].name;
    lb_status = "Fetching " + ghost_name + "'s run...";
    lb_ghost_get.cancel();
    // An unready channel goes through the reply handler too, with an empty reply.
    if (!lb_ghost_get.ready()) return _on_lb_ghost(HttpReply{});
    lb_ghost_get.send("GET",
                      api_base + "/api/replays?game=" + GAME_ID + "&board=" + lb_board_id(lb_view_date) +
                          "&row=" + std::to_string(row),
                      "");
}

void Game::_on_lb_ghost(const HttpReply& r) {
    // The player may have left the board while the request was out; a late reply must not pull
    // them into a ghost round.
    if (screen != Screen::Board) return;
    if (r.status == 404) {
        lb_status = "No replay of " + ghost_name + "'s run is kept, so there's nothing to watch.";
        return;
    }
    // With exceptions off, a malformed body gives a discarded value, which fails the is_object
    // test below just as the null value for other statuses does.
    json j = r.status == 200 ? json::parse(r.body, nullptr, false) : json();
    std::string bytes;
    if (!j.is_object() || !j.contains("replay") || !j["replay"].is_string() ||
        !base64_decode(j["replay"].get<std::string>(), bytes)) {
        lb_status = "Couldn't fetch " + ghost_name + "'s run. No internet?";
        return;
    }
    if (j.contains("name") && j["name"].is_string()) ghost_name = j["name"].get<std::string>();
    auto replay = std::make_unique<Replay>();
    std::string error;
    if (!decode_replay(bytes, *replay, error)) {
        std::fprintf(stderr, "skrumble: the board's replay: %s\n", error.c_str());
        lb_status = ghost_name + "'s run was played on another version of the game, so it can't be shown here.";
        return;
    }
    // The feed is built from *ghost_replay, so the old feed goes before its replay is replaced,
    // and the new replay is in place before the new feed.
    ghost.reset();
    ghost_replay = std::move(replay);
    ghost_boil = crude::boil;
    with_ghost_boil(*this, [&] { ghost = std::make_unique<ReplayFeed>(*ghost_replay, pf.canvas, nullptr, font_ok); });
    lb_status.clear();
    screen = Screen::Ghost;
}

void Game::update_ghost() {
    if (!ghost) return stop_ghost("");
    bool more = false;
    with_ghost_boil(*this, [&] { more = ghost->update() && !ghost->finished(); });
    // A finished run reports its total, one that stopped early reports nothing. The text is built
    // before stop_ghost destroys the feed it reads.
    if (!more)
        stop_ghost(ghost->finished() ? ghost_name + "'s run came to " + commas(ghost->game().result.total) + "."
                                     : "");
}

void Game::stop_ghost(const std::string& status) {
    ghost.reset();
    ghost_replay.reset();
    lb_status = status;
    screen = Screen::Board;
}
