// The score: chaos, the combo that multiplies it, and the stars it earns.
#include <algorithm>
#include <cmath>

#include "base/commas.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "sim/game.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

void add_chaos(Game& g, float x, bool deniable) {
    g.score.chaos += x;
    if (deniable) {
        // Entries past the window can never count again; drop them so the list stays short.
        std::erase_if(g.score.recent, [&g](const auto& e) { return g.round.elapsed - e.first > DENY_WIN; });
        g.score.recent.emplace_back(g.round.elapsed, x);
    }
    // A loop, since one large award can pass several thresholds; each star then gets its own
    // stamp. The stars < 3 test also keeps the index inside STARS.
    while (g.score.stars < 3 && g.score.chaos >= STARS[static_cast<std::size_t>(g.score.stars)]) {
        ++g.score.stars;
        // Written straight into the stamp's reused strings.
        Stamp& st = big_stamp(g, STAR_NAMES[static_cast<std::size_t>(g.score.stars - 1)], std::to_string(g.score.stars),
                              YELLOW, g.score.stars);
        // st refers into the stamp queue, so finish writing it before anything adds or removes a
        // stamp.
        st.s.append("!");
        st.sub.append(" / 3 stars");
        if (g.score.stars < 3) {
            std::size_t next = static_cast<std::size_t>(g.score.stars);
            st.sub.append("   next: ").append(STAR_NAMES[next]).append(" at ").append(commas(static_cast<long long>(STARS[next])));
        }
        pa_say(g, g.rng.pick(PA_STAR[static_cast<std::size_t>(g.score.stars - 1)]), true);
        play(g, Sound::Star);
        buzz(g, 120);
    }
}

// Integer division makes this climb in steps of 0.5 for every 5 combo: 14 gives 2.0, 15 gives 2.5,
// and from 30 on it stays at 4.0.
float mult(const ScoreState& score) { return 1.0f + std::min(3.0f, static_cast<float>(score.combo / 5) * 0.5f); }

// Seconds before the combo lapses: 1.4 at zero, 1.6 at 10, and 2.2 from 40 on, before Keeper
// scales it.
float combo_window(const Game& g) {
    float w = 1.4f + static_cast<float>(std::min(g.score.combo, 40)) * 0.02f;
    if (has_boost(g.powers, Boost::Keeper)) w *= KEEPER_WINDOW;
    return w;
}

// Checks the window again because add_chaos prunes the list only when a deniable entry arrives.
float recent_chaos(const Game& g) {
    float sum = 0.0f;
    for (const auto& [when, amount] : g.score.recent)
        if (g.round.elapsed - when <= DENY_WIN) sum += amount;
    return sum;
}

// Matches the exact combo, so a combo that jumps over a tier gets no offer. tiers_hit stops a tier
// from offering again after the combo is lost and rebuilt.
void combo_tier(Game& g) {
    if (g.round.end_t > 0.0f) return;
    if (std::find(COMBO_TIERS.begin(), COMBO_TIERS.end(), g.score.combo) == COMBO_TIERS.end()) return;
    if (std::find(g.score.tiers_hit.begin(), g.score.tiers_hit.end(), g.score.combo) != g.score.tiers_hit.end()) return;
    g.score.tiers_hit.push_back(g.score.combo);
    offer_boosts(g);
}

void combo_cheer(Game& g) {
    if (g.score.combo > 0 && g.score.combo % 10 == 0) {
        pop(g, g.toddler.pp - Vec2{0, 110}, "COMBO x" + std::to_string(g.score.combo) + "!", YELLOW, 46, PopTag::Combo);
        play(g, Sound::Combo);
    }
    if (g.score.combo == 30) goal_event(g, GoalEvent::Combo30);
}
