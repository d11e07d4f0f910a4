/*
 * Applies the mode being played to a round about to start. The daily or the party picks aisle,
 * seed and twist, and a trip under way then replaces the aisle with its current leg's.
 */
#include "sim/progress/modes.h"

#include <algorithm>
#include <string>

#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/round/round.h"

void set_up_round_mode(Game& g) {
    ModeState& m = g.modes;
    m.twist.reset();
    m.daily_run_date.clear();
    m.daily_scored = false;
    if (m.daily) {
        const std::string d = today(g);
        m.daily_run_date = d;
        // An empty daily_date sorts before any date, so a first daily is scored; a second on the
        // same date is not.
        m.daily_scored = g.progress.daily_date < d;
        choose_aisle(g.round, daily_aisle(d));
        g.rng.reseed(daily_seed(d));
        m.twist = daily_twist(d);
    } else if (!m.party.empty()) {
        choose_aisle(g.round, m.party.aisle);
        g.rng.reseed(m.party.seed);
        m.twist = m.party.twist;
    }
    if (!m.run.empty()) {
        // The clamp keeps the index in range: leg 3 of three legs reads index 2.
        choose_aisle(g.round, m.run.legs[static_cast<std::size_t>(
                                  std::clamp(m.run.leg, 0, static_cast<int>(m.run.legs.size()) - 1))]);
        m.finale = m.run.leg == 2;
    } else {
        m.finale = false;
    }
}

void note_trip_combo(ModeState& m, int combo) {
    if (!m.run.empty()) m.run.best_combo = std::max(m.run.best_combo, combo);
}

void keep_setup_hash(ModeState& m, uint64_t hash) { m.setup_hash = hash; }
