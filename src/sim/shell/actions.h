#pragma once
// Button actions, and the low click and note of a button that cannot act yet.

#include <string>

class Game;
struct ShellState;

void activate(Game& g, const std::string& id);
// A title button that cannot act yet: a low click and a pink message, nothing else.
void refuse(Game& g, const std::string& msg);
void age_notes(ShellState& shell, float dt);
