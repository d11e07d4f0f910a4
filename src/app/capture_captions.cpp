// Sound captions in a round: a shelf toppling, the toddler screaming and Mum looking up, all in
// view, and a shopper's gasp from below the view, shown at the bottom edge.
#include <cmath>

#include "main/game.h"

void setup_captions(Game& g) {
    g.rounds_played = 5;
    g.aisle = Aisle::Zindle;
    g.captions_on = true;
    g.start_round();
    g.screen = Screen::Play;
    g.elapsed = 30.0f;
    g.pp = {185, 1300};
    g.cam_y = 640;
    g.mum.p = {535, 1620};
    g.mum.state = MumState::Browse;
    // A section in view, away from the toddler's own words.
    for (const auto& [sec, slots] : g.sections) {
        const Vec2 m = g.section_middle(sec);
        if (m.y > g.cam_y + 300 && m.y < g.cam_y + 560 && std::fabs(m.x - g.pp.x) > 150) {
            g.topple(sec);
            break;
        }
    }
    g.do_scream();
    g.mum_looks_up(g.mum.p);
    g.caption_sound("gasp", {420, g.cam_y + g.vh + 400});
    g.stamps.clear();
    for (Caption& c : g.captions) c.t = 0.3f;
}
