// The store PA, the centre stamp queue, and Mum's shopping list that paces the round.
#include <algorithm>

#include "content/mum_list.h"
#include "content/pa_lines.h"
#include "content/scoring.h"
#include "content/store_layout.h"
#include "main/game.h"

void Game::pa_say(const std::string& s, bool force) {
    // A line well under way is not talked over, unless the news is big.
    if (pa.t > 1.0f && !force) return;
    pa = PaLine{s, 4.5f};
    pa_idle = std::max(pa_idle, 12.0f);
    play("chime");
}

void Game::big_stamp(const std::string& s, const std::string& sub, Color col, int star_n) {
    // Under pressure the newest arrival takes the last waiting place.
    if (stamps.size() >= STAMP_QUEUE) stamps.pop_back();
    stamps.push_back(Stamp{s, sub, col, 0.0f, star_n});
}

void Game::update_overlays(float dt) {
    pa.t = std::max(0.0f, pa.t - dt);
    if (stamps.empty()) return;
    stamps.front().t += dt;
    if (stamps.front().t > STAMP_TIME) stamps.erase(stamps.begin());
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
