#pragma once
// Badges: awarding them and their names.

#include <string>

#include "content/badges.h"

class Game;
struct ShellState;

void check_badges(Game& g);
// The badges screen's grid: cells a thumb can hit, in rows of two, as many rows a page as the view
// has room for above the selected badge's lines.
inline constexpr float BADGE_GRID_TOP = 318.0f, BADGE_CELL_H = 88.0f, BADGE_CELL_GAP = 8.0f;
int badges_per_page(const ShellState& shell);
int badge_pages(const ShellState& shell);
std::string badge_name(Badge id);
