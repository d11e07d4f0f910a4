#pragma once
// Character, item and icon art, all drawn around their own origin under the caller's transform.
// Figures stand with their feet at the origin, y growing downward.
#include <string_view>

#include "content/hats.h"
#include "content/item_kinds.h"
#include "crude/kit.h"

class Canvas;
struct ShopperType;

namespace crude {

// What the grown-up figure reads of a shopper type.
struct Look {
    Color col;
    Hat hat;
};

void item(Canvas& cv, ItemKind kind, int salt);
// A banana peel lying on the floor.
void peel(Canvas& cv, int salt);
// What an item drawn with no picture of its own shows.
void unknown_item(Canvas& cv, int salt);
void star(Canvas& cv, Vec2 c, float r, Color col, int salt = 0);
void diaper(Canvas& cv, Vec2 c, float s, int salt = 0);
void mum_head(Canvas& cv, Vec2 c, float s, bool angry);

void toddler(Canvas& cv, float walk, float belly, bool scream, bool sugar, Vec2 look);
void shopper(Canvas& cv, const Look& type, float walk, std::string_view state, Vec2 look, int salt);
void shopper(Canvas& cv, const ShopperType& type, float walk, std::string_view state, Vec2 look, int salt);
void mum(Canvas& cv, std::string_view state, float walk, Vec2 look, float hair = 0.0f);
void cart(Canvas& cv);
void mopbot(Canvas& cv, float spin, bool busy);
void foot_ring(Canvas& cv, float rx, Color col, float width);
// Angle of sparkle k of three circling on the boil beat.
float t_spark(int k);

}  // namespace crude
