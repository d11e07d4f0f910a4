#pragma once
// A game on the headless platform, for tests that drive it through its entry points.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/progress/party.h"
#include "sim/round/round.h"
#include "sim/shell/input.h"
#include "view/attach_view.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/recording_audio.h"
#include "ports/null_canvas.h"
#include "platform/core/toml_config_store.h"

// A fresh directory under the system's temporary folder, removed with everything in it.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "skrumble-test-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// The id of the button a tap at p lands on, "" for none.
inline std::string hit_id(const Game& g, Vec2 p) {
    const ButtonHit* h = hit_button(g.input, p);
    return h ? h->id : "";
}

// Taps the last drawn button with that id as a finger on its middle would; false when none is up.
inline bool tap_button(Game& g, const std::string& id) {
    for (auto it = g.input.btns.rbegin(); it != g.input.btns.rend(); ++it) {
        if (it->id != id) continue;
        InputEvent ev;
        ev.pos = it->r.centre();
        ev.kind = InputEvent::Kind::TouchDown;
        g.on_input(ev);
        ev.kind = InputEvent::Kind::TouchUp;
        g.on_input(ev);
        return true;
    }
    return false;
}

// Starts a round of that mode ("free", "daily", or "party" of two) and puts it on the play screen.
inline void start_round_in(Game& g, const std::string& mode) {
    if (mode == "daily") start_daily(g);
    if (mode == "party") {
        start_party(g, 2);
        start_round(g);
    }
    if (mode == "free") start_round(g);
    g.shell.screen = Screen::Play;
}

// The aisle of a test's name: a misspelt one throws rather than quietly playing the first aisle.
inline Aisle test_aisle(std::string_view name) {
    if (aisle_row(name).id != name) throw std::invalid_argument("no aisle named " + std::string(name));
    return aisle_named(name);
}

struct TestRig {
    HeadlessDevice device;
    HeadlessKeys keys;
    NullCanvas canvas;
    RecordingAudio audio;
    std::unique_ptr<TomlConfigStore> config;
    std::unique_ptr<Game> game;

    // With a data directory the game loads and saves save.cfg there; without one it keeps nothing.
    explicit TestRig(uint64_t seed = 1, const std::string& data_dir = "") {
        Platform pf;
        pf.canvas = &canvas;
        pf.audio = &audio;
        pf.device = &device;
        pf.keys = &keys;
        if (!data_dir.empty()) {
            config = std::make_unique<TomlConfigStore>(data_dir);
            pf.config = config.get();
        }
        device.date_override = "2026-12-30";
        game = std::make_unique<Game>(pf);
        attach_view(*game);
        game->shell.seeded = true;
        game->shell.seed = seed;
        game->startup();
    }
    Game& g() { return *game; }
    // A free round past the tutorial, on the intro card.
    Game& free_round(std::string_view aisle = "zindle") {
        game->progress.rounds_played = 5;
        game->round.aisle = test_aisle(aisle);
        start_round(*game);
        return *game;
    }
    // A free round in play with the store to itself: no shoppers, no goals to pay out.
    Game& quiet_round(std::string_view aisle = "zindle") {
        free_round(aisle);
        game->shell.screen = Screen::Play;
        game->crowd.shoppers.clear();
        game->score.goals.clear();
        return *game;
    }
};
