// The shopping trip: three legs back to back, Mum levelling up between them, one summary at the end.
#include <algorithm>
#include <climits>

#include "content/trip_rules.h"
#include "main/game.h"

namespace {
bool has(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool Game::trip_open() const { return stars_ever >= aisle_def("frozen").stars; }

void Game::clear_trip() {
    run = TripRun{};
    mum_ups.clear();
}

void Game::start_trip() {
    std::vector<Aisle> middle;
    // The middle leg is picked from whichever of these two is open; with neither, it falls back to
    // Frozen and draws nothing from rng.
    for (const Aisle a : {Aisle::Frozen, Aisle::Produce})
        if (aisle_open(aisle_def(a))) middle.push_back(a);
    const Aisle mid = middle.empty() ? Aisle::Frozen : rng.pick(middle);
    // Must come before the legs are set, since it replaces run.
    clear_trip();
    run.legs = {Aisle::Zindle, mid, Aisle::Checkout};
    strikes = 0;
    start_round();
}

// Reads result, so finish_round fills that in before calling here.
void Game::trip_leg_done() {
    run.done.push_back({std::string(AI->name), result.total, outcome, finale});
    run.total += result.total;
    run.stickers += result.stickers;
    run.damages += damages;
    for (const auto& [crime, n] : crimes) run.crimes[crime] += n;

    // A bust is tested first, so being caught loses the trip even on the last leg or in the
    // finale.
    if (outcome == Outcome::Busted) return end_trip(false);
    if (finale || run.leg >= TRIP_LEGS - 1) return end_trip(true);

    std::vector<const MumUpgradeDef*> left;
    // Upgrades already in mum_ups are skipped, so none repeats within a trip.
    for (const MumUpgradeDef& u : MUM_UPGRADES)
        if (!has(mum_ups, u.id)) left.push_back(&u);
    if (!left.empty()) {
        const MumUpgradeDef& u = *left[rng.pick_index(left.size())];
        mum_ups.emplace_back(u.id);
        run.up = {std::string(u.id), std::string(u.name), std::string(u.desc), std::string(u.line)};
    }
    run.leg += 1;
    screen = Screen::TripNext;
}

void Game::end_trip(bool won) {
    run.won = won;
    if (won) {
        // Added as long long and then capped, as a plain int sum could overflow near INT_MAX.
        stickers = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(stickers) + TRIP_BONUS));
        run.stickers += TRIP_BONUS;
        trips_done += 1;
        award("trip");
    }
    // Lost trips count towards the best too.
    trip_best = std::max(trip_best, run.total);

    // Ties keep the crime reported first.
    run.worst.clear();
    run.worst_n = 0;
    for (const auto& [crime, n] : run.crimes)
        if (n > run.worst_n) {
            run.worst = crime;
            run.worst_n = n;
        }

    const auto& lines = won ? TRIP_WIN : TRIP_LOSE;
    run.line = std::string(lines[rng.pick_index(lines.size())]);
    result.has_trip = true;
    // This is a copy, so the bonus, worst crime and closing line must be in run by now.
    result.trip = run;
    save_game();
    screen = Screen::TripEnd;
}
