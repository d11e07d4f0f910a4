// The daily leaderboard: the identity, posting, fetching, switching and deleting.
#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "content/aisles.h"
#include "main/game.h"
#include "main/online/wire_forms.h"
#include "platform/device.h"
#include "platform/secure_random.h"

using nlohmann::json;

namespace {
constexpr const char* UNREACHABLE = "Couldn't reach the leaderboard. No internet?";
constexpr const char* RUN_REFUSED = "The board couldn't check your run, so it isn't listed.";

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

bool Game::lb_net_ok() const { return online_on; }

std::string Game::lb_board_id(const std::string& date) { return "daily:" + date; }

void Game::lb_new_identity() {
    lb_player = secure_random_hex(8);
    if (lb_player.empty()) std::fprintf(stderr, "skrumble: no cryptographic random source for the player id\n");
    // A save that lost only its id keeps the name the player chose with REROLL.
    if (lb_code.empty()) lb_code = lb_random_code();
}

void Game::lb_post_daily(int score, const std::string& date) {
    if (!lb_net_ok() || score <= 0) return;
    json body = {{"game", GAME_ID},
                 {"board", lb_board_id(date)},
                 {"player", lb_player},
                 {"name_code", lb_code},
                 {"score", score},
                 {"version", pf.device && !pf.device->version().empty() ? pf.device->version() : "?"},
                 {"meta", std::string(aisle_def(daily_aisle(date)).name)}};
    // The service plays the round back and keeps the score only when it gives that total.
    if (!lb_replay.empty() && lb_replay_date == date) body["replay"] = base64_encode(lb_replay);
    lb_pending = PostRequest::Post;
    lb_post.cancel();
    // The service checks every field too; a malformed id or date never leaves the phone.
    if (!lb_post.ready() || !is_player_id(lb_player) || !is_iso_date(date)) return _on_lb_posted(HttpReply{});
    lb_post.send("POST", api_base + "/api/scores", body.dump());
}

void Game::lb_fetch() {
    lb_rows.clear();
    lb_top_rows = 0;
    if (!lb_net_ok()) return;
    lb_status = "Loading...";
    lb_get.cancel();
    // The date and id go into the address as they are, so only their exact forms may.
    if (!lb_get.ready() || !is_iso_date(lb_view_date) || !is_player_id(lb_player)) return _on_lb_board(HttpReply{});
    lb_get.send("GET",
                 api_base + "/api/scores?game=" + GAME_ID + "&board=" + lb_board_id(lb_view_date) +
                     "&player=" + lb_player + "&limit=10",
                 "");
}

void Game::_on_lb_board(const HttpReply& r) {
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
        lb_rows.clear();
        lb_status = UNREACHABLE;
        return;
    }
    lb_rows = std::move(rows);
    lb_top_rows = static_cast<int>(lb_rows.size());
    lb_total = total;
    // The player's own row stands under the top list when the list doesn't hold it. Going by the
    // service's mark rather than by rank keeps it there when ties share a rank inside the top ten.
    if (j["you"].is_object() && !you_listed) {
        mine.you = true;
        lb_rows.push_back(mine);
    }
    lb_status = lb_rows.empty() ? "Nobody yet today. Be the first!"
                                : std::to_string(lb_total) + " player" + (lb_total == 1 ? "" : "s") + " today";
    if (lb_post_refused) lb_status = RUN_REFUSED;
}

void Game::_on_lb_posted(const HttpReply& r) {
    const PostRequest was = lb_pending;
    lb_pending = PostRequest::None;
    if (was == PostRequest::Post) lb_post_refused = r.status == 422;
    if (was == PostRequest::Delete) {
        if (r.status == 200) {
            online_on = false;
            lb_player.clear();
            lb_code.clear();
            lb_rows.clear();
            lb_status = "Deleted. The leaderboard is off, and this phone has forgotten its old ID.";
            save_game();
        } else {
            lb_status = "Couldn't delete right now. Try again with internet.";
        }
        return;
    }
    if (screen == Screen::Board) lb_fetch();
}

void Game::lb_switch(bool on) {
    online_on = on;
    lb_del_armed = false;
    if (on) {
        if (lb_player.empty()) lb_new_identity();
        if (!daily_date.empty() && daily_date == lb_view_date) lb_post_daily(daily_score, daily_date);
    }
    save_game();
}

void Game::lb_delete() {
    if (lb_player.empty()) {
        lb_status = "Nothing to delete.";
        return;
    }
    lb_pending = PostRequest::Delete;
    lb_status = "Deleting...";
    lb_post.cancel();
    if (!lb_post.ready() || !is_player_id(lb_player)) return _on_lb_posted(HttpReply{});
    lb_post.send("POST", api_base + "/api/scores/delete", json{{"game", GAME_ID}, {"player", lb_player}}.dump());
}

void Game::open_board(Screen from) {
    lb_back = from;
    lb_view_date = today();
    if (from == Screen::Results && result.daily.present) lb_view_date = result.daily.date;
    lb_del_armed = false;
    lb_status.clear();
    screen = Screen::Board;
    lb_fetch();
}
