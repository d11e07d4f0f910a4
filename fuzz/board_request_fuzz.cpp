// Any request at the service's handlers: each gets a reply with a real status and a JSON body, and the
// checks on single fields never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "board_api.h"
#include "board_checks.h"
#include "router.h"
#include "score_store.h"
#include "version_notice.h"

namespace {
// Boards in memory, so every input runs the handlers and nothing touches disk.
class MemoryStore : public ScoreStore {
public:
    // Only a strictly higher score replaces a row, so a tie keeps the name posted first.
    void post(const ScoreEntry& e) override {
        auto& best = rows_[e.board][e.player];
        if (e.score > best.first) best = {e.score, e.name};
    }
    // Rows come in order of player id, not score, and the rank is just the running count. Counting
    // goes on past the limit: three players and a limit of 2 give ranks 1 and 2 and a total of 3.
    BoardView board(const std::string& board, const std::string& player, int limit) override {
        BoardView v;
        for (const auto& [p, row] : rows_[board]) {
            ++v.total;
            if (static_cast<int>(v.top.size()) < limit) v.top.push_back({v.total, row.second, row.first, p == player, p});
        }
        return v;
    }
    // Each board holds at most one row per player, so the sum is the number of boards the player
    // was on.
    long long erase(const std::string& player) override {
        long long n = 0;
        for (auto& [b, rows] : rows_) n += static_cast<long long>(rows.erase(player));
        return n;
    }
    std::string describe() const override { return "memory"; }

private:
    std::map<std::string, std::map<std::string, std::pair<long long, std::string>>> rows_;
};

// Splits the input at 0x00 bytes into method, target, content type and body.
std::string take(std::string& rest) {
    auto cut = rest.find('\0');
    std::string part = rest.substr(0, cut);
    // Without a zero byte the whole rest is the part and later fields come out empty. "GET", a
    // zero byte and "/api/version" leave content type and body empty.
    rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
    return part;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The statics outlive one input, so rows posted by earlier inputs are still there for later
    // ones. The api keeps references to store and notice, so both are built before it.
    static MemoryStore store;
    static VersionNotice notice("/nonexistent/skrumble-version.json", "");
    // Allowances of 2^30 a minute keep the limiters from answering 429 in place of the handlers.
    static BoardApi api(store, notice, 1 << 30, 1 << 30);
    static Router router = [] {
        Router r;
        r.add("/api/", [](const BoardRequest& q, const std::string& path, Router::Done done) {
            done(api.handle(q, path));
        });
        return r;
    }();
    std::string rest(reinterpret_cast<const char*>(data), size);
    BoardRequest req;
    req.method = take(rest);
    req.target = take(rest);
    req.content_type = take(rest);
    req.body = rest;
    req.client = "127.0.0.1";

    nlohmann::json flat;
    parse_flat_object(req.body, flat);
    check_game(req.target);
    check_player(req.target);
    check_name_code(req.target);
    check_board(req.target, 20817, true);
    check_board(req.target, 20817, false);
    // The opening check gets only a board that passed the field check, at the first second of that
    // same day.
    if (check_board(req.target, 20817, true).empty()) check_board_open(req.target, 20817 * DAY_S);
    if (nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false); !j.is_discarded()) check_score(j);

    BoardReply reply;
    // Zero is no real status, so a request left without a reply by the time handle returns aborts
    // below.
    reply.status = 0;
    router.handle(req, [&](BoardReply r) { reply = std::move(r); });
    if (reply.status < 200 || reply.status > 599) std::abort();
    if (reply.content_type == "application/json" && !nlohmann::json::accept(reply.body)) std::abort();
    return 0;
}
