// Every player setting in one table: the screen, the taps, the save and the loader all read it.
#include "sim/progress/settings_table.h"

#include <algorithm>
#include <vector>

#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/progress/access_save.h"
#include "sim/progress/progress.h"
#include "content/setting_levels.h"
#include "sim/shell/sound.h"
#include "ports/audio.h"
#include "ports/config.h"

namespace {
// Adding 0.5 before the cast rounds to the nearest whole percent, where the cast alone would cut
// down: 0.556 gives 55.6, then 56.1, and shows "56%". This holds for levels of zero and up.
std::string percent(float f) { return std::to_string(static_cast<int>(f * 100.0f + 0.5f)) + "%"; }

// OFF, then each loudness in turn, then OFF again.
void step_sound(Game& g) {
    // This is the Sound row's own tap, so tap_setting returns straight after it and neither
    // applies nor saves anything. With four loudness steps the taps run OFF, 0, 1, 2, 3, OFF.
    SettingsState& s = g.settings;
    if (!s.sound_on) {
        s.sound_on = true;
        s.volume = 0;
    } else if (s.volume + 1 < static_cast<int>(VOLUME_LEVELS.size())) {
        ++s.volume;
    } else {
        // The volume keeps its last step while the sound is off, so apply_sound and the save still
        // find a valid index there.
        s.sound_on = false;
    }
    apply_sound(g);
    save_game(g);
}

std::string sound_text(const Game& g) {
    if (!g.settings.sound_on) return "OFF";
    // The index is not checked here. It relies on load_settings turning away steps outside the
    // table and on step_sound stopping at the last one.
    return percent(VOLUME_LEVELS[static_cast<std::size_t>(g.settings.volume)]);
}

std::string speed_text(const Game& g) { return percent(GAME_SPEEDS[static_cast<std::size_t>(g.settings.speed)]); }
}  // namespace

// Row order is screen order, while save_rank alone sets the order in the save, so a row can move
// here without changing the file. A row with a level has a null field, so code must test level
// before it reads field. The size must match the number of rows: unfilled places would be blank
// rows with a null field, which load_settings would go on to use.
const std::array<SettingDef, 14> SETTINGS = {{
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
     nullptr, step_sound, nullptr, 0, sound_text},
    {"speed", "Game speed", "Free rounds run slower: more time to think. Daily and party stay at 100%.",
     ACCESS_SECTION, "speed", 2, nullptr, nullptr, nullptr, &SettingsState::speed,
     static_cast<int>(GAME_SPEEDS.size()), speed_text},
    {"browntap", "Tap-tap Code Brown", "Tap once to start the Code Brown, tap again to let it go.", ACCESS_SECTION,
     "brown_tap", 3, &SettingsState::brown_tap},
    {"captions", "Sound captions", "Every noise that matters is written where it happens. KRASH!", ACCESS_SECTION,
     "captions", 0, &SettingsState::captions_on,
     [](Game& g) {
         // This runs after the flip, so it sees the new value: switching off also removes the
         // captions already waiting, and switching on leaves them alone.
         if (!g.settings.captions_on) g.score.captions.clear();
     }},
    // buzz itself stays quiet with haptics off, so only switching on is felt.
    {"buzz", "Buzz", "Phone vibrates on big moments.", "settings", "haptics", 2, &SettingsState::haptics_on,
     [](Game& g) { buzz(g, 60); }},
    {"online", "Daily leaderboard", "Off unless you turn it on. Sends your daily score and a made-up name.", "online",
     "on", 0, &SettingsState::online_on, nullptr,
     [](Game& g) {
         // A tap only switches off directly. From off it opens the board with Settings as the
         // screen passed along, and the flag is not flipped here. tap_setting does no saving for
         // this row.
         if (g.settings.online_on)
             lb_switch(g, false);
         else
             open_board(g, Screen::Settings);
     }},
    {"lefty", "", "", "settings", "lefty", 0, &SettingsState::lefty},
    // The loudness the Sound row steps through; an older save without it plays at full.
    {"volume", "", "", "settings", "volume", 8, nullptr, nullptr, nullptr, &SettingsState::volume,
     static_cast<int>(VOLUME_LEVELS.size())},
}};

// The pointer leads into the constant table, so it stays valid for as long as the program runs.
// Ids must be unique, since the first match wins.
const SettingDef* setting_def(std::string_view id) {
    for (const SettingDef& s : SETTINGS)
        if (s.id == id) return &s;
    return nullptr;
}

// Of the 14 rows, lefty and volume have no label, which leaves 12.
int settings_screen_rows() {
    return static_cast<int>(
        std::count_if(SETTINGS.begin(), SETTINGS.end(), [](const SettingDef& s) { return !s.label.empty(); }));
}

namespace {
// Collects pointers to the section's rows and orders them by rank: in "settings", lefty (0) comes
// first although it stands near the end of the table. An unknown section gives an empty list.
std::vector<const SettingDef*> saved_in(std::string_view section) {
    std::vector<const SettingDef*> rows;
    for (const SettingDef& s : SETTINGS)
        if (section == s.section) rows.push_back(&s);
    // Ranks are compared only within one section, so captions, online and lefty can all have 0.
    // Equal ranks inside a section would fall back to table order.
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

void save_settings(const SettingsState& settings, Config& c, std::string_view section) {
    for (const SettingDef* s : saved_in(section))
        c.set(s->section, s->key,
              s->level ? ConfigValue::of_int(settings.*(s->level)) : ConfigValue::of_bool(settings.*(s->field)));
}

void load_settings(SettingsState& settings, const Config& c) {
    for (const SettingDef& s : SETTINGS) {
        if (!s.level) {
            settings.*(s.field) = c.get_bool(s.section, s.key, settings.*(s.field));
            continue;
        }
        // A step the game does not have keeps the start value.
        const long long v = c.get_int(s.section, s.key, settings.*(s.level));
        // The range is tested on the wide value before the cast. Otherwise 4294967297 would be cut
        // down to 1 and pass for a real step.
        if (v >= 0 && v < s.steps) settings.*(s.level) = static_cast<int>(v);
    }
}

void tap_setting(Game& g, const SettingDef& s) {
    if (s.tap) {
        s.tap(g);
        return;
    }
    // With three steps, step 2 goes to (2 + 1) % 3 = 0. The remainder needs steps above zero in
    // each row that has a level.
    if (s.level)
        g.settings.*(s.level) = (g.settings.*(s.level) + 1) % s.steps;
    else
        g.settings.*(s.field) = !(g.settings.*(s.field));
    if (s.after_toggle) s.after_toggle(g);
    save_game(g);
}

std::string setting_text(const Game& g, const SettingDef& s) {
    if (s.shows) return s.shows(g);
    return setting_lit(g.settings, s) ? "ON" : "OFF";
}

bool setting_lit(const SettingsState& settings, const SettingDef& s) {
    // For steps, the last one counts as the normal state: full game speed is not highlighted, a
    // slower one is. Sound has no level in its row, so it is lit whenever it is on, however low
    // the volume.
    if (s.level) return settings.*(s.level) < s.steps - 1;
    return settings.*(s.field);
}

void apply_sound(Game& g) {
    // Without an audio output the choice still stands in the settings and is saved; only the
    // sending is skipped.
    if (!g.pf.audio) return;
    g.pf.audio->set_volume(VOLUME_LEVELS[static_cast<std::size_t>(g.settings.volume)]);
    g.pf.audio->set_muted(!g.settings.sound_on);
}
