// The score: chaos, the combo that multiplies it, and the stars it earns.
#include <algorithm>
#include <cmath>

#include "base/commas.h"
#include "content/pa_lines.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "main/game.h"

void Game::add_chaos(float x, bool deniable) {
    chaos += x;
    if (deniable) {
        // Entries past the window can never count again; drop them so the list stays short.
        std::erase_if(recent, [this](const auto& e) { return elapsed - e.first > DENY_WIN; });
        recent.emplace_back(elapsed, x);
    }
    // A loop, as one large addition can pass several marks: with marks at 100 and 200, going from
    // 50 to 210 gives two stars. Testing stars < 3 first keeps the index in range.
    while (stars < 3 && chaos >= STARS[static_cast<std::size_t>(stars)]) {
        // Raised first, so below stars - 1 is the star just won and stars indexes the next mark.
        ++stars;
        // Written straight into the stamp's reused strings.
        Stamp& st = big_stamp(STAR_NAMES[static_cast<std::size_t>(stars - 1)], std::to_string(stars), YELLOW, stars);
        st.s.append("!");
        st.sub.append(" / 3 stars");
        if (stars < 3) {
            std::size_t next = static_cast<std::size_t>(stars);
            st.sub.append("   next: ").append(STAR_NAMES[next]).append(" at ").append(commas(static_cast<long long>(STARS[next])));
        }
        pa_say(rng.pick(PA_STAR[static_cast<std::size_t>(stars - 1)]), true);
        play("star");
        buzz(120);
    }
}

// Whole steps of 5: a combo of 14 gives 14 / 5 = 2, so 2.0; from 30 on it stays at 4.0.
float Game::mult() const { return 1.0f + std::min(3.0f, static_cast<float>(combo / 5) * 0.5f); }

float Game::combo_window() const {
    // Grows from 1.4 with no combo to 2.2 at 40 and beyond, before Keeper stretches it.
    float w = 1.4f + static_cast<float>(std::min(combo, 40)) * 0.02f;
    if (has_boost(Boost::Keeper)) w *= KEEPER_WINDOW;
    return w;
}

float Game::recent_chaos() const {
    float sum = 0.0f;
    // Age is checked again here because add_chaos drops old entries only when a deniable amount
    // comes in.
    for (const auto& [when, amount] : recent)
        if (elapsed - when <= DENY_WIN) sum += amount;
    return sum;
}

void Game::combo_tier() {
    if (end_t > 0.0f) return;
    if (std::find(COMBO_TIERS.begin(), COMBO_TIERS.end(), combo) == COMBO_TIERS.end()) return;
    if (std::find(tiers_hit.begin(), tiers_hit.end(), combo) != tiers_hit.end()) return;
    // Remembered so that losing the combo and climbing back to the same tier brings no second
    // offer.
    tiers_hit.push_back(combo);
    offer_boosts();
}

void Game::combo_cheer() {
    if (combo > 0 && combo % 10 == 0) {
        pop(pp - Vec2{0, 110}, "COMBO x" + std::to_string(combo) + "!", YELLOW, 46, "combo");
        play("combo");
    }
    if (combo == 30) goal_event(GoalEvent::Combo30);
}
