#pragma once
// What the toddler does: moving, sweeping, charging shelves, eating, screaming and Code Brown.

#include "base/vec2.h"

class Game;
struct ToddlerState;

// The toddler at the entrance, empty-bellied, every clock run down.
void reset_toddler(ToddlerState& t);

void move_toddler(Game& g, float dt);
// Target speed with every factor that applies; runs the gag and brain-freeze clocks down.
float toddler_speed(Game& g, float dt);
void sweep(Game& g, float dt);
void update_charge(Game& g, Vec2 move, float dt);
// The section the toddler is pushing into, or -1.
int push_section(const Game& g, Vec2 move);
float charge_len(const Game& g);
void topple(Game& g, int sec, bool chained = false);
void update_displays(Game& g);
void hold_brown(Game& g, float dt);
void eat_snacks(Game& g);
void do_scream(Game& g);
float scream_r(const Game& g);
float scream_cd_len(const Game& g);
void brown_press(Game& g);
void brown_release(Game& g);
// The finger, key or button that started the Code Brown came up: a held one fires, a tap-tap one
// waits for the next press.
void brown_let_go(Game& g);
// Sets off a Code Brown of strength k, 0 (a tap) to 1 (held).
void do_brown(Game& g, float k);
