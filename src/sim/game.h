#pragma once
// The game object: every piece of its state, an area at a time, and the entry points the platform
// drives it through (start-up, the frame update, input events, lifecycle notifications and the draw
// pass). What each area does is declared next to its state, in the header named after the area.
#include "base/rng.h"
#include "sim/shell/shell_state.h"
#include "sim/shell/input_state.h"
#include "sim/shell/draw_scratch.h"
#include "sim/round/round_state.h"
#include "sim/round/score_state.h"
#include "sim/round/mess_state.h"
#include "sim/round/toddler_state.h"
#include "sim/round/mum_watch.h"
#include "sim/round/crowd_state.h"
#include "sim/round/hazard_state.h"
#include "sim/round/power_state.h"
#include "sim/progress/progress_state.h"
#include "sim/progress/mode_state.h"
#include "sim/progress/settings_state.h"
#include "sim/progress/shop_state.h"
#include "sim/online/online_state.h"
#include "ports/input_event.h"
#include "ports/platform.h"

class Game {
public:
    explicit Game(Platform platform);
    ~Game();

    void startup();
    void frame(float elapsed);
    // Draws the current screen. Besides drawing, a draw pass takes its turns at rng, registers the
    // buttons, and counts the frames drawn, by which the item atlas is painted and handed over.
    void draw();
    void on_input(const InputEvent& ev);
    void on_lifecycle(Lifecycle kind);

    Platform pf;
    // The shared random generator: the simulation and the draw pass take their turns at it.
    Rng rng;

    // The screen showing, the view, start-up and the shared clocks.
    ShellState shell;
    // The stick, the buttons, the key bindings and the pad.
    InputState input;
    // The round: aisle, clocks, store and tutorial.
    RoundState round;
    // Chaos, combos, goals and the feedback shown for them.
    ScoreState score;
    // Spills, clouds and the wrecked tally.
    MessState mess;
    // The toddler.
    ToddlerState toddler;
    // Mum walking the aisle, and her watch on the toddler: suspicion, strikes, chatter.
    Mum mum;
    MumWatch mum_watch;
    // Shoppers, staff, the mop-bot and Dad.
    CrowdState crowd;
    // The aisle's mister, cashier and fog.
    HazardState hazards;
    // Powers, prizes and boosts.
    PowerState powers;
    // What the save keeps across rounds.
    ProgressState progress;
    // The mode being played and the last result.
    ModeState modes;
    // The settings.
    SettingsState settings;
    // What is owned and worn, and the shop screen.
    ShopState shop;
    // The leaderboard, the ghost and the update notice.
    OnlineState online;
    // The draw pass's own texts and plan, none of it simulation state.
    DrawScratch draw_scratch;
};
