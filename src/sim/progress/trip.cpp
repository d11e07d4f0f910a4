// The shopping trip: three legs back to back, Mum levelling up between them, one summary at the end.
#include <algorithm>
#include <climits>

#include "content/trip_rules.h"
#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "sim/shell/shell.h"

namespace {
bool has(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// Trips open at the frozen aisle's own star count, so changing that row moves both.
bool trip_open(const ProgressState& progress) { return progress.stars_ever >= aisle_row("frozen").stars; }

void clear_trip(Game& g) {
    g.modes.run = TripRun{};
    g.mum_watch.mum_ups.clear();
}

void start_trip(Game& g) {
    std::vector<Aisle> middle;
    for (const Aisle a : {Aisle::Frozen, Aisle::Produce})
        if (aisle_open(g.progress, aisle_row(a))) middle.push_back(a);
    // With neither aisle open the middle leg is Frozen anyway, and the generator is not asked to
    // pick from an empty list.
    const Aisle mid = middle.empty() ? Aisle::Frozen : g.rng.pick(middle);
    // This replaces the whole run, so it must come before the legs are filled in.
    clear_trip(g);
    g.modes.run.legs = {Aisle::Zindle, mid, Aisle::Checkout};
    g.mum_watch.strikes = 0;
    start_round(g);
}

void trip_leg_done(Game& g) {
    // The leg is booked before its outcome is looked at, so a busted last leg still counts in the
    // totals.
    g.modes.run.done.push_back({std::string(g.round.AI->name), g.modes.result.total, g.round.outcome, g.modes.finale});
    g.modes.run.total += g.modes.result.total;
    g.modes.run.stickers += g.modes.result.stickers;
    g.modes.run.damages += g.mess.damages;
    for (const auto& [crime, n] : g.mum_watch.crimes) g.modes.run.crimes[crime] += n;

    if (g.round.outcome == Outcome::Busted) return end_trip(g, false);
    // Legs count from 0, so TRIP_LEGS - 1 is the last. A finale ends the trip as won on whichever
    // leg it happens.
    if (g.modes.finale || g.modes.run.leg >= TRIP_LEGS - 1) return end_trip(g, true);

    std::vector<const MumUpgradeDef*> left;
    // Only upgrades Mum lacks go into the draw, so none comes twice in a trip.
    for (const MumUpgradeDef& u : MUM_UPGRADES)
        if (!has(g.mum_watch.mum_ups, u.id)) left.push_back(&u);
    if (!left.empty()) {
        const MumUpgradeDef& u = *left[g.rng.pick_index(left.size())];
        g.mum_watch.mum_ups.emplace_back(u.id);
        g.modes.run.up = {std::string(u.id), std::string(u.name), std::string(u.desc), std::string(u.line)};
    }
    // The next round is not started here; this only moves the leg on and shows the card between
    // legs.
    g.modes.run.leg += 1;
    show_screen(g.shell, Screen::TripNext);
}

void end_trip(Game& g, bool won) {
    g.modes.run.won = won;
    if (won) {
        // The sum is made in long long and capped, so a purse near INT_MAX stops there instead of
        // overflowing.
        g.progress.stickers =
            static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(g.progress.stickers) + TRIP_BONUS));
        g.modes.run.stickers += TRIP_BONUS;
        g.progress.trips_done += 1;
        award(g, Badge::Trip);
    }
    // A lost trip can set the best total too.
    g.progress.trip_best = std::max(g.progress.trip_best, g.modes.run.total);

    // Ties keep the crime reported first.
    g.modes.run.worst.clear();
    // Starting from 0 means a trip without crimes keeps an empty worst.
    g.modes.run.worst_n = 0;
    for (const auto& [crime, n] : g.modes.run.crimes)
        if (n > g.modes.run.worst_n) {
            g.modes.run.worst = crime;
            g.modes.run.worst_n = n;
        }

    const auto& lines = won ? TRIP_WIN : TRIP_LOSE;
    g.modes.run.line = std::string(lines[g.rng.pick_index(lines.size())]);
    g.modes.result.has_trip = true;
    // The result takes the run last, once the bonus, worst crime and closing line are in it.
    g.modes.result.trip = g.modes.run;
    save_game(g);
    show_screen(g.shell, Screen::TripEnd);
}
