#pragma once
// Character, item and icon art, all drawn around their own origin under the caller's transform.
// Figures stand with their feet at the origin, y growing downward.
#include <cstdint>

#include "content/hats.h"
#include "content/item_kinds.h"
#include "view/crude/kit.h"

class Canvas;
struct ShopperType;
// From main/round: the figures are drawn as the round sees them.
enum class MumState : std::uint8_t;
enum class ShopperState : std::uint8_t;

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
// Staff and Dad stand as a browsing shopper does; a restocking one looks the same.
void shopper(Canvas& cv, const Look& type, float walk, ShopperState state, Vec2 look, int salt);
void shopper(Canvas& cv, const ShopperType& type, float walk, ShopperState state, Vec2 look, int salt);
void mum(Canvas& cv, MumState state, float walk, Vec2 look, float hair = 0.0f);
void cart(Canvas& cv);
void mopbot(Canvas& cv, float spin, bool busy);
void foot_ring(Canvas& cv, float rx, Color col, float width);
// Angle of sparkle k of three circling on the boil beat.
float t_spark(int k);

}  // namespace crude
