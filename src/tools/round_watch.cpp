#include "tools/round_watch.h"

#include <cmath>
#include <iostream>

#include "tools/autopilot.h"
#include "app/options.h"
#include "app/reports.h"
#include "sim/game.h"
#include "sim/progress/party.h"

namespace {
// Without the autopilot a headless run shows the title for this long and exits.
constexpr double IDLE_SECONDS = 10.0;
// A round never lasts longer than this in game time; past it the run is stuck.
constexpr double ROUND_LIMIT_SECONDS = 400.0;
}  // namespace

bool RoundWatch::after_frame(const FrameTimes& f) {
    const float dt = f.dt;
    bool playing = g_.shell.screen == Screen::Play || g_.shell.screen == Screen::Paused;
    if (playing && !in_round_) {
        in_round_ = true;
        last_trace_ = -1;
        round_time_ = 0.0;
        idle_time_ = 0.0;
    }
    if (in_round_) {
        round_time_ += dt;
        int sec = static_cast<int>(std::floor(g_.round.elapsed));
        if (o_.trace && g_.shell.screen == Screen::Play && sec > last_trace_) {
            last_trace_ = sec;
            std::cout << trace_report(g_) << '\n';
        }
        if (!playing) {
            in_round_ = false;
            ++finished_;
            std::cout << round_report(g_) << std::endl;
            // A trip's last leg goes straight to its summary.
            if (g_.shell.screen == Screen::TripEnd && g_.modes.result.has_trip)
                std::cout << trip_report(g_) << std::endl;
            if (bot_.rounds_left > 0) --bot_.rounds_left;
            // A party's last go carries on through "WHO WON?" before the run ends.
            if (o_.autopilot && finished_ >= o_.rounds && !party_done(g_.modes)) return false;
        } else if (round_time_ > ROUND_LIMIT_SECONDS) {
            std::cerr << "skrumble: a round did not finish within " << ROUND_LIMIT_SECONDS << " s\n";
            status_ = 1;
            return false;
        }
    } else {
        if (g_.shell.screen == Screen::PartyEnd && !party_told_) {
            party_told_ = true;
            std::cout << party_report(g_) << std::endl;
            if (o_.autopilot && finished_ >= o_.rounds) return false;
        }
        if (g_.shell.screen != Screen::PartyEnd) party_told_ = false;
        idle_time_ += dt;
        if (!o_.autopilot && !o_.flash_tour && idle_time_ >= IDLE_SECONDS) return false;
        if (o_.autopilot && idle_time_ >= ROUND_LIMIT_SECONDS) {
            std::cerr << "skrumble: the autopilot could not start a round from " << g_.shell.screen << "\n";
            status_ = 1;
            return false;
        }
    }
    if (o_.autopilot) bot_.step(dt);
    if (!bot_.missed_button.empty()) {
        status_ = 1;
        return false;
    }
    for (const auto& [id, price] : bot_.bought) std::cout << shop_report(id, price) << std::endl;
    bot_.bought.clear();
    return true;
}
