#include "app/game_adapter.h"
#include "sim/progress/daily.h"
#include "sim/round/round.h"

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
    std::string j = "{\"screen\":" + quoted(std::string(name_of(g_.shell.screen)));
    j += ",\"toddler\":[" + num(g_.toddler.pp.x) + "," + num(g_.toddler.pp.y) + "]";
    j += ",\"mum\":[" + num(g_.mum.p.x) + "," + num(g_.mum.p.y) + "]";
    j += ",\"elapsed\":" + num(g_.round.elapsed);
    j += ",\"mum_state\":" + quoted(std::string(name_of(g_.mum.state)));
    j += ",\"suspicion\":" + num(g_.mum_watch.suspicion);
    j += ",\"strikes\":" + std::to_string(g_.mum_watch.strikes);
    j += ",\"rounds_played\":" + std::to_string(g_.progress.rounds_played);
    j += ",\"total_chaos\":" + std::to_string(g_.progress.total_chaos);
    // The round in play or just finished: its set-up, mode and day, and the total it came to.
    j += ",\"setup\":" + quoted(setup_text(g_.modes));
    j += ",\"mode\":" + quoted(round_mode(g_));
    j += ",\"daily_date\":" + quoted(g_.modes.daily_run_date);
    j += ",\"total\":" + std::to_string(g_.modes.result.total);
    j += ",\"board_status\":" + quoted(g_.online.lb_status);
    // The hands the game last saw: touch, keys or pad.
    j += ",\"hands\":" + quoted(g_.input.hands == Hands::Pad ? "pad" : g_.input.hands == Hands::Keys ? "keys" : "touch");
    j += ",\"buttons\":[";
    bool first = true;
    for (const ButtonHit& b : g_.input.btns) {
        if (!first) j += ",";
        first = false;
        j += "{\"id\":" + quoted(b.id) + ",\"r\":[" + num(b.r.x) + "," + num(b.r.y) + "," + num(b.r.w) + "," +
             num(b.r.h) + "]}";
    }
    return j + "]}";
}
