#include "app/game_start.h"

#include "app/options.h"
#include "app/replay_files.h"
#include "sim/game.h"
#include "view/attach_view.h"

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
    g.shell.recorder = s.recorder;
    if (!s.api_base.empty()) g.online.api_base = s.api_base;
    g.shell.seeded = s.seed.has_value();
    g.shell.seed = s.seed.value_or(0);
    g.shell.font_path = s.font_path;
    g.startup();
    if (s.replays) s.replays->restore_daily(g);
}
