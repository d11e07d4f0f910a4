#pragma once
// Input: touches, keys and the gamepad turned into moves and button presses.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/rect.h"
#include "base/vec2.h"
#include "content/controls.h"
#include "content/hand_hints.h"
#include "sim/shell/button_list.h"
#include "ports/input_event.h"

class Game;
struct InputState;

// No button is there to tap until the next draw pass registers its own.
void forget_buttons(InputState& in);
// The touch stick lets go of its finger.
void let_go_of_stick(InputState& in);
// The focus ring starts afresh on the next screen's first button.
void restart_focus(InputState& in);
// Puts the control at index control of CONTROLS on key k.
void set_bind(InputState& in, std::size_t control, Key k);

Vec2 input_vector(const Game& g);
// The directions held on the keyboard, on whatever keys they are: one bit per Control::Left,
// Right, Up and Down, in that order.
unsigned held_moves(const Game& g);
void back(Game& g);
void register_hit(Game& g, Rect r, Press p);
// The button a tap there lands on, or nullptr.
const ButtonHit* hit_button(const InputState& input, Vec2 pos);
void return_to_title(Game& g);
void press_touch(Game& g, int idx, Vec2 pos);
void release_touch(Game& g, int idx);
void drag_touch(Game& g, int idx, Vec2 pos);
void press_key(Game& g, Key k);
// line for those hands into out, the keys the controls are on put in for {move}, {scream} and {brown}.
std::string& hands_line(const InputState& input, const HandsLine& line, std::string& out);
// While the boost offer is up, keys and presses answer it and nothing else.
void press_key_on_offer(Game& g, Key k);
bool answers_offer(Press p);
Key bound(const InputState& input, Control control);
// The control a key is on, "" for none.
std::optional<Control> control_of(const InputState& input, Key k);
// Puts control on k; refused (with a note saying why) for a fixed key or one another control has.
bool rebind(Game& g, Control control, Key k);
void reset_controls(Game& g);
// The key that does what k does now, with the controls where they are out of the box: what a
// replay keeps, so it plays back without the player's bindings. Other for a key that does
// nothing here but would there.
Key key_out_of_the_box(const Game& g, Key k);
// Draws the button pressed in and does what it does.
void press_button(Game& g, Press p);
void press_pad(Game& g, PadButton b);
void release_pad(Game& g, PadButton b);
// Whether the pad steers the toddler rather than a menu.
bool pad_steers(const Game& g);
Vec2 pad_vector(const InputState& input);
// The focus ring's button: the focused one, else where the screen starts it (the chosen aisle),
// else the screen's biggest.
const ButtonHit* focused(const Game& g);
// To the nearest button that way.
void move_focus(Game& g, Vec2 dir);
// Through the buttons in the order drawn, by step (Tab 1, Shift+Tab -1), round from the last to the first.
void step_focus(Game& g, int step);
// On the boost offer the focus steps through the cards in order, by step cards.
void step_offer_focus(Game& g, int step);
// South or Enter: presses the focused button.
void press_focus(Game& g);
// A key that moves the ring on a menu (the arrows, the moves' keys, Tab); false for any other.
bool focus_key(Game& g, Key k);
