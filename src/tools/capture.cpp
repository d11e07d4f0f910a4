#include "tools/capture.h"

#include <cstdio>
#include <string>

#include "app/game_start.h"
#include "app/options.h"
#include "sim/game.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/soft_screen.h"
#include "ports/canvas.h"
#include "ports/null_audio.h"
#include "platform/sdl/sdl_canvas.h"

namespace {
// Frames drawn before the picture is taken: the atlas is in use from the third.
constexpr int WARM_FRAMES = 3;


// {"view":[w,h],"buttons":[{"id":..,"r":[x,y,w,h]},...]}, in view units.
bool write_buttons(const Game& g, float view_w, float view_h, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "{\"view\":[%g,%g],\"buttons\":[", static_cast<double>(view_w), static_cast<double>(view_h));
    const char* sep = "";
    for (const ButtonHit& b : g.input.btns) {
        // Button ids are the game's own lower-case words: nothing in them needs escaping.
        std::fprintf(f, "%s{\"id\":\"%s\",\"r\":[%g,%g,%g,%g]}", sep, b.id.c_str(), static_cast<double>(b.r.x),
                     static_cast<double>(b.r.y), static_cast<double>(b.r.w), static_cast<double>(b.r.h));
        sep = ",";
    }
    std::fprintf(f, "]}\n");
    return std::fclose(f) == 0;
}
}  // namespace

const CaptureDef* find_capture(std::string_view name) {
    for (const CaptureDef& d : capture_defs()) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

int run_capture(const Options& o) {
    const CaptureDef* def = find_capture(o.capture);
    if (!def) {
        std::string known;
        for (const CaptureDef& d : capture_defs()) known += (known.empty() ? "" : ", ") + std::string(d.name);
        std::fprintf(stderr, "skrumble: unknown capture '%s'; known captures: %s\n", o.capture.c_str(), known.c_str());
        return 2;
    }
    int w = def->w > 0 ? def->w : o.size_w;
    int h = def->h > 0 ? def->h : o.size_h;
    // The game lays the picture out at its own size; --size only scales what reaches the PNG.
    // Insets take the view in from the picture's edges; a drawing of its own fills the picture.
    const ViewBeyond in = def->draw ? ViewBeyond{} : o.insets;
    const float view_w = static_cast<float>(w) - in.left - in.right;
    const float view_h = static_cast<float>(h) - in.top - in.bottom;
    if (view_w < 16.0f || view_h < 16.0f) {
        std::fprintf(stderr, "skrumble: --insets leave no view in a %dx%d picture\n", w, h);
        return 2;
    }
    if (def->scales && o.size_given) w = o.size_w, h = o.size_h;
    SoftScreen screen(w, h);
    if (!screen.ok()) {
        std::fprintf(stderr, "skrumble: cannot make a %dx%d software screen\n", w, h);
        return 1;
    }
    screen.set_transparent(def->transparent);
    HeadlessDevice device;
    device.display = true;
    device.date_override = o.date;
    HeadlessKeys keys;
    NullAudio audio;
    Platform pf;
    pf.canvas = &screen.canvas();
    pf.audio = &audio;
    pf.device = &device;
    pf.keys = &keys;
    pf.view_w = view_w;
    pf.view_h = view_h;
    pf.beyond = in;

    Game g(pf);
    // Canned pictures come out the same every time unless a seed is asked for.
    GameStart start;
    start.seed = o.seed.value_or(1);
    start_game(g, start);
    // The pictures show the phone game, so its lines speak to a finger.
    g.input.hands = Hands::Touch;
    if (!g.shell.font_ok) std::fprintf(stderr, "skrumble: cannot read the font %s\n", g.shell.font_path.c_str());
    if (def->setup) def->setup(g);

    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < WARM_FRAMES; ++i) {
        g.frame(dt);
        screen.begin_frame();
        {
            CanvasFrame view(screen.canvas(), {in.left, in.top});
            g.draw();
        }
        screen.end_frame();
    }
    if (def->draw) {
        screen.begin_frame();
        {
            CanvasFrame f(screen.canvas(), {0, 0}, 0.0f, static_cast<float>(w) / view_w, static_cast<float>(h) / view_h);
            def->draw(g, screen.canvas());
        }
        screen.end_frame();
    }
    if (!screen.write_png(o.out)) {
        std::fprintf(stderr, "skrumble: cannot write %s\n", o.out.c_str());
        return 1;
    }
    if (!o.buttons.empty() && !write_buttons(g, view_w, view_h, o.buttons)) {
        std::fprintf(stderr, "skrumble: cannot write %s\n", o.buttons.c_str());
        return 1;
    }
    return 0;
}
