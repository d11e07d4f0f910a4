#include "board_api.h"

#include <cctype>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "board_checks.h"
#include "content/lb_words.h"
#include "redact.h"

using nlohmann::json;

namespace {

constexpr int DEFAULT_LIMIT = 10;
constexpr int MAX_LIMIT = 100;

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The query of a target as key -> value, percent escapes decoded. A repeated key
// or a broken escape is an error, so no two readings of one request can differ.
std::string parse_query(const std::string& target, std::map<std::string, std::string>& out) {
    size_t q = target.find('?');
    if (q == std::string::npos) return "";
    std::string_view rest(target);
    rest.remove_prefix(q + 1);
    while (!rest.empty()) {
        size_t amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        std::string parts[2];
        std::string_view raw[2] = {pair.substr(0, eq), eq == std::string_view::npos ? "" : pair.substr(eq + 1)};
        for (int k = 0; k < 2; ++k) {
            for (size_t i = 0; i < raw[k].size(); ++i) {
                char c = raw[k][i];
                if (c == '%') {
                    int hi = i + 2 < raw[k].size() ? hex_value(raw[k][i + 1]) : -1;
                    int lo = hi >= 0 ? hex_value(raw[k][i + 2]) : -1;
                    if (lo < 0) return "broken escape in the query";
                    parts[k] += static_cast<char>(hi * 16 + lo);
                    i += 2;
                } else {
                    parts[k] += c;
                }
            }
        }
        if (!out.emplace(parts[0], parts[1]).second) return parts[0] + " is given twice";
    }
    return "";
}

bool is_json_type(std::string_view ct) {
    std::string media;
    for (char c : ct.substr(0, ct.find(';')))
        if (c != ' ' && c != '\t') media += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return media == "application/json";
}

BoardReply ok_reply(const json& j) {
    BoardReply r;
    r.body = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return r;
}

BoardReply too_many(int seconds) {
    BoardReply r = error_reply(429, "too many requests, try again later");
    r.headers.emplace_back("Retry-After", std::to_string(seconds));
    return r;
}

json row_json(const BoardRow& r) {
    json j = {{"rank", r.rank}, {"name", r.name}, {"score", r.score}};
    if (r.you) j["you"] = true;
    return j;
}

// The string field, or "" when it is absent or not a string.
std::string text_field(const json& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

BoardApi::BoardApi(ScoreStore& store, VersionNotice& notice, int reads_per_minute, int writes_per_minute,
                   ReplayCheck* check)
    : store_(store),
      notice_(notice),
      reads_(reads_per_minute),
      writes_by_addr_(writes_per_minute),
      writes_by_player_(writes_per_minute),
      check_(check) {}

BoardReply BoardApi::handle(const BoardRequest& req, const std::string& path) {
    auto only = [&](const char* method, BoardReply (BoardApi::*fn)(const BoardRequest&)) {
        if (req.method == method) return (this->*fn)(req);
        BoardReply r = error_reply(405, std::string("use ") + method);
        r.headers.emplace_back("Allow", method);
        return r;
    };
    if (path == "/api/version") return only("GET", &BoardApi::version);
    if (path == "/api/scores/delete") return only("POST", &BoardApi::delete_scores);
    if (path == "/api/replays") return only("GET", &BoardApi::read_replay);
    if (path == "/api/scores") {
        if (req.method == "POST") return post_score(req);
        return only("GET", &BoardApi::read_board);
    }
    return error_reply(404, "no such path");
}

BoardReply BoardApi::stored(const char* what, const std::string& player, const std::function<BoardReply()>& fn) {
    try {
        return fn();
    } catch (const StoreError& e) {
        std::cerr << "skrumble-board: " << what << " for player " << redact_player(player) << " failed: " << e.what()
                  << "\n";
        return error_reply(503, "the leaderboard is resting, try again later");
    }
}

BoardReply BoardApi::version(const BoardRequest& req) {
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(req.target, q); !e.empty()) return error_reply(400, e);
    if (std::string e = check_game(q["game"]); !e.empty()) return error_reply(400, e);
    auto body = notice_.reply();
    if (!body) return error_reply(404, "no update notice");
    BoardReply r;
    r.body = *body;
    return r;
}

BoardReply BoardApi::read_board(const BoardRequest& req) {
    if (int wait = reads_.check(req.client)) return too_many(wait);
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(req.target, q); !e.empty()) return error_reply(400, e);
    if (std::string e = check_game(q["game"]); !e.empty()) return error_reply(400, e);
    const std::string board = q["board"];
    if (std::string e = check_board(board, utc_today(), false); !e.empty()) return error_reply(400, e);
    const std::string player = q["player"];
    if (!player.empty())
        if (std::string e = check_player(player); !e.empty()) return error_reply(400, e);
    int limit = DEFAULT_LIMIT;
    if (q.count("limit")) {
        const std::string& l = q["limit"];
        bool digits = !l.empty() && l.size() <= 3 && l.find_first_not_of("0123456789") == std::string::npos;
        limit = digits ? std::stoi(l) : 0;
        if (limit < 1 || limit > MAX_LIMIT) return error_reply(400, "limit must be from 1 to 100");
    }
    return stored("board read", player, [&] {
        BoardView v = store_.board(board, player, limit);
        json top = json::array();
        for (const BoardRow& r : v.top) top.push_back(row_json(r));
        return ok_reply({{"top", top}, {"total", v.total}, {"you", v.you ? row_json(*v.you) : json(nullptr)}});
    });
}

BoardReply BoardApi::post_score(const BoardRequest& req) {
    if (!is_json_type(req.content_type)) return error_reply(415, "send application/json");
    if (int wait = writes_by_addr_.check(req.client)) return too_many(wait);
    json body;
    if (std::string e = parse_flat_object(req.body, body, "replay", ReplayCheck::MAX_REPLAY_TEXT); !e.empty())
        return error_reply(400, e);
    for (const char* key : {"game", "board", "player", "name_code"})
        if (!body.contains(key) || !body[key].is_string()) return error_reply(400, std::string(key) + " is missing");
    for (const char* key : {"version", "meta", "replay"})
        if (body.contains(key) && !body[key].is_string()) return error_reply(400, std::string(key) + " must be text");
    if (!body.contains("score")) return error_reply(400, "score is missing");
    ScoreEntry e{text_field(body, "board"), text_field(body, "player"), "", 0};
    for (const std::string& problem :
         {check_game(text_field(body, "game")), check_board(e.board, utc_today(), true), check_player(e.player),
          check_name_code(text_field(body, "name_code")), check_score(body["score"])})
        if (!problem.empty()) return error_reply(400, problem);
    if (int wait = writes_by_player_.check(e.player)) return too_many(wait);
    e.score = body["score"].get<long long>();
    e.name = lb_name(text_field(body, "name_code"));
    std::string replay;
    if (body.contains("replay") && !base64_decode(text_field(body, "replay"), replay))
        return error_reply(400, "replay must be base64");
    if (check_) {
        // Only a score its replay reproduces goes on the board.
        if (replay.empty()) return error_reply(422, "a score needs the replay of its round");
        ReplayCheck::Verdict v = check_->check(replay, e.board.substr(e.board.find(':') + 1), e.score);
        if (v.status != 200) return error_reply(v.status, v.error);
    }
    return stored("post", e.player, [&] {
        store_.post(e);
        if (!replay.empty()) store_.keep_replay(e, replay);
        return ok_reply({{"ok", true}});
    });
}

// The kept replay of a player's best on a board, base64 in {"replay": ...}.
BoardReply BoardApi::read_replay(const BoardRequest& req) {
    if (int wait = reads_.check(req.client)) return too_many(wait);
    std::map<std::string, std::string> q;
    if (std::string e = parse_query(req.target, q); !e.empty()) return error_reply(400, e);
    if (std::string e = check_game(q["game"]); !e.empty()) return error_reply(400, e);
    const std::string board = q["board"];
    if (std::string e = check_board(board, utc_today(), false); !e.empty()) return error_reply(400, e);
    const std::string player = q["player"];
    if (std::string e = check_player(player); !e.empty()) return error_reply(400, e);
    return stored("replay read", player, [&] {
        const std::string bytes = store_.replay(board, player);
        if (bytes.empty()) return error_reply(404, "no replay of that score is kept");
        return ok_reply({{"replay", base64_encode(bytes)}});
    });
}

BoardReply BoardApi::delete_scores(const BoardRequest& req) {
    if (!is_json_type(req.content_type)) return error_reply(415, "send application/json");
    if (int wait = writes_by_addr_.check(req.client)) return too_many(wait);
    json body;
    if (std::string e = parse_flat_object(req.body, body); !e.empty()) return error_reply(400, e);
    const std::string player = text_field(body, "player");
    for (const std::string& problem : {check_game(text_field(body, "game")), check_player(player)})
        if (!problem.empty()) return error_reply(400, problem);
    if (int wait = writes_by_player_.check(player)) return too_many(wait);
    return stored("delete", player, [&] { return ok_reply({{"ok", true}, {"boards", store_.erase(player)}}); });
}
