#pragma once
// Button actions, and the low click and note of a button that cannot act yet.

#include <string>
#include <string_view>

#include "sim/shell/press.h"

class Game;
struct ShellState;

void activate(Game& g, Press p);
// A button named by its id from outside the game (the autopilot, a tool, a test): false, and
// nothing done, not even the click, for an id no button has.
bool activate(Game& g, std::string_view id);
// A title button that cannot act yet: a low click and a pink message, nothing else.
void refuse(Game& g, const std::string& msg);
void age_notes(ShellState& shell, float dt);
