// Sound captions in a round: a shelf toppling, the toddler screaming and Mum looking up, all in
// view, and a shopper's gasp from below the view, shown at the bottom edge.
#include <cmath>

#include "sim/game.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/shell.h"

void setup_captions(Game& g) {
    g.progress.rounds_played = 5;
    choose_aisle(g.round, Aisle::Zindle);
    g.settings.captions_on = true;
    start_round(g);
    show_screen(g.shell, Screen::Play);
    g.round.elapsed = 30.0f;
    g.toddler.pp = {185, 1300};
    g.round.cam_y = 640;
    g.mum.p = {535, 1620};
    g.mum.state = MumState::Browse;
    // A section in view, away from the toddler's own words.
    for (const auto& [sec, slots] : g.round.sections) {
        const Vec2 m = section_middle(g, sec);
        if (m.y > g.round.cam_y + 300 && m.y < g.round.cam_y + 560 && std::fabs(m.x - g.toddler.pp.x) > 150) {
            topple(g, sec);
            break;
        }
    }
    do_scream(g);
    mum_looks_up(g, g.mum.p);
    caption_sound(g, CaptionId::Gasp, {420, g.round.cam_y + g.shell.vh + 400});
    g.score.stamps.clear();
    for (Caption& c : g.score.captions) c.t = 0.3f;
}
