#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Config;
class Game;
struct SettingsState;

// One player setting: its row on the settings screen, its place in the save and what a tap does.
// The field's start value in settings_state.h is its default, also when the save has no key for it.
struct SettingDef {
    std::string_view id;     // the row's button id
    std::string_view label;  // empty: not a row of the settings screen (lefty sits on the moves screen)
    std::string_view desc;
    const char* section;     // where the save keeps it
    const char* key;
    int save_rank;           // its place among its section's keys, so older saves keep their order byte for byte
    bool SettingsState::*field;             // a switch; null for a setting of steps
    void (*after_toggle)(Game&) = nullptr;  // run after the flip or step, before the save
    void (*tap)(Game&) = nullptr;           // instead of the flip and the save
    // A setting of steps 0 .. steps - 1 instead of a switch: a tap moves it one step on, round
    // from the last to the first.
    int SettingsState::*level = nullptr;
    int steps = 0;
    // What the row shows at its right instead of ON or OFF.
    std::string (*shows)(const Game&) = nullptr;
};

// In settings screen order, the rows without a label last.
extern const std::array<SettingDef, 14> SETTINGS;

// The row with that button id, or nullptr.
const SettingDef* setting_def(std::string_view id);
// How many rows the settings screen shows.
int settings_screen_rows();

// A section's setting keys in the save's order.
std::vector<const char*> setting_keys(std::string_view section);
// Writes a section's settings into c in the save's order.
void save_settings(const SettingsState& settings, Config& c, std::string_view section);
// Reads every setting; a missing key leaves the field at its start value.
void load_settings(SettingsState& settings, const Config& c);
// Flips a setting or moves it a step (or runs its own tap) and saves.
void tap_setting(Game& g, const SettingDef& s);
// What a row shows at its right: ON, OFF or its step.
std::string setting_text(const Game& g, const SettingDef& s);
// Whether a row is highlighted: a switch that is on, a step below the last.
bool setting_lit(const SettingsState& settings, const SettingDef& s);
// Sends the sound settings to the platform's output.
void apply_sound(Game& g);
