// Pass-and-play: every player gets one go in the same store, then the ranking.
#include <algorithm>
#include <numeric>

#include "content/twists.h"
#include "main/game.h"

void Game::start_party(int n) {
    std::vector<Aisle> open;
    for (const AisleDef& a : aisles())
        if (aisle_open(a)) open.push_back(aisle_named(a.id));
    daily = false;
    clear_trip();
    party = PartyState{};
    party.players = std::clamp(n, 2, 4);
    // Drawn in this order: seed, aisle, twist.
    party.seed = static_cast<unsigned long long>(rng.integer() % 2147483647);
    party.aisle = open.empty() ? Aisle::Zindle : rng.pick(open);
    party.twist = static_cast<Twist>(rng.pick_index(TWISTS.size()));
    screen = Screen::PartyNext;
}

std::vector<int> Game::party_ranking() const {
    std::vector<int> order(party.scores.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal scores keep turn order: the earlier player is listed first.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return party.scores[static_cast<std::size_t>(a)] > party.scores[static_cast<std::size_t>(b)];
    });
    return order;
}

bool Game::party_tied() const {
    if (party.scores.size() < 2) return false;
    const std::vector<int> r = party_ranking();
    return party.scores[static_cast<std::size_t>(r[0])] == party.scores[static_cast<std::size_t>(r[1])];
}

bool Game::party_done() const {
    return !party.empty() && static_cast<int>(party.scores.size()) >= party.players;
}

void Game::leave_party() {
    party = PartyState{};
}
