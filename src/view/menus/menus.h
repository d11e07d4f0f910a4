#pragma once
// The menus' own pieces: the button widget and the pad's focus ring, the controls and ghost
// screens, and what the title and settings rows show.

#include <string>

#include "base/rect.h"
#include "sim/shell/press.h"

class Game;
struct SettingsState;

// Draws the button (draw_button) and registers r for the press.
void button(Game& g, Rect r, const std::string& label, Press press, bool primary, float size = 46.0f);
void draw_controls_screen(Game& g);
void draw_focus(Game& g);
// Whether the setting behind a settings row id is on.
bool setting_on(const SettingsState& settings, const std::string& id);
void draw_ghost(Game& g);
void draw_ghost_round(Game& g);
// The title's top line while an update notice is waiting.
std::string update_caption(const Game& g);
