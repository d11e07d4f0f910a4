#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/tally.h"
#include "content/aisles.h"
#include "content/badges.h"
#include "content/receipt.h"
#include "content/round_stats.h"
#include "content/twists.h"
#include "sim/round/outcome.h"


// One finished leg of a shopping trip.
struct TripLeg {
    std::string name;     // the aisle's display name
    int total = 0;
    Outcome outcome = Outcome::None;  // checkout or busted
    bool finale = false;
};

// One of Mum's upgrades between legs; empty id when none has been gained yet.
struct MumUpgrade {
    std::string id;
    std::string name;
    std::string desc;
    std::string line;
};

// A shopping trip under way; empty when legs is empty.
struct TripRun {
    std::vector<Aisle> legs;
    int leg = 0;
    int total = 0;
    int best_combo = 0;  // highest combo of any leg
    double damages = 0.0;
    Tally crimes;  // witnessed crimes of all legs
    std::vector<TripLeg> done;
    bool won = false;
    int stickers = 0;
    MumUpgrade up;
    std::string worst;
    int worst_n = 0;
    std::string line;
    bool empty() const { return legs.empty(); }
};

// A pass-and-play party; empty when players is 0.
struct PartyState {
    int players = 0;
    int turn = 0;
    std::vector<int> scores;
    Aisle aisle = Aisle::Zindle;
    std::optional<Twist> twist;
    unsigned long long seed = 0;
    bool empty() const { return players == 0; }
};

// One row of a fetched daily board.
struct LbRow {
    int rank = 0;
    std::string name;
    int score = 0;
    bool you = false;
};

// The update notice; empty when there is none.
struct UpdateNotice {
    std::string version;
    std::string title;
    std::string url;
    bool empty() const { return version.empty(); }
};

// How a daily round went; present is false outside daily rounds.
struct DailySummary {
    bool present = false;
    bool scored = false;
    int score = 0;
    std::string date;
    int streak = 0;
    int bonus = 0;
    bool jackpot = false;
    std::string gift;
    int to_jackpot = 0;
};

// One goal of a finished round as the results screen lists it.
struct GoalSummary {
    std::string name;
    std::string desc;
    bool done = false;
    int n = 0;
    int need = 0;
};

// Who just played in a party round; present is false outside parties.
struct PartyTurn {
    bool present = false;
    int player = 0;
    int players = 0;
};

// What a finished round earned, shown on the results screen. Kept in memory only.
struct RoundResult {
    Outcome outcome = Outcome::None;
    int bonus = 0;
    int total = 0;
    int stickers = 0;
    bool best = false;
    int prev_best = 0;
    RoundStats stats;
    Wrecked wrecked;
    std::string rank;
    int stars = 0;
    std::vector<GoalSummary> goals;
    int ever = 0;
    std::string next_rank;
    int to_next = 0;
    std::string line;
    // A busted round: what gave the toddler away, in one line.
    std::string gave_away;
    // The results suggest Assist after a run of busted rounds.
    bool assist_offer = false;
    std::string unlocked;
    std::string aisle;
    std::string twist;
    DailySummary daily;
    PartyTurn party;
    std::vector<Badge> badges;
    // Set only once a shopping trip has ended.
    bool has_trip = false;
    TripRun trip;
};

// The cheapest thing left in the sticker shop; empty id when everything is owned.
struct ShopOffer {
    std::string id;
    std::string name;
    std::string desc;
    int price = 0;
};
