#pragma once
#include <string>

class Game;

// One-line JSON reports of headless runs.
std::string round_report(const Game& g);
std::string trace_report(const Game& g);
std::string store_report(const Game& g);
// The end of a party: every player's total and the ranking.
std::string party_report(const Game& g);
// The end of a shopping trip: its legs and totals.
std::string trip_report(const Game& g);
// What the autopilot bought in the shop.
std::string shop_report(const std::string& id, int price);
