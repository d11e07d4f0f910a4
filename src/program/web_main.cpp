// The game in a browser page: the web backend around the same game object.
#include <cstdio>

#include "app/game_adapter.h"
#include "app/game_start.h"
#include "tools/web_bench.h"
#include "app/replay_files.h"
#include "sim/game.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_config_store.h"
#include "platform/web/web_device.h"
#include "platform/web/web_host.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_net.h"
#include "sim/record/replay_recorder.h"

int main() {
    if (!WebCanvas::create_context()) {
        std::fprintf(stderr, "skrumble: this browser has no WebGL\n");
        return 1;
    }
    // Everything lives as long as the page: the frame loop never returns.
    static WebCanvas canvas;
    static WebAudio audio;
    static WebDevice device;
    static WebKeys keys;
    static WebConfigStore config("/save");
    static WebNet net;
    static WebHost host(canvas, keys, config, net, audio);
    Platform pf;
    pf.canvas = &canvas;
    pf.audio = &audio;
    pf.device = &device;
    pf.keys = &keys;
    pf.config = &config;
    pf.net = &net;
    host.view_size(pf.view_w, pf.view_h);
    pf.beyond = host.beyond();
    static Game g(pf);
    // Rounds are recorded as on the desktop: a scored daily's post carries its replay.
    static ReplayRecorder recorder;
    static ReplayFiles replays("/save", "");
    replays.attach(recorder);
    GameStart start;
    start.recorder = &recorder;
    start.replays = &replays;
    // The page's own service, on the page's own scheme.
    start.api_base = device.origin();
    start.font_path = "/PatrickHand-Regular.ttf";
    static GameAdapter entry(g);
    uint64_t seed = 1;
    const bool bench = WebHost::bench_asked(seed);
    if (bench) {
        start.seed = seed;
        host.set_fixed_step(1.0f / 60.0f);
    }
    start_game(g, start);
    static WebBench watch(g, seed, [](const std::string& json) { WebHost::report_bench(json); });
    if (bench) host.watch(watch);
    host.run(entry);
    return 0;
}
