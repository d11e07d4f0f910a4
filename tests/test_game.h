#pragma once
// A game on the headless platform, for tests that drive it through its entry points.
#include <memory>

#include "main/game.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/recording_audio.h"
#include "platform/null_canvas.h"

struct TestRig {
    HeadlessDevice device;
    HeadlessKeys keys;
    NullCanvas canvas;
    RecordingAudio audio;
    std::unique_ptr<Game> game;

    explicit TestRig(uint64_t seed = 1) {
        Platform pf;
        pf.canvas = &canvas;
        pf.audio = &audio;
        pf.device = &device;
        pf.keys = &keys;
        device.date_override = "2026-12-30";
        game = std::make_unique<Game>(pf);
        game->seeded = true;
        game->seed = seed;
        game->startup();
    }
    Game& g() { return *game; }
    // A free round past the tutorial, on the intro card.
    Game& free_round(const std::string& aisle = "zindle") {
        game->rounds_played = 5;
        game->aisle = aisle;
        game->start_round();
        return *game;
    }
};
