#pragma once
// What decides a round, from start_round to finish_round: the state the round starts from,
// every frame's elapsed time as the update received it, and every event in between.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/rect.h"
#include "base/vec2.h"
#include "platform/config.h"
#include "platform/input_event.h"

// The keys the frame update polls, one bit each in ReplayFrame::keys.
constexpr std::array<Key, 8> REPLAY_KEYS = {Key::Left, Key::Right, Key::Up, Key::Down,
                                            Key::A,    Key::D,     Key::W,  Key::S};

// An input event or a lifecycle notification, delivered before the frame that holds it.
struct ReplayEvent {
    bool lifecycle = false;
    InputEvent input;
    Lifecycle life = Lifecycle::Back;
};

struct ReplayFrame {
    float dt = 0.0f;
    uint16_t keys = 0;
    float view_w = 720.0f;
    float view_h = 1280.0f;
    std::vector<ReplayEvent> events;
};

struct ReplayButton {
    Rect r;
    std::string id;
};

// The game as start_round found it: the save's progress and settings (the online identity left
// out), the mode, today's date, the generator, the view and the shell's clocks and touches.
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
    std::vector<ReplayButton> btns;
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
