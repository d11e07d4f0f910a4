// What a finished round earns: the total, stickers, rank, unlocks and lifetime counters.
#include <algorithm>
#include <climits>

#include "content/assist_rules.h"
#include "content/rewards.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/progress/badge_awards.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "sim/record/replay_recorder.h"
#include "sim/shell/shell.h"

namespace {
// Lifetime sums stop at the top instead of wrapping around.
int add_capped(int a, int b) { return static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(a) + b)); }
}  // namespace

std::string rank_for(int c) {
    std::string_view name = RANKS.front().name;
    // Keeps the last row that fits, so RANKS must rise by threshold; a score below them all still
    // gets the first name.
    for (const RankRow& r : RANKS)
        if (r.threshold <= c) name = r.name;
    return std::string(name);
}

// Fills the result while the best and the star total are still those from before the round, then
// adds the round to progress, settles the daily and the party, checks badges and saves. The next
// screen comes last. Moving a step changes what the later ones see.
void finish_round(Game& g) {
    const bool busted = g.round.outcome == Outcome::Busted;
    // Far beyond any real round, but a float past the int range must never be cast.
    const double c = std::clamp(static_cast<double>(g.score.chaos), -1.0e8, 1.0e8);
    const int base = static_cast<int>(c);
    // Worked out from c before its fraction is dropped; a busted round gets neither this nor the
    // finale bonus.
    int bonus = busted ? 0 : static_cast<int>(CHECKOUT_BONUS_RATE * c);
    if (g.modes.finale && !busted) bonus += FINALE_BONUS;
    const int total = base + bonus;
    int earned = total / STICKER_RATE;
    // The division drops the remainder: 7 stickers become 3.
    if (busted) earned /= 2;

    RoundResult r;
    r.outcome = g.round.outcome;
    r.bonus = bonus;
    r.total = total;
    r.stickers = earned;
    // Compared before progress.best is raised further down; equalling the old best does not count
    // as a new one.
    r.best = total > g.progress.best;
    r.prev_best = g.progress.best;
    r.stats = g.score.stats;
    r.wrecked = g.mess.wrecked;
    r.rank = rank_for(total);
    r.stars = g.score.stars;
    for (const Goal& goal : g.score.goals)
        r.goals.push_back({std::string(goal.g.name), std::string(goal.g.desc), goal.done, goal.n, goal.g.need});
    r.ever = static_cast<int>(g.progress.goals_done.size());
    // The first row above the total is the next rank, so this too needs rising thresholds. At the
    // top rank no row matches, and next_rank stays empty with to_next at 0.
    for (const RankRow& row : RANKS)
        if (row.threshold > total) {
            r.next_rank = std::string(row.name);
            r.to_next = row.threshold - total;
            break;
        }
    if (busted) r.gave_away = std::string(bust_line(g.mum_watch.bust_reason));
    // Party rounds are everyone's, so they neither add to the run nor break it.
    if (g.modes.party.empty()) g.modes.busts_in_row = busted ? g.modes.busts_in_row + 1 : 0;
    r.assist_offer = busted && g.modes.busts_in_row >= ASSIST_OFFER_BUSTS && !g.settings.assist_on && !fair(g.modes);
    r.line = std::string(busted ? RESULTS_BUSTED[g.rng.pick_index(RESULTS_BUSTED.size())]
                                : CHECKOUT[g.rng.pick_index(CHECKOUT.size())]);

    int was_open = 0;
    // Counted before this round's stars are added, so the second count shows whether they opened
    // an aisle.
    for (const AisleDef& a : aisles()) was_open += aisle_open(g.progress, a) ? 1 : 0;
    g.progress.stars_ever = add_capped(g.progress.stars_ever, g.score.stars);
    int now_open = 0;
    const AisleDef* last_open = nullptr;
    for (const AisleDef& a : aisles())
        if (aisle_open(g.progress, a)) {
            ++now_open;
            last_open = &a;
        }
    // If one round opens two aisles, only the one later in the table is named.
    if (now_open > was_open && last_open) r.unlocked = std::string(last_open->name);
    r.aisle = std::string(g.round.AI->name);
    r.twist = twist_name(g.modes.twist);
    g.modes.result = std::move(r);

    // A first visit creates the entry at 0, so a total of -5 leaves it at 0.
    int& ab = g.progress.aisle_best[std::string(name_of(g.round.aisle))];
    ab = std::max(ab, total);
    g.progress.total_chaos = add_capped(g.progress.total_chaos, total);
    g.progress.stickers = add_capped(g.progress.stickers, earned);
    g.progress.best = std::max(g.progress.best, total);
    g.progress.rounds_played += 1;
    g.progress.aisles_played[std::string(name_of(g.round.aisle))] = true;
    // Sealed before the score is posted, which carries it.
    if (ReplayRecorder* recorder = round_recorder(g.shell)) {
        std::string bytes = recorder->finish(g);
        // Only the day's scored go is ever posted: a free round after it must not take its place.
        if (g.modes.daily && g.modes.daily_scored) {
            keep_daily_replay(g.online, std::move(bytes), g.modes.daily_run_date);
        }
    }

    if (g.modes.daily) {
        g.modes.result.daily = DailySummary{};
        g.modes.result.daily.present = true;
        g.modes.result.daily.score = g.progress.daily_score;
        g.modes.result.daily.date = g.modes.daily_run_date;
        if (g.modes.daily_scored) {
            // The returned summary replaces the whole struct, so present and score have to be set
            // again after it.
            g.modes.result.daily = finish_daily(g, total, g.modes.daily_run_date);
            g.modes.result.daily.present = true;
            g.modes.result.daily.score = total;
            if (g.settings.online_on) lb_post_daily(g, total, g.modes.daily_run_date);
        }
        g.modes.daily_scored = false;
    }
    if (!g.modes.party.empty()) {
        // party_done compares the number of scores with the players, so each go must add exactly
        // one.
        g.modes.party.scores.push_back(total);
        g.modes.result.party = {true, g.modes.party.turn + 1, g.modes.party.players};
    }

    // Runs before the copy and the save below, so the results list badges awarded here.
    check_badges(g);
    g.modes.result.badges = g.progress.new_badges;
    save_game(g);
    if (!g.modes.run.empty()) {
        // During a trip trip_leg_done takes over, and the results screen is not shown from here.
        trip_leg_done(g);
        return;
    }
    show_screen(g.shell, Screen::Results);
}
