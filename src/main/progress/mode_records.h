#pragma once
#include <string>
#include <vector>

// What a finished round earned, shown on the results screen.
struct RoundResult {
    std::string outcome;
    int total = 0;
    int stickers = 0;
};

// A shopping trip under way; empty when legs is empty.
struct TripRun {
    std::vector<std::string> legs;
    int leg = 0;
    int best_combo = 0;  // highest combo of any leg
    bool empty() const { return legs.empty(); }
};

// A pass-and-play party; empty when players is 0.
struct PartyState {
    int players = 0;
    int turn = 0;
    std::vector<int> scores;
    std::string aisle;
    std::string twist;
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
