#pragma once
// The settings: each has one row in sim/progress/settings_table.cpp; these start values are the
// defaults.

struct SettingsState {
    bool cb_on = false;
    bool calm_on = false;
    bool thumb_on = false;
    bool big_text = false;
    bool shake_on = true;
    bool sound_on = true;
    bool haptics_on = true;
    bool online_on = false;
    bool lefty = false;
    // Off unless the device has no sound to play.
    bool captions_on = false;
    bool assist_on = false;
    // Steps of VOLUME_LEVELS and GAME_SPEEDS (content/setting_levels.h); full sound, full speed.
    int volume = 3;
    int speed = 2;
    // The Code Brown button starts on one tap and lets go on the next, instead of being held.
    bool brown_tap = false;
};
