/*
 * Lets the round run until its clock reaches the wanted moment, then draws that one moment on the
 * software screen, writes it as a PNG and ends the loop by returning false.
 */
#include "tools/live_capture.h"

#include <iostream>

#include "tools/capture.h"
#include "sim/game.h"
#include "platform/headless/soft_screen.h"
#include "platform/sdl/sdl_canvas.h"
#include "sim/shell/shell.h"

bool LiveCapture::after_frame(const FrameTimes&) {
    if (g_.shell.screen != Screen::Play || g_.round.elapsed < at_) return true;
    // The pause card and the intro card are shown over this very moment.
    if (def_.name == "paused" || def_.name == "intro") show_screen(g_.shell, screen_named(def_.name));
    screen_.set_raster(true);
    screen_.canvas().set_tessellate(true);
    screen_.begin_frame();
    if (def_.draw) def_.draw(g_, screen_.canvas());
    else g_.draw();
    screen_.end_frame();
    // Set before the write, so taken() can be true while status() is still 1.
    taken_ = true;
    if (screen_.write_png(out_)) {
        status_ = 0;
    } else {
        std::cerr << "skrumble: cannot write " << out_ << "\n";
    }
    return false;
}
