#pragma once
// Badges: awarding them and their names.

#include <string>

class Game;

void check_badges(Game& g);
std::string badge_name(const std::string& id);
