/*
 * Prepares a fresh game in a fixed order: view, shell settings and service address first, then
 * startup, then the kept replay.
 */
#include "app/game_start.h"

#include "app/options.h"
#include "app/replay_files.h"
#include "sim/game.h"
#include "view/attach_view.h"
#include "sim/shell/shell.h"
#include "sim/online/online.h"

// Text of slashes alone comes back empty, which start_game takes as no address.
std::string api_base_of(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

GameStart start_of(const Options& o) {
    GameStart s;
    if (!o.api.empty()) s.api_base = api_base_of(o.api);
    s.seed = o.seed;
    return s;
}

void start_game(Game& g, const GameStart& s) {
    attach_view(g);
    configure_shell(g.shell, s.recorder, s.seed, s.font_path);
    if (!s.api_base.empty()) set_api_base(g.online, s.api_base);
    g.startup();
    if (s.replays) s.replays->restore_daily(g);
}
