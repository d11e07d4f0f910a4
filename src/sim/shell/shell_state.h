#pragma once
// The shell's state: the screen showing, the view's size, the clocks the screens share, start-up's
// font and atlas hand-over, the sound bank's names and the notes floating over the menus.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/rng.h"
#include "content/item_kinds.h"
#include "content/sounds.h"
#include "sim/round/score_records.h"
#include "sim/shell/screen.h"

class Canvas;
class Game;
class ReplayRecorder;

struct ShellState {
    Screen screen = Screen::Title;
    float t = 0.0f;
    float vw = 720.0f;
    float vh = 1280.0f;
    float boil_t = 0.0f;
    float share_t = 0.0f;
    // Where the desktop wrote the share card, shown while card_t runs.
    std::string card_path;
    float card_t = 0.0f;
    float shake = 0.0f;
    // The last frame's step, clamped as the frame update clamps it but never slowed.
    float frame_dt = 0.0f;
    bool quit_requested = false;
    // Set by the app: sees every round from start_round to finish_round, with its frames and input.
    ReplayRecorder* recorder = nullptr;
    // Set by the app before start-up: skip reseeding from an unpredictable source.
    bool seeded = false;
    uint64_t seed = 0;
    std::string font_path = "fonts/PatrickHand-Regular.ttf";
    bool font_ok = false;
    // Atlas painting is kicked off at start-up and picked up after two drawn frames.
    int atlas_tex = 0;
    std::map<ItemKind, int> atlas_row;
    int atlas_wait = -1;
    int atlas_pending = 0;  // painted, not yet picked up
    // Drawn frames so far: the first one shows without the work that can wait.
    int frames_drawn = 0;
    // How long the results screen has been up, counted by the frame update.
    float results_age = 0.0f;
    // What paints the card: the view puts its own here (attach_view); a game without a view
    // shares the text alone.
    void (*share_card_painter)(Game&, Canvas&) = nullptr;
    // The sound bank: each sound's voice limit, 0 until the bank is built. The players
    // themselves, holding the buffers, live in the platform's audio.
    std::array<int, SOUND_COUNT> sound_voices{};
    // With a screen, the bank is synthesized on the frame after the first drawn one, its noise off
    // this copy of the generator as start-up found it (the generator itself moved on at once).
    bool bank_waits = false;
    Rng bank_rng;
    // Floating messages over the menu screens, such as a refused button's; aged in the frame update.
    std::vector<Pop> notes;
};
