#include "app/game_adapter.h"

#include <cstdio>

namespace {
// Ids and screen names are plain lower-case words, but quote them properly anyway.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
    return b;
}
}  // namespace

std::string GameAdapter::probe() const {
    std::string j = "{\"screen\":" + quoted(std::string(name_of(g_.screen)));
    j += ",\"toddler\":[" + num(g_.pp.x) + "," + num(g_.pp.y) + "]";
    j += ",\"mum\":[" + num(g_.mum.p.x) + "," + num(g_.mum.p.y) + "]";
    j += ",\"elapsed\":" + num(g_.elapsed);
    j += ",\"mum_state\":" + quoted(std::string(name_of(g_.mum.state)));
    j += ",\"suspicion\":" + num(g_.suspicion);
    j += ",\"strikes\":" + std::to_string(g_.strikes);
    j += ",\"rounds_played\":" + std::to_string(g_.rounds_played);
    j += ",\"total_chaos\":" + std::to_string(g_.total_chaos);
    // The round in play or just finished: its set-up, mode and day, and the total it came to.
    j += ",\"setup\":" + quoted(g_.setup_text());
    j += ",\"mode\":" + quoted(g_.round_mode());
    j += ",\"daily_date\":" + quoted(g_.daily_run_date);
    j += ",\"total\":" + std::to_string(g_.result.total);
    j += ",\"board_status\":" + quoted(g_.lb_status);
    j += ",\"buttons\":[";
    bool first = true;
    for (const ButtonHit& b : g_.btns) {
        if (!first) j += ",";
        first = false;
        j += "{\"id\":" + quoted(b.id) + ",\"r\":[" + num(b.r.x) + "," + num(b.r.y) + "," + num(b.r.w) + "," +
             num(b.r.h) + "]}";
    }
    return j + "]}";
}
