#pragma once
// What decides a round, from start_round to finish_round: the state the round starts from,
// every frame's elapsed time as the update received it, and every event in between.
#include <cstdint>
#include <string>
#include <vector>

#include "base/vec2.h"
#include "ports/config.h"
#include "ports/input_event.h"

// An input event or a lifecycle notification, delivered before the frame that holds it. Keys
// are stored as the keys the controls have out of the box (what the round acts on, after the
// player's bindings), so a replay needs no bindings.
struct ReplayEvent {
    bool lifecycle = false;
    InputEvent input;
    Lifecycle life = Lifecycle::Back;
};

struct ReplayFrame {
    float dt = 0.0f;
    // The directions held on the keyboard, whatever keys they are on: one bit per Control::Left,
    // Right, Up and Down (held_moves).
    uint8_t moves = 0;
    float view_w = 720.0f;
    float view_h = 1280.0f;
    std::vector<ReplayEvent> events;
};

// The game as start_round found it: the mode, today's date, the generator, the view, the shell's
// clocks, the touch stick and the pad. Which fields there are, and where each comes from in the
// game, is declared once in replay_start_fields.h. save holds what of the save file the round
// reads: for a daily only the settings that change its rules; for a free round the progress and
// settings, with neither the online identity nor the key bindings.
struct ReplayStart {
    Config save;
    bool daily = false;
    std::string date;
    std::string aisle;
    std::string perk;
    uint64_t rng_state = 0;
    float view_w = 720.0f;
    float view_h = 1280.0f;
    float t = 0.0f;
    float boil_t = 0.0f;
    int boil = 0;
    float share_t = 0.0f;
    float shake = 0.0f;
    std::string screen;
    std::string btn_down;
    float btn_t = 0.0f;
    int joy_idx = -1;
    Vec2 joy_o;
    Vec2 joy_p;
    int hands = 0;
    Vec2 pad_stick;
    int pad_dpad = 0;
    std::string focus;
    bool focus_shown = false;
    bool shift_held = false;
};

// What the round came to when it was played.
struct ReplayOutcome {
    int total = 0;
    std::string setup;
    std::string outcome;
};

struct Replay {
    // The rules it was played under; a game plays back only its own rules' replays.
    int rules = 0;
    // The game's version that recorded it, for the record.
    std::string version;
    ReplayStart start;
    std::vector<ReplayFrame> frames;
    ReplayOutcome end;
};
