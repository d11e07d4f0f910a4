// Every player setting in one table: the screen, the taps, the save and the loader all read it.
#include "main/progress/settings_table.h"

#include <algorithm>
#include <vector>

#include "main/game.h"
#include "main/online/online.h"
#include "main/progress/access_save.h"
#include "main/progress/progress.h"
#include "main/shell/sound.h"
#include "platform/audio.h"
#include "platform/config.h"

// Each row gives an id, a label and its text, the save section and key, a rank, and the flag it
// stands for. Then come an optional hook that runs after a toggle and an optional tap handler that
// replaces the toggle. The rank sets the order of keys within a saved section, separately from the
// row order here.
const std::array<SettingDef, 11> SETTINGS = {{
    {"cb", "Colour-blind cones", "Mum's cone goes blue with white stripes instead of red.", "settings", "colourblind",
     4, &SettingsState::cb_on},
    {"calm", "Reduced motion", "No shake, wobble, zooms, slow-mo or line boil.", "settings", "calm", 5,
     &SettingsState::calm_on},
    {"thumb", "One-thumb mode", "Just run alongside a shelf to topple it. No pushing in.", "settings", "one_thumb", 6,
     &SettingsState::thumb_on},
    {"assist", "Assist", "Mum warns longer and shows her look sooner. Chewing gets marked.", ACCESS_SECTION, "assist",
     1, &SettingsState::assist_on},
    {"bigtext", "Large text", "Bigger speech bubbles, pop-ups and PA.", "settings", "big_text", 7,
     &SettingsState::big_text},
    {"shake", "Screen shake", "The world wobbles when things fall over.", "settings", "shake", 3,
     &SettingsState::shake_on},
    {"sound", "Sound", "Every grocery has its own noise.", "settings", "sound", 1, &SettingsState::sound_on,
     [](Game& g) {
         // The flag has already flipped when this runs, so muted is the opposite of the new value.
         if (g.pf.audio) g.pf.audio->set_muted(!g.settings.sound_on);
     }},
    {"captions", "Sound captions", "Every noise that matters is written where it happens. KRASH!", ACCESS_SECTION,
     "captions", 0, &SettingsState::captions_on,
     [](Game& g) {
         // Captions already on show are dropped at once when switched off, not left to age out.
         if (!g.settings.captions_on) g.score.captions.clear();
     }},
    // buzz itself stays quiet with haptics off, so only switching on is felt.
    {"buzz", "Buzz", "Phone vibrates on big moments.", "settings", "haptics", 2, &SettingsState::haptics_on,
     [](Game& g) { buzz(g, 60); }},
    {"online", "Daily leaderboard", "Off unless you turn it on. Sends your daily score and a made-up name.", "online",
     "on", 0, &SettingsState::online_on, nullptr,
     [](Game& g) {
         // This handler replaces the plain toggle, so tap_setting itself neither flips the flag
         // nor saves for this row.
         if (g.settings.online_on)
             lb_switch(g, false);
         else
             open_board(g, Screen::Settings);
     }},
    {"lefty", "", "", "settings", "lefty", 0, &SettingsState::lefty},
}};

// Gives null for an unknown id, so check before use.
const SettingDef* setting_def(std::string_view id) {
    for (const SettingDef& s : SETTINGS)
        if (s.id == id) return &s;
    return nullptr;
}

// Rows with an empty label don't count: only lefty has none, so 11 rows give 10.
int settings_screen_rows() {
    return static_cast<int>(
        std::count_if(SETTINGS.begin(), SETTINGS.end(), [](const SettingDef& s) { return !s.label.empty(); }));
}

namespace {
std::vector<const SettingDef*> saved_in(std::string_view section) {
    std::vector<const SettingDef*> rows;
    for (const SettingDef& s : SETTINGS)
        if (section == s.section) rows.push_back(&s);
    // In "access" the table lists assist before captions, but their ranks of 1 and 0 put captions
    // first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SettingDef* a, const SettingDef* b) { return a->save_rank < b->save_rank; });
    return rows;
}
}  // namespace

std::vector<const char*> setting_keys(std::string_view section) {
    std::vector<const char*> keys;
    for (const SettingDef* s : saved_in(section)) keys.push_back(s->key);
    return keys;
}

void save_settings(const Game& g, Config& c, std::string_view section) {
    for (const SettingDef* s : saved_in(section))
        c.set(s->section, s->key, ConfigValue::of_bool(g.settings.*(s->field)));
}

// The current value is the fallback for a missing key, so defaults must be in place before this
// call. No after_toggle hook runs here.
void load_settings(Game& g, const Config& c) {
    for (const SettingDef& s : SETTINGS) g.settings.*(s.field) = c.get_bool(s.section, s.key, g.settings.*(s.field));
}

void tap_setting(Game& g, const SettingDef& s) {
    if (s.tap) {
        s.tap(g);
        return;
    }
    // The order is flip, hook, save: the hooks read the new value, and the save has to hold it.
    g.settings.*(s.field) = !(g.settings.*(s.field));
    if (s.after_toggle) s.after_toggle(g);
    save_game(g);
}
