// The scream: stops shoppers dead, and Mum hears it.
#include <algorithm>

#include "content/mum_lines.h"
#include "content/palette.h"
#include "content/perks.h"
#include "content/shopper_lines.h"
#include "content/toddler_lines.h"
#include "content/toddler_rules.h"
#include "main/game.h"

namespace {
// Fixed, so a perk that widens the scream does not carry it further to Mum.
constexpr float MUM_EARSHOT = 700.0f;
}

float Game::scream_r() const { return perk_in_play() == Perk::Lungs ? SCREAM_R * LUNGS_REACH : SCREAM_R; }

float Game::scream_cd_len() const { return perk_in_play() == Perk::Lungs ? SCREAM_CD * LUNGS_COOLDOWN : SCREAM_CD; }

void Game::do_scream() {
    if (screen != Screen::Play || end_t > 0.0f || scream_cd > 0.0f) return;
    scream_cd = scream_cd_len();
    scream_t = 0.8f;
    stats["screams"] += 1;
    last_crime = "screaming";
    guilty_t = GUILT;
    rings.push_back({pp, 0.0f});
    play("scream", static_cast<float>(rng.range(0.95, 1.1)));
    caption_sound("scream", pp);
    buzz(60);
    shake = std::max(shake, 8.0f);
    pop(pp - Vec2{0, 115}, rng.pick(SCREAMS), RED, 42, "scream");

    const float r = scream_r();
    int n = 0;
    for (Shopper& s : shoppers) {
        if (s.state == ShopperState::Gone || s.state == ShopperState::Flee || dist(s.p, pp) > r) continue;
        // Asked before the state is overwritten: this shopper was on the way to tell Mum.
        if (s.state == ShopperState::Tattle) goal_event(GoalEvent::Snitch);
        s.state = ShopperState::Frozen;
        s.timer = 3.2f;
        s.notice = 0.0f;
        say(s, rng.pick(FROZEN));
        // Shoppers already frozen count again, and their 3.2 seconds start over.
        ++n;
    }
    if (power == Power::Sonic) {
        // Replaces the longer or shorter cooldown set at the top.
        scream_cd = 1.5f;
        // Nothing is knocked here: items within 0.8 of the reach get a delay of up to 0.3 s, and
        // update_play drops them as it runs out. Those already due to fall keep their own delay.
        for (Item& it : items)
            if (it.alive && it.shelf && it.pend < 0.0f && dist(it.p, pp) <= 0.8f * r)
                it.pend = static_cast<float>(rng.range(0.0, 0.3));
    }
    if (n > 0) {
        // Three shoppers at a multiplier of 2 give 15 * 3 * 2 = 90.
        add_chaos(15.0f * static_cast<float>(n) * mult());
        stats["frozen"] += n;
        if (n >= 3) goal_event(GoalEvent::Freeze3);
    }
    if (dist(mum.p, pp) <= MUM_EARSHOT) {
        noise(pp, 6.0f);
        mum_say(rng.pick(MUM_SCREAM));
    }
}
