// The Teen films the toddler: caught by Mum it runs, otherwise the video goes viral.
#include "base/commas.h"
#include "content/mum_lines.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/shopper_lines.h"
#include "main/game.h"

void Game::shopper_film(Shopper& s, float dt) {
    s.timer -= dt;
    if (dist(s.p, pp) > 1.0f) s.dir = (pp - s.p).unit();
    if (s.say_t < -1.0f) say(s, FILMING[rng.pick_index(FILMING.size())]);

    bool caught = dist(mum.p, s.p) <= 220.0f ||
                  ((mum.state == MumState::Look || mum.state == MumState::Hunt) &&
                   in_cone(mum.p, mum.dir, mum_range(), mum_half(), s.p) && los(mum.p, s.p));
    if (caught) {
        suspicion = std::min(100.0f, suspicion + 20.0f);
        mum_say(MUM_FILM[rng.pick_index(MUM_FILM.size())]);
        say(s, "ok ok deleting");
        s.state = ShopperState::Flee;
        route_into(s.p, nearest_exit(s.p), s.route);
        return;
    }
    if (s.timer > 0.0f) return;
    // Half of the chaos made on camera, and a viral clip is worth something anyway.
    float bonus = std::max(150.0f, (chaos - s.c0) * 0.5f);
    add_chaos(bonus, false);
    stats["viral"] += 1;
    pop_text.assign(VIRAL[rng.pick_index(VIRAL.size())]).append(" +").append(commas(static_cast<long long>(bonus)));
    pop(s.p - Vec2{0, 150}, pop_text, SKY, 38, "viral");
    say(s, "posted. ur famous kid");
    play("viral");
    pa_say(PA_VIRAL[rng.pick_index(PA_VIRAL.size())]);
    goal_event(GoalEvent::Viral);
    s.state = ShopperState::Leave;
    route_into(s.p, nearest_exit(s.p), s.route);
}
