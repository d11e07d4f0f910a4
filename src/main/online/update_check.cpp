// The update check at start-up and the notice it may put on the title.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/board_ids.h"
#include "main/game.h"
#include "platform/device.h"

using nlohmann::json;

namespace {
// A version part's digits read as a number, other characters skipped.
long long part_value(const std::string& p) {
    // Capped after each digit so a long run of digits can't overflow; two parts that both reach
    // the cap compare as equal.
    long long v = 0;
    for (char c : p)
        if (c >= '0' && c <= '9') v = std::min(v * 10 + (c - '0'), 1000000000000LL);
    return v;
}

// Empty pieces are kept, so "1..2" gives three parts, but an empty string gives none.
std::vector<std::string> split_dots(const std::string& s) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;
    size_t from = 0;
    for (size_t dot; (dot = s.find('.', from)) != std::string::npos; from = dot + 1) parts.push_back(s.substr(from, dot - from));
    parts.push_back(s.substr(from));
    return parts;
}
}  // namespace

// Compares part by part as numbers, the first difference deciding: 1.10 is newer than 1.9 because
// 10 > 9. Missing parts count as 0, so 1.2 and 1.2.0 are equal and neither is newer.
bool Game::version_newer(const std::string& a, const std::string& b) {
    auto pa = split_dots(a), pb = split_dots(b);
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        long long x = i < pa.size() ? part_value(pa[i]) : 0;
        long long y = i < pb.size() ? part_value(pb[i]) : 0;
        if (x != y) return x > y;
    }
    return false;
}

void Game::open_channels() {
    if (!pf.net) return;
    // The callbacks hold this, so the Game must stay at the same address for as long as its
    // channels can call back.
    lb_get = NetChannel(pf.net, 10000, [this](const HttpReply& r) { _on_lb_board(r); });
    lb_post = NetChannel(pf.net, 10000, [this](const HttpReply& r) { _on_lb_posted(r); });
    lb_ghost_get = NetChannel(pf.net, 10000, [this](const HttpReply& r) { _on_lb_ghost(r); });
    upd_req = NetChannel(pf.net, 10000, [this](const HttpReply& r) { _on_update_info(r); });
    // Comes after the channels are opened, so a device with this feature skips only the update
    // request and keeps the leaderboard.
    if (pf.device && pf.device->has_feature("play")) return;
    upd_req.send("GET", api_base + "/api/version?game=" + GAME_ID, "");
}

void Game::_on_update_info(const HttpReply& r) {
    if (r.status != 200) return;
    json j = json::parse(r.body, nullptr, false);
    if (!j.is_object()) return;
    // A missing field or one of another type reads as empty; an empty url then fails the prefix
    // test below.
    auto str = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string url = str("url"), version = str("version");
    // Only an address under our own service is ever offered.
    if (url.rfind(api_base + "/", 0) != 0) return;
    // An unknown version counts as 0, so an offered version with a nonzero part is newer.
    std::string mine = pf.device && !pf.device->version().empty() ? pf.device->version() : "0";
    if (!version_newer(version, mine)) return;
    upd = {version, str("title"), url};
}
