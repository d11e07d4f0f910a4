// The store PA, the centre stamp queue, and Mum's shopping list that paces the round.
#include <algorithm>
#include <utility>

#include "content/mum_list.h"
#include "content/pa_lines.h"
#include "content/scoring.h"
#include "content/store_layout.h"
#include "sim/game.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/overlay_places.h"
#include "sim/shell/sound.h"

void pa_say(Game& g, std::string_view s, bool force) {
    // A line well under way is not talked over, unless the news is big.
    if (g.score.pa.t > 1.0f && !force) return;
    g.score.pa.s.assign(s);
    g.score.pa.t = 4.5f;
    g.score.pa_idle = std::max(g.score.pa_idle, 12.0f);
    play(g, Sound::Chime);
}

Stamp& big_stamp(Game& g, std::string_view s, std::string_view sub, Color col, int star_n) {
    // Under pressure the newest arrival takes the last waiting place.
    if (g.score.stamps.size() >= STAMP_QUEUE) {
        spend_stamp(g.score, g.score.stamps.back());
        g.score.stamps.pop_back();
    }
    Stamp st;
    if (!g.score.spent_stamps.empty()) {
        st = std::move(g.score.spent_stamps.back());
        g.score.spent_stamps.pop_back();
    }
    st.s.assign(s);
    st.sub.assign(sub);
    st.col = col;
    st.t = 0.0f;
    st.stars = star_n;
    g.score.stamps.push_back(std::move(st));
    return g.score.stamps.back();
}

void spend_stamp(ScoreState& score, Stamp& s) {
    if (score.spent_stamps.size() < STAMP_QUEUE) score.spent_stamps.push_back(std::move(s));
}

void update_overlays(Game& g, float dt) {
    g.score.pa.t = std::max(0.0f, g.score.pa.t - dt);
    place_messages(g);
    if (g.score.stamps.empty()) return;
    g.score.stamps.front().t += dt;
    if (g.score.stamps.front().t <= STAMP_TIME) return;
    spend_stamp(g.score, g.score.stamps.front());
    g.score.stamps.erase(g.score.stamps.begin());
}

void place_messages(Game& g) {
    // Which messages may show: the PA, the teaching and warning lines, the early rounds' how-to.
    const bool pa_up = g.score.pa.t > 0.0f;
    const bool hints_up =
        g.round.end_t <= 0.0f && (g.round.tut || g.toddler.charge > 0.0f || g.mum.state == MumState::Warn ||
                                  g.mum.state == MumState::Look || g.mum.state == MumState::Hunt);
    const bool how_to_up =
        g.round.end_t <= 0.0f && !g.round.tut && g.progress.rounds_played < 3 && g.round.elapsed < 6.0f;
    // Each moves only off someone and onto no one, so none flickers at the edge; each new PA
    // line starts in its usual place.
    auto move_off = [&g](bool& moved, bool showing, auto place) {
        if (showing && covers_someone(g, place(moved)) && !covers_someone(g, place(!moved))) moved = !moved;
    };
    if (!pa_up) g.score.pa_high = false;
    move_off(g.score.pa_high, pa_up, [&g](bool high) { return pa_box(g, high); });
    move_off(g.score.hints_low, hints_up, [&g](bool low) { return hints_band(g, low); });
    move_off(g.score.how_to_high, how_to_up, [&g](bool high) { return how_to_band(g, high); });
}

void update_list(Game& g, float) {
    const int n = static_cast<int>(MUM_LIST.size());
    int target;
    if (g.modes.finale) {
        target = n - 1;
    } else if (!g.modes.run.empty()) {
        target = std::min(n - 1, 3 * g.modes.run.leg + static_cast<int>(g.round.elapsed / (round_len(g.modes) / 3.0f)));
    } else {
        target = std::min(n, static_cast<int>(g.round.elapsed / (ROUND_LEN / static_cast<float>(n))));
    }
    while (g.score.list_i < target) {
        mum_say(g, MUM_GOT[static_cast<std::size_t>(g.score.list_i)]);
        ++g.score.list_i;
        if (g.score.list_i == n - 1) pa_say(g, g.rng.pick(PA_LAST), true);
    }
}
