#pragma once
// The shop: its pages, the next unlock and its taps.

#include <string>

#include "sim/progress/mode_records.h"
#include "sim/progress/shop_tab.h"

class Game;
struct ShopState;

int shop_pages(const ShopState& shop);
ShopOffer next_unlock(const ShopState& shop);
// A row of OUTFITS or PERKS.
void shop_tap(Game& g, const ShopItem& item);
// The shop screen's own moves; each puts away a buy waiting on its second tap.
void disarm_shop(ShopState& s);
void turn_shop_page(ShopState& s, int by, int pages);
void open_shop_tab(ShopState& s, ShopTab tab);
