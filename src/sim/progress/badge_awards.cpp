// Badges: the award itself and the check that runs when a round finishes.
#include <algorithm>
#include <string>

#include "content/badges.h"
#include "content/outfits.h"
#include "content/palette.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/progress/badge_awards.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

namespace {
constexpr int BADGE_POP_SIZE = 32;
}  // namespace

void award(Game& g, Badge id) {
    if (g.progress.badges.has(id)) return;
    g.progress.badges.earn(id, today(g));
    g.progress.new_badges.push_back(id);
    // The end-of-round check runs before the screen changes, so its badges pop in the store too.
    if (g.shell.screen != Screen::Play) return;
    // Stacked over the toddler, which the camera always keeps in view.
    const float lift = 190.0f + 40.0f * static_cast<float>(g.progress.new_badges.size() - 1);
    // Which badges a player has is theirs, not the round's: the pop stands apart from the round's
    // own and takes no turn at its generator, so a daily goes the same way for a newcomer and a veteran.
    Pop q;
    q.p = g.toddler.pp - Vec2{0, lift};
    q.s.assign("BADGE: ").append(badge_def(id).name);
    q.base = q.s;
    q.tag = PopTag::Badge;
    q.col = YELLOW;
    q.size = BADGE_POP_SIZE;
    g.score.badge_pops.push_back(std::move(q));
    place_pop(g, g.score.badge_pops.back());
    play(g, Sound::Star, 1.3f);
}

std::string badge_name(Badge id) { return std::string(badge_def(id).name); }

void check_badges(Game& g) {
    // A trip awards its badge as it is won, after this check; a save with a won trip and no
    // badge catches up here.
    if (g.progress.trips_done > 0) award(g, Badge::Trip);

    const bool busted = g.round.outcome == Outcome::Busted;
    const bool home = g.round.outcome == Outcome::Checkout;
    int aisles_seen = 0;
    for (const AisleDef& a : aisles()) {
        auto it = g.progress.aisles_played.find(std::string(a.id));
        aisles_seen += it != g.progress.aisles_played.end() && it->second ? 1 : 0;
    }
    const int outfits_owned = static_cast<int>(g.shop.owned.outfits());

    const std::pair<Badge, bool> checks[] = {
        {Badge::Nap, g.progress.rounds_played >= 10},
        {Badge::Jam, g.score.stats.get(Stat::Splats) >= 10},
        {Badge::Caught, busted},
        {Badge::Two, home && g.mum_watch.strikes >= 2},
        {Badge::Never, home && g.score.stats.get(Stat::Angels) == 0},
        {Badge::Eggs, g.progress.eggs_total >= 100},
        {Badge::Spirit, g.score.stats.get(Stat::Browns) >= 3},
        {Badge::Hands, g.score.stats.get(Stat::Topples) >= 10},
        {Badge::Fuss, g.score.stars >= 1},
        {Badge::Skrumble, g.score.stars >= 3},
        {Badge::Viral, g.score.stats.get(Stat::Viral) > 0},
        {Badge::Close, g.score.stats.get(Stat::Close) > 0},
        {Badge::Wasnt, g.score.stats.get(Stat::Deniable) >= 5},
        {Badge::Synergies, g.progress.synergies_found.size() >= SYNERGIES.size()},
        {Badge::Aisles, aisles_seen >= static_cast<int>(aisles().size())},
        {Badge::Bagging, aisle_open(g.progress, aisle_row("checkout"))},
        {Badge::Regret, g.mess.damages >= 500.0f},
        {Badge::Hoard, g.progress.stickers >= 5000},
        {Badge::Fashion, outfits_owned >= 5},
        {Badge::Closet, outfits_owned == static_cast<int>(OUTFITS.size())},
        {Badge::Sixfig, g.progress.total_chaos >= 100000},
        {Badge::Legend, g.modes.result.total >= 40000},
    };
    for (const auto& [id, holds] : checks)
        if (holds) award(g, id);
}

int badges_per_page(const ShellState& shell) {
    const float room = shell.vh - 205 - BADGE_GRID_TOP + BADGE_CELL_GAP;
    return 2 * std::max(1, static_cast<int>(room / (BADGE_CELL_H + BADGE_CELL_GAP)));
}

int badge_pages(const ShellState& shell) {
    const int n = badges_per_page(shell);
    return (static_cast<int>(BADGES.size()) + n - 1) / n;
}
