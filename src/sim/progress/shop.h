#pragma once
// The shop: its pages, the next unlock and its taps.

#include <string>

#include "sim/progress/mode_records.h"

class Game;

int shop_pages(const Game& g);
ShopOffer next_unlock(const Game& g);
// A row of OUTFITS or PERKS.
void shop_tap(Game& g, const ShopItem& item);
