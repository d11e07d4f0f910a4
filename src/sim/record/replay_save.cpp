// What of the player's save goes into a replay: only what the round it starts reads.
#include <algorithm>
#include <string>
#include <utility>

#include "sim/game.h"
#include "sim/progress/progress.h"
#include "ports/config.h"
#include "ports/config_store.h"
#include "sim/record/replay_bounds.h"
#include "sim/record/replay_start_fields.h"

namespace {
constexpr const char* SAVE_FILE = "save.cfg";
}  // namespace

Config replay_save(const Game& g) {
    const Config all = save_record(g);
    Config out;
    if (g.modes.daily) {
        // The save's format, so the loader takes it for a save.
        if (const ConfigValue* v = all.find("meta", "version")) out.set("meta", "version", *v);
        for (const auto& [section, key] : ReplayBounds::DAILY_SETTINGS)
            if (const ConfigValue* v = all.find(section, key)) out.set(section, key, *v);
        // The early rounds' how-to lines show in a newcomer's daily: whether there have been three.
        out.set("progress", "rounds", ConfigValue::of_int(std::min(g.progress.rounds_played, ReplayBounds::EARLY_ROUNDS)));
        return out;
    }
    // A free round is watched by its player alone, but the file may travel: nothing in it leads
    // back to them, and the keys come already translated (ReplayRecorder), so no bindings either.
    for (const auto& [name, keys] : all.sections()) {
        if (name == "online" || name == "controls") continue;
        for (const auto& [k, v] : keys) out.set(name, k, v);
    }
    return out;
}

void load_replay_save(Game& g, const Config& save) {
    if (!g.pf.config) return;
    g.pf.config->write(SAVE_FILE, save);
    load_game(g);
}
