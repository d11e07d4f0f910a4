// Watching the best: a top row's run, fetched from the service and played as a ghost round.
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "base/board_ids.h"
#include "base/commas.h"
#include "content/rules_version.h"
#include "sim/game.h"
#include "sim/online/ghost_boil.h"
#include "sim/online/online.h"
#include "sim/online/wire_forms.h"
#include "sim/record/replay_codec.h"
#include "sim/record/replay_feed.h"
#include "sim/shell/shell.h"

using nlohmann::json;

namespace {
// A build without zlib (the web's) asks for the run as it is, not deflated: the service has both.
#if SKRUMBLE_ZLIB
constexpr const char* RUN_FORM = "";
#else
constexpr const char* RUN_FORM = "&form=stored";
#endif

// Why a fetched run can't be shown. "Another version" only when its rules are not this game's;
// anything else is a run this game can't read.
std::string unplayable_line(std::string_view bytes, const std::string& name) {
    // Negative when the bytes give no rules number, which counts as unreadable rather than as
    // another version.
    const int rules = replay_rules_of(bytes);
    if (rules >= 0 && rules != RULES_VERSION)
        return name + "'s run was played on another version of the game, so it can't be shown here.";
    return name + "'s run couldn't be read here, so it can't be shown.";
}
}  // namespace

void lb_watch(Game& g, int row) {
    // row counts from 1. It is held to lb_top_rows, not to the size of lb_rows, because
    // on_lb_board may add the player's own row below the top list: with ten top rows, an eleventh
    // is refused. The date goes into the address as it is, hence the form check.
    if (!lb_net_ok(g.settings) || row < 1 || row > g.online.lb_top_rows || !is_iso_date(g.online.lb_view_date)) return;
    g.online.ghost_name = g.online.lb_rows[static_cast<std::size_t>(row - 1)].name;
    g.online.lb_status = "Fetching " + g.online.ghost_name + "'s run...";
    g.online.lb_ghost_get.cancel();
    // An empty reply takes on_lb_ghost's failure path, so the status line doesn't stay on
    // Fetching.
    if (!g.online.lb_ghost_get.ready()) return on_lb_ghost(g, HttpReply{});
    g.online.lb_ghost_get.send("GET",
                               g.online.api_base + "/api/replays?game=" + GAME_ID +
                                   "&board=" + lb_board_id(g.online.lb_view_date) + "&row=" + std::to_string(row) + RUN_FORM,
                               "");
}

void on_lb_ghost(Game& g, const HttpReply& r) {
    // A reply that comes after the player has left the board is dropped.
    if (g.shell.screen != Screen::Board) return;
    if (r.status == 404) {
        g.online.lb_status = "No replay of " + g.online.ghost_name + "'s run is kept, so there's nothing to watch.";
        return;
    }
    // With exceptions off, a bad body parses to a discarded value, which the is_object test below
    // turns away.
    json j = r.status == 200 ? json::parse(r.body, nullptr, false) : json();
    std::string bytes;
    if (!j.is_object() || !j.contains("replay") || !j["replay"].is_string() ||
        !base64_decode(j["replay"].get<std::string>(), bytes)) {
        g.online.lb_status = "Couldn't fetch " + g.online.ghost_name + "'s run. No internet?";
        return;
    }
    if (j.contains("name") && j["name"].is_string()) g.online.ghost_name = j["name"].get<std::string>();
    auto replay = std::make_unique<Replay>();
    std::string error;
    if (!decode_replay(bytes, *replay, error)) {
        std::fprintf(stderr, "skrumble: the board's replay: %s\n", error.c_str());
        g.online.lb_status = unplayable_line(bytes, g.online.ghost_name);
        return;
    }
    // The old feed was built on the old replay, so it goes first; stop_ghost keeps this order too.
    g.online.ghost.reset();
    g.online.ghost_replay = std::move(replay);
    g.online.ghost_boil = crude::boil;
    // The feed's constructor sets the boil counter to the recorded one; run in here, that lands in
    // ghost_boil and the game's own is put back.
    with_ghost_boil(g, [&] {
        g.online.ghost = std::make_unique<ReplayFeed>(*g.online.ghost_replay, g.pf.canvas, nullptr, g.shell.font_ok);
    });
    g.online.lb_status.clear();
    show_screen(g.shell, Screen::Ghost);
}

Game* ghost_game(const OnlineState& o) { return o.ghost ? &o.ghost->game() : nullptr; }

void update_ghost(Game& g) {
    if (!g.online.ghost) return stop_ghost(g, "");
    bool more = false;
    // update runs first, so the frame that finishes the round also ends the ghost, whatever frames
    // are left.
    with_ghost_boil(g, [&] { more = g.online.ghost->update() && !g.online.ghost->finished(); });
    // The status is built before stop_ghost destroys the ghost it reads the total from; frames
    // that run out before the finish give an empty one.
    if (!more)
        stop_ghost(g, g.online.ghost->finished() ? g.online.ghost_name + "'s run came to " +
                                                       commas(g.online.ghost->game().modes.result.total) + "."
                                                 : "");
}

void stop_ghost(Game& g, const std::string& status) {
    g.online.ghost.reset();
    g.online.ghost_replay.reset();
    g.online.lb_status = status;
    show_screen(g.shell, Screen::Board);
}
