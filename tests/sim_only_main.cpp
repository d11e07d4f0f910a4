// Links the simulation library alone, no view and no platform library: seeded rounds played
// through the frame update with no draw pass, steered by held keys. The same seed must give the
// same round, and every round must reach its end. With no draw pass nothing registers buttons,
// so the program acts as the buttons would: by their ids.
#include <cstdint>
#include <cstdio>
#include <string>

#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "ports/input_event.h"
#include "sim/record/memory_config_store.h"
#include "sim/record/replay_device.h"

namespace {
// Holds one arrow key at a time, turning every couple of seconds.
struct WanderKeys final : KeyState {
    float t = 0.0f;
    bool held(Key k) const override {
        static const Key turns[] = {Key::Up, Key::Right, Key::Up, Key::Left, Key::Down, Key::Left};
        return k == turns[static_cast<int>(t / 2.0f) % 6];
    }
};

struct RoundEnd {
    bool finished = false;
    int total = 0;
    std::string outcome, setup;
};

RoundEnd play_round(uint64_t seed) {
    constexpr float DT = 1.0f / 60.0f;
    constexpr int MAX_FRAMES = 60 * 60 * 5;
    MemoryConfigStore store;
    ReplayDevice device("2026-12-30");
    WanderKeys keys;
    Platform pf;
    pf.device = &device;
    pf.keys = &keys;
    pf.config = &store;
    Game g(pf);
    g.shell.seeded = true;
    g.shell.seed = seed;
    g.startup();
    // Past the tutorial: a plain free round.
    g.progress.rounds_played = 5;
    start_round(g);
    activate(g, Action::Go);
    RoundEnd end;
    for (int i = 0; i < MAX_FRAMES && g.progress.rounds_played == 5; ++i) {
        keys.t += DT;
        // A boost offer holds the round until one is taken: the first card, as a tap on it would.
        if (!g.powers.picking.empty()) activate(g, "boost:" + std::string(name_of(g.powers.picking.front())));
        g.frame(DT);
    }
    end.finished = g.progress.rounds_played == 6;
    end.total = g.modes.result.total;
    end.outcome = std::string(name_of(g.modes.result.outcome));
    end.setup = setup_text(g.modes);
    return end;
}
}  // namespace

int main() {
    int failures = 0;
    std::string first_setup;
    for (uint64_t seed : {1u, 2u}) {
        const RoundEnd a = play_round(seed);
        const RoundEnd b = play_round(seed);
        std::printf("seed %llu: %s, %d, setup %s\n", static_cast<unsigned long long>(seed), a.outcome.c_str(), a.total,
                    a.setup.c_str());
        if (!a.finished) {
            std::fprintf(stderr, "sim check: the round of seed %llu never ended\n", static_cast<unsigned long long>(seed));
            ++failures;
        }
        if (a.total != b.total || a.outcome != b.outcome || a.setup != b.setup) {
            std::fprintf(stderr, "sim check: seed %llu played %d (%s) once and %d (%s) the next time\n",
                         static_cast<unsigned long long>(seed), a.total, a.outcome.c_str(), b.total, b.outcome.c_str());
            ++failures;
        }
        if (first_setup.empty()) first_setup = a.setup;
        else if (a.setup == first_setup) {
            std::fprintf(stderr, "sim check: seeds 1 and 2 set up the same store\n");
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
