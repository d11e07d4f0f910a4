#pragma once
// The shopping trip: its legs and its end.

class Game;
struct ProgressState;

bool trip_open(const ProgressState& progress);
void start_trip(Game& g);
// After each leg, in place of the results screen: the next leg's card or the trip's end.
void trip_leg_done(Game& g);
void end_trip(Game& g, bool won);
// Ends any shopping trip without a summary: the run and Mum's upgrades are dropped.
void clear_trip(Game& g);
