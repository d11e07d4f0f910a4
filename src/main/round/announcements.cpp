// The store PA, the centre stamp queue, and Mum's shopping list that paces the round.
#include <algorithm>
#include <utility>

#include "content/mum_list.h"
#include "content/pa_lines.h"
#include "content/scoring.h"
#include "content/store_layout.h"
#include "main/game.h"

void Game::pa_say(std::string_view s, bool force) {
    // A line well under way is not talked over, unless the news is big.
    if (pa.t > 1.0f && !force) return;
    pa.s.assign(s);
    pa.t = 4.5f;
    pa_idle = std::max(pa_idle, 12.0f);
    play("chime");
}

Stamp& Game::big_stamp(std::string_view s, std::string_view sub, Color col, int star_n) {
    // Under pressure the newest arrival takes the last waiting place.
    if (stamps.size() >= STAMP_QUEUE) {
        spend_stamp(stamps.back());
        stamps.pop_back();
    }
    Stamp st;
    if (!spent_stamps.empty()) {
        st = std::move(spent_stamps.back());
        spent_stamps.pop_back();
    }
    st.s.assign(s);
    st.sub.assign(sub);
    st.col = col;
    st.t = 0.0f;
    st.stars = star_n;
    stamps.push_back(std::move(st));
    return stamps.back();
}

void Game::spend_stamp(Stamp& s) {
    if (spent_stamps.size() < STAMP_QUEUE) spent_stamps.push_back(std::move(s));
}

void Game::update_overlays(float dt) {
    pa.t = std::max(0.0f, pa.t - dt);
    place_messages();
    if (stamps.empty()) return;
    stamps.front().t += dt;
    if (stamps.front().t <= STAMP_TIME) return;
    spend_stamp(stamps.front());
    stamps.erase(stamps.begin());
}

void Game::place_messages() {
    // Which messages may show: the PA, the teaching and warning lines, the early rounds' how-to.
    const bool pa_up = pa.t > 0.0f;
    const bool hints_up = end_t <= 0.0f && (tut || charge > 0.0f || mum.state == MumState::Warn || mum.state == MumState::Look ||
                                            mum.state == MumState::Hunt);
    const bool how_to_up = end_t <= 0.0f && !tut && rounds_played < 3 && elapsed < 6.0f;
    // Each moves only off someone and onto no one, so none flickers at the edge; each new PA
    // line starts in its usual place.
    auto move_off = [this](bool& moved, bool showing, auto place) {
        if (showing && covers_someone(place(moved)) && !covers_someone(place(!moved))) moved = !moved;
    };
    if (!pa_up) pa_high = false;
    move_off(pa_high, pa_up, [this](bool high) { return pa_box(high); });
    move_off(hints_low, hints_up, [this](bool low) { return hints_band(low); });
    move_off(how_to_high, how_to_up, [this](bool high) { return how_to_band(high); });
}

void Game::update_list(float) {
    const int n = static_cast<int>(MUM_LIST.size());
    int target;
    if (finale) {
        target = n - 1;
    } else if (!run.empty()) {
        target = std::min(n - 1, 3 * run.leg + static_cast<int>(elapsed / (round_len() / 3.0f)));
    } else {
        target = std::min(n, static_cast<int>(elapsed / (ROUND_LEN / static_cast<float>(n))));
    }
    while (list_i < target) {
        mum_say(MUM_GOT[static_cast<std::size_t>(list_i)]);
        ++list_i;
        if (list_i == n - 1) pa_say(rng.pick(PA_LAST), true);
    }
}
