// Every player setting in one table: the screen, the taps, the save and the loader all read it.
#include "main/progress/settings_table.h"

#include <algorithm>
#include <vector>

#include "main/game.h"
#include "main/progress/access_save.h"
#include "platform/audio.h"
#include "platform/config.h"

const std::array<SettingDef, 11> SETTINGS = {{
    {"cb", "Colour-blind cones", "Mum's cone goes blue with white stripes instead of red.", "settings", "colourblind", 4,
     &Game::cb_on},
    {"calm", "Reduced motion", "No shake, wobble, zooms, slow-mo or line boil.", "settings", "calm", 5, &Game::calm_on},
    {"thumb", "One-thumb mode", "Just run alongside a shelf to topple it. No pushing in.", "settings", "one_thumb", 6,
     &Game::thumb_on},
    {"assist", "Assist", "Mum warns longer and shows her look sooner. Chewing gets marked.", ACCESS_SECTION,
     "assist", 1, &Game::assist_on},
    {"bigtext", "Large text", "Bigger speech bubbles, pop-ups and PA.", "settings", "big_text", 7, &Game::big_text},
    {"shake", "Screen shake", "The world wobbles when things fall over.", "settings", "shake", 3, &Game::shake_on},
    {"sound", "Sound", "Every grocery has its own noise.", "settings", "sound", 1, &Game::sound_on,
     [](Game& g) {
         if (g.pf.audio) g.pf.audio->set_muted(!g.sound_on);
     }},
    {"captions", "Sound captions", "Every noise that matters is written where it happens. KRASH!", ACCESS_SECTION,
     "captions", 0, &Game::captions_on,
     [](Game& g) {
         if (!g.captions_on) g.captions.clear();
     }},
    // buzz itself stays quiet with haptics off, so only switching on is felt.
    {"buzz", "Buzz", "Phone vibrates on big moments.", "settings", "haptics", 2, &Game::haptics_on,
     [](Game& g) { g.buzz(60); }},
    {"online", "Daily leaderboard", "Off unless you turn it on. Sends your daily score and a made-up name.", "online",
     "on", 0, &Game::online_on, nullptr,
     [](Game& g) {
         if (g.online_on) g.lb_switch(false);
         else g.open_board(Screen::Settings);
     }},
    {"lefty", "", "", "settings", "lefty", 0, &Game::lefty},
}};

const SettingDef* setting_def(std::string_view id) {
    for (const SettingDef& s : SETTINGS)
        if (s.id == id) return &s;
    return nullptr;
}

int settings_screen_rows() {
    return static_cast<int>(
        std::count_if(SETTINGS.begin(), SETTINGS.end(), [](const SettingDef& s) { return !s.label.empty(); }));
}

namespace {
std::vector<const SettingDef*> saved_in(std::string_view section) {
    std::vector<const SettingDef*> rows;
    for (const SettingDef& s : SETTINGS)
        if (section == s.section) rows.push_back(&s);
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
    for (const SettingDef* s : saved_in(section)) c.set(s->section, s->key, ConfigValue::of_bool(g.*(s->field)));
}

void load_settings(Game& g, const Config& c) {
    for (const SettingDef& s : SETTINGS) g.*(s.field) = c.get_bool(s.section, s.key, g.*(s.field));
}

void tap_setting(Game& g, const SettingDef& s) {
    if (s.tap) {
        s.tap(g);
        return;
    }
    g.*(s.field) = !(g.*(s.field));
    if (s.after_toggle) s.after_toggle(g);
    g.save_game();
}
