// The daily leaderboard: the identity, posting, fetching, switching and deleting.
#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "content/aisles.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/online/wire_forms.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "ports/device.h"
#include "ports/secure_random.h"
#include "sim/shell/shell.h"

using nlohmann::json;

namespace {
constexpr const char* UNREACHABLE = "Couldn't reach the leaderboard. No internet?";

// An integer that fits the game's int; a bigger one would come out as some other number.
bool read_int(const json& j, int& out) {
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) return false;
    } else if (!j.is_number_integer() || j.get<long long>() < INT_MIN || j.get<long long>() > INT_MAX) {
        return false;
    }
    out = j.get<int>();
    return true;
}

// A board row as the service sends it; false when any field has the wrong type.
bool read_row(const json& j, LbRow& row) {
    if (!j.is_object()) return false;
    auto rank = j.find("rank"), name = j.find("name"), score = j.find("score"), you = j.find("you");
    if (rank == j.end() || !read_int(*rank, row.rank) || name == j.end() || !name->is_string() ||
        score == j.end() || !read_int(*score, row.score))
        return false;
    if (you != j.end() && !you->is_boolean()) return false;
    row.name = name->get<std::string>();
    row.you = you != j.end() && you->get<bool>();
    return true;
}
}  // namespace

bool lb_net_ok(const SettingsState& settings) { return settings.online_on; }

std::string lb_board_id(const std::string& date) { return "daily:" + date; }

void set_api_base(OnlineState& o, const std::string& base) { o.api_base = base; }

void keep_daily_replay(OnlineState& o, std::string bytes, const std::string& date) {
    o.lb_replay = std::move(bytes);
    o.lb_replay_date = date;
}

void restore_identity(OnlineState& o, const std::string& player, const std::string& code) {
    o.lb_player = is_player_id(player) ? player : std::string();
    o.lb_code = code;
}

void lb_new_identity(Game& g) {
    g.online.lb_player = secure_random_hex(8);
    if (g.online.lb_player.empty())
        std::fprintf(stderr, "skrumble: no cryptographic random source for the player id\n");
    // A save that lost only its id keeps the name the player chose with REROLL.
    if (g.online.lb_code.empty()) g.online.lb_code = lb_random_code(g);
}

void lb_post_daily(Game& g, int score, const std::string& date) {
    if (!lb_net_ok(g.settings) || score <= 0) return;
    json body = {{"game", GAME_ID},
                 {"board", lb_board_id(date)},
                 {"player", g.online.lb_player},
                 {"name_code", g.online.lb_code},
                 {"score", score},
                 {"version", g.pf.device && !g.pf.device->version().empty() ? g.pf.device->version() : "?"},
                 {"meta", std::string(aisle_row(daily_aisle(date)).name)}};
    // The service plays the round back and keeps the score only when it gives that total.
    if (!g.online.lb_replay.empty() && g.online.lb_replay_date == date)
        body["replay"] = base64_encode(g.online.lb_replay);
    lb_owe_post(g, date);
    g.online.lb_pending = PostRequest::Post;
    g.online.lb_post.cancel();
    // The service checks every field too; a malformed id or date never leaves the phone.
    if (!g.online.lb_post.ready() || !is_player_id(g.online.lb_player) || !is_iso_date(date))
        return on_lb_posted(g, HttpReply{});
    g.online.lb_post.send("POST", g.online.api_base + "/api/scores", body.dump());
}

void lb_fetch(Game& g) {
    g.online.lb_rows.clear();
    g.online.lb_top_rows = 0;
    if (!lb_net_ok(g.settings)) return;
    g.online.lb_status = "Loading...";
    g.online.lb_get.cancel();
    // The date and id go into the address as they are, so only their exact forms may.
    if (!g.online.lb_get.ready() || !is_iso_date(g.online.lb_view_date) || !is_player_id(g.online.lb_player))
        return on_lb_board(g, HttpReply{});
    g.online.lb_get.send("GET",
                         g.online.api_base + "/api/scores?game=" + GAME_ID + "&board=" +
                             lb_board_id(g.online.lb_view_date) + "&player=" + g.online.lb_player + "&limit=10",
                         "");
}

void on_lb_board(Game& g, const HttpReply& r) {
    json j = r.status == 200 ? json::parse(r.body, nullptr, false) : json();
    std::vector<LbRow> rows;
    int total = 0;
    bool good = j.is_object() && j.contains("top") && j["top"].is_array() && j.contains("total") &&
                read_int(j["total"], total) && j.contains("you") && (j["you"].is_null() || j["you"].is_object());
    bool you_listed = false;
    if (good) {
        for (const json& e : j["top"]) {
            LbRow row;
            if (!(good = read_row(e, row))) break;
            you_listed = you_listed || row.you;
            rows.push_back(row);
        }
    }
    LbRow mine;
    if (good && j["you"].is_object() && !(good = read_row(j["you"], mine))) good = false;
    if (!good) {
        g.online.lb_rows.clear();
        g.online.lb_status = UNREACHABLE;
        return;
    }
    g.online.lb_rows = std::move(rows);
    g.online.lb_top_rows = static_cast<int>(g.online.lb_rows.size());
    g.online.lb_total = total;
    // The player's own row stands under the top list when the list doesn't hold it. Going by the
    // service's mark rather than by rank keeps it there when ties share a rank inside the top ten.
    if (j["you"].is_object() && !you_listed) {
        mine.you = true;
        g.online.lb_rows.push_back(mine);
    }
    g.online.lb_status = g.online.lb_rows.empty() ? "Nobody yet today. Be the first!"
                                                  : std::to_string(g.online.lb_total) + " player" +
                                                        (g.online.lb_total == 1 ? "" : "s") + " today";
}

void on_lb_posted(Game& g, const HttpReply& r) {
    const PostRequest was = g.online.lb_pending;
    g.online.lb_pending = PostRequest::None;
    if (was == PostRequest::Post) lb_post_settled(g, r);
    if (was == PostRequest::Delete) {
        if (r.status == 200) {
            lb_forget_post(g);
            g.settings.online_on = false;
            g.online.lb_player.clear();
            g.online.lb_code.clear();
            g.online.lb_rows.clear();
            g.online.lb_status = "Deleted. The leaderboard is off, and this phone has forgotten its old ID.";
            save_game(g);
        } else {
            g.online.lb_status = "Couldn't delete right now. Try again with internet.";
        }
        return;
    }
    if (g.shell.screen == Screen::Board) lb_fetch(g);
}

void lb_switch(Game& g, bool on) {
    g.settings.online_on = on;
    g.online.lb_del_armed = false;
    // Off means nothing more is sent, a post still owed included.
    if (!on) lb_forget_post(g);
    if (on) {
        if (g.online.lb_player.empty()) lb_new_identity(g);
        if (!g.progress.daily_date.empty() && g.progress.daily_date == g.online.lb_view_date)
            lb_post_daily(g, g.progress.daily_score, g.progress.daily_date);
    }
    save_game(g);
}

void lb_delete(Game& g) {
    if (g.online.lb_player.empty()) {
        g.online.lb_status = "Nothing to delete.";
        return;
    }
    // A post sent again after this would put a deleted score back.
    lb_forget_post(g);
    g.online.lb_pending = PostRequest::Delete;
    g.online.lb_status = "Deleting...";
    g.online.lb_post.cancel();
    if (!g.online.lb_post.ready() || !is_player_id(g.online.lb_player)) return on_lb_posted(g, HttpReply{});
    g.online.lb_post.send("POST", g.online.api_base + "/api/scores/delete",
                          json{{"game", GAME_ID}, {"player", g.online.lb_player}}.dump());
}

void open_board(Game& g, Screen from) {
    g.online.lb_back = from;
    g.online.lb_view_date = today(g);
    if (from == Screen::Results && g.modes.result.daily.present) g.online.lb_view_date = g.modes.result.daily.date;
    g.online.lb_del_armed = false;
    g.online.lb_status.clear();
    show_screen(g.shell, Screen::Board);
    lb_fetch(g);
}
