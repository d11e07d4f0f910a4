// The scream: stops shoppers dead, and Mum hears it.
#include <algorithm>

#include "content/mum_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/shopper_lines.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/round/crowd.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/sound.h"
#include "sim/shell/shell.h"

namespace {
constexpr float MUM_EARSHOT = 700.0f;
}

// Lungs counts for nothing in the daily or a party, where perk_in_play gives no perk.
float scream_r(const Game& g) { return perk_in_play(g) == Perk::Lungs ? SCREAM_R * LUNGS_REACH : SCREAM_R; }

float scream_cd_len(const Game& g) { return perk_in_play(g) == Perk::Lungs ? SCREAM_CD * LUNGS_COOLDOWN : SCREAM_CD; }

void do_scream(Game& g) {
    if (g.shell.screen != Screen::Play || g.round.end_t > 0.0f || g.toddler.scream_cd > 0.0f) return;
    g.toddler.scream_cd = scream_cd_len(g);
    g.toddler.scream_t = 0.8f;
    g.score.stats[Stat::Screams] += 1;
    g.mum_watch.last_crime = "screaming";
    g.toddler.guilty_t = GUILT;
    g.mess.rings.push_back({g.toddler.pp, 0.0f});
    play(g, Sound::Scream, static_cast<float>(g.rng.range(0.95, 1.1)));
    caption_sound(g, CaptionId::Scream, g.toddler.pp);
    buzz(g, 60);
    shake_at_least(g.shell, 8.0f);
    pop(g, g.toddler.pp - Vec2{0, 115}, g.rng.pick(SCREAMS), RED, 42, PopTag::Scream);

    const float r = scream_r(g);
    int n = 0;
    for (Shopper& s : g.crowd.shoppers) {
        // Shoppers already frozen are hit again, which restarts their 3.2 seconds and counts them
        // in n.
        if (s.state == ShopperState::Gone || s.state == ShopperState::Flee || dist(s.p, g.toddler.pp) > r) continue;
        // Must come before state is overwritten below, or a tattling shopper could no longer be
        // told apart.
        if (s.state == ShopperState::Tattle) goal_event(g, GoalEvent::Snitch);
        s.state = ShopperState::Frozen;
        s.timer = 3.2f;
        s.notice = 0.0f;
        say(s, g.rng.pick(FROZEN));
        ++n;
    }
    if (g.powers.power == Power::Sonic) {
        // Replaces the cooldown set at the top. Shelf items within 80 percent of the reach get a
        // short random pend, and update_play's loop drops them when it runs out; items already
        // waiting to fall keep their time.
        g.toddler.scream_cd = 1.5f;
        for (Item& it : g.round.items)
            if (it.alive && it.shelf && it.pend < 0.0f && dist(it.p, g.toddler.pp) <= 0.8f * r)
                it.pend = static_cast<float>(g.rng.range(0.0, 0.3));
    }
    if (n > 0) {
        // Three shoppers at a multiplier of 2 make 90 chaos.
        add_chaos(g, 15.0f * static_cast<float>(n) * mult(g.score));
        g.score.stats[Stat::Frozen] += n;
        if (n >= 3) goal_event(g, GoalEvent::Freeze3);
    }
    // Mum's hearing is a fixed 700, whatever the scream's reach, and she reacts even when no
    // shopper was stopped.
    if (dist(g.mum.p, g.toddler.pp) <= MUM_EARSHOT) {
        noise(g, g.toddler.pp, 6.0f);
        mum_say(g, g.rng.pick(MUM_SCREAM));
    }
}
