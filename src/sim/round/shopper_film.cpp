// The Teen films the toddler: caught by Mum it runs, otherwise the video goes viral.
#include "base/commas.h"
#include "content/mum_lines.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/shopper_lines.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/geometry.h"
#include "sim/round/mum.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// Runs each step while the state is Film, which shopper_notice() starts with a 4.5 second timer.
// It ends in one of two ways: Flee if Mum catches the Teen first, or Leave once the clip is
// posted.
void shopper_film(Game& g, Shopper& s, float dt) {
    s.timer -= dt;
    if (dist(s.p, g.toddler.pp) > 1.0f) s.dir = (g.toddler.pp - s.p).unit();
    // say() sets say_t to 2 and it falls on below zero, so a new line comes about three seconds
    // after the last one began.
    if (s.say_t < -1.0f) say(s, FILMING[g.rng.pick_index(FILMING.size())]);

    // Within 220 Mum catches the Teen whatever her state or facing, even through a shelf. Farther
    // off she must be looking or hunting, with the Teen in her cone and no shelf between.
    bool caught = dist(g.mum.p, s.p) <= 220.0f ||
                  ((g.mum.state == MumState::Look || g.mum.state == MumState::Hunt) &&
                   in_cone(g.mum.p, g.mum.dir, mum_range(g), mum_half(g.mum_watch), s.p) && los(g.round, g.mum.p, s.p));
    if (caught) {
        g.mum_watch.suspicion = std::min(100.0f, g.mum_watch.suspicion + 20.0f);
        mum_say(g, MUM_FILM[g.rng.pick_index(MUM_FILM.size())]);
        say(s, "ok ok deleting");
        s.state = ShopperState::Flee;
        route_into(g.round, s.p, nearest_exit(s.p), s.route);
        return;
    }
    if (s.timer > 0.0f) return;
    // Half of the chaos made on camera, and a viral clip is worth something anyway.
    float bonus = std::max(150.0f, (g.score.chaos - s.c0) * 0.5f);
    // Filming that began at 400 chaos and ends at 1000 pays 300; a rise of only 200 would give 100
    // and is lifted to 150.
    add_chaos(g, bonus, false);
    g.score.stats[Stat::Viral] += 1;
    g.score.pop_text.assign(VIRAL[g.rng.pick_index(VIRAL.size())])
        .append(" +")
        .append(commas(static_cast<long long>(bonus)));
    pop(g, s.p - Vec2{0, 150}, g.score.pop_text, SKY, 38, PopTag::Viral);
    say(s, "posted. ur famous kid");
    play(g, Sound::Viral);
    pa_say(g, PA_VIRAL[g.rng.pick_index(PA_VIRAL.size())]);
    goal_event(g, GoalEvent::Viral);
    s.state = ShopperState::Leave;
    // The route was cleared when filming began, and update_shopper() turns a leaving shopper with
    // an empty route into Gone on the spot.
    route_into(g.round, s.p, nearest_exit(s.p), s.route);
}
