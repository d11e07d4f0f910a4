// The update check at start-up and the notice it may put on the title.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/board_ids.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "ports/device.h"

using nlohmann::json;

namespace {
// A version part's digits read as a number, other characters skipped.
long long part_value(const std::string& p) {
    long long v = 0;
    for (char c : p)
        if (c >= '0' && c <= '9') v = std::min(v * 10 + (c - '0'), 1000000000000LL);
    return v;
}

std::vector<std::string> split_dots(const std::string& s) {
    std::vector<std::string> parts;
    if (s.empty()) return parts;
    size_t from = 0;
    for (size_t dot; (dot = s.find('.', from)) != std::string::npos; from = dot + 1) parts.push_back(s.substr(from, dot - from));
    parts.push_back(s.substr(from));
    return parts;
}
}  // namespace

bool version_newer(const std::string& a, const std::string& b) {
    auto pa = split_dots(a), pb = split_dots(b);
    for (size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
        long long x = i < pa.size() ? part_value(pa[i]) : 0;
        long long y = i < pb.size() ? part_value(pb[i]) : 0;
        if (x != y) return x > y;
    }
    return false;
}

void open_channels(Game& g) {
    if (!g.pf.net) return;
    g.online.lb_get = NetChannel(g.pf.net, 10000, [&g](const HttpReply& r) { on_lb_board(g, r); });
    g.online.lb_post = NetChannel(g.pf.net, 10000, [&g](const HttpReply& r) { on_lb_posted(g, r); });
    // A kept run: up to 256 KB of replay (a browser's, stored as it is) in base64, and its row.
    g.online.lb_ghost_get =
        NetChannel(g.pf.net, 10000, [&g](const HttpReply& r) { on_lb_ghost(g, r); }, 400 * 1024);
    g.online.upd_req = NetChannel(g.pf.net, 10000, [&g](const HttpReply& r) { on_update_info(g, r); });
    if (g.pf.device && g.pf.device->has_feature("play")) return;
    g.online.upd_req.send("GET", g.online.api_base + "/api/version?game=" + GAME_ID, "");
}

void on_update_info(Game& g, const HttpReply& r) {
    if (r.status != 200) return;
    json j = json::parse(r.body, nullptr, false);
    if (!j.is_object()) return;
    auto str = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::string url = str("url"), version = str("version");
    // Only an address under our own service is ever offered.
    if (url.rfind(g.online.api_base + "/", 0) != 0) return;
    std::string mine = g.pf.device && !g.pf.device->version().empty() ? g.pf.device->version() : "0";
    if (!version_newer(version, mine)) return;
    g.online.upd = {version, str("title"), url};
}
