#pragma once
#include "base/rect.h"
#include "base/vec2.h"

// World and store constants: world units, y grows downward.
constexpr float WORLD_W = 720.0f;
constexpr float WORLD_H = 2200.0f;
constexpr float LANE_X[2] = {185.0f, 535.0f};
constexpr float CROSS_Y[4] = {150.0f, 800.0f, 1400.0f, 2060.0f};
constexpr Vec2 EXITS[4] = {{-40, 150}, {760, 150}, {-40, 2060}, {760, 2060}};
constexpr float PLAYER_R = 20.0f;
constexpr float HUD_H = 184.0f;
// The thumb buttons' column: its centre this far in from the player's side, this wide either way.
constexpr float THUMB_INSET = 86.0f;
constexpr float THUMB_REACH = 76.0f;
constexpr Rect BELT{318, 860, 84, 480};
constexpr Vec2 DAD_P{598, 1100};
constexpr Vec2 CASHIER_P{360, 812};

constexpr float ROUND_LEN = 150.0f;
constexpr float TRIP_LEG_LEN = 120.0f;
constexpr float FINALE_LEN = 30.0f;
constexpr float END_COUNTDOWN = 2.4f;
