// Pass-and-play: every player gets one go in the same store, then the ranking.
#include <algorithm>
#include <numeric>

#include "content/twists.h"
#include "sim/game.h"
#include "sim/progress/party.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "sim/shell/shell.h"

void start_party(Game& g, int n) {
    std::vector<Aisle> open;
    for (const AisleDef& a : aisles())
        if (aisle_open(g.progress, a)) open.push_back(aisle_named(a.id));
    // set_up_round_mode tests daily before the party and lets a trip override the aisle, so both
    // must be off for the party's choices to hold.
    g.modes.daily = false;
    clear_trip(g);
    g.modes.party = PartyState{};
    // A request for 1 player becomes 2, and 9 becomes 4.
    g.modes.party.players = std::clamp(n, 2, 4);
    // Drawn in this order: seed, aisle, twist.
    g.modes.party.seed = static_cast<unsigned long long>(g.rng.integer() % 2147483647);
    g.modes.party.aisle = open.empty() ? Aisle::Zindle : g.rng.pick(open);
    g.modes.party.twist = static_cast<Twist>(g.rng.pick_index(TWISTS.size()));
    show_screen(g.shell, Screen::PartyNext);
}

std::vector<int> party_ranking(const Game& g) {
    std::vector<int> order(g.modes.party.scores.size());
    // Indices are sorted instead of the scores, so each place still names its player: scores 40,
    // 90, 40 rank as 1, 0, 2.
    std::iota(order.begin(), order.end(), 0);
    // Equal scores keep turn order: the earlier player is listed first.
    std::stable_sort(order.begin(), order.end(), [&g](int a, int b) {
        return g.modes.party.scores[static_cast<std::size_t>(a)] > g.modes.party.scores[static_cast<std::size_t>(b)];
    });
    return order;
}

bool party_tied(const Game& g) {
    // With fewer than two scores there is no r[1] to read.
    if (g.modes.party.scores.size() < 2) return false;
    const std::vector<int> r = party_ranking(g);
    return g.modes.party.scores[static_cast<std::size_t>(r[0])] == g.modes.party.scores[static_cast<std::size_t>(r[1])];
}

bool party_done(const ModeState& modes) {
    // finish_round adds one score per go, so the number of scores is the number of goes played.
    // Without the empty test, no party at all would count as done, since 0 >= 0.
    return !modes.party.empty() && static_cast<int>(modes.party.scores.size()) >= modes.party.players;
}

void leave_party(Game& g) { g.modes.party = PartyState{}; }
