// What a finished round earns: the total, stickers, rank, unlocks and lifetime counters.
#include <algorithm>
#include <climits>

#include "content/assist_rules.h"
#include "content/rewards.h"
#include "main/game.h"
#include "replay/replay_recorder.h"

namespace {
// Lifetime sums stop at the top instead of wrapping around.
int add_capped(int a, int b) { return static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(a) + b)); }
}  // namespace

std::string Game::rank_for(int c) {
    std::string_view name = RANKS.front().name;
    for (const RankRow& r : RANKS)
        if (r.threshold <= c) name = r.name;
    return std::string(name);
}

void Game::finish_round() {
    const bool busted = outcome == Outcome::Busted;
    // Far beyond any real round, but a float past the int range must never be cast.
    const double c = std::clamp(static_cast<double>(chaos), -1.0e8, 1.0e8);
    const int base = static_cast<int>(c);
    int bonus = busted ? 0 : static_cast<int>(CHECKOUT_BONUS_RATE * c);
    if (finale && !busted) bonus += FINALE_BONUS;
    const int total = base + bonus;
    int earned = total / STICKER_RATE;
    if (busted) earned /= 2;

    RoundResult r;
    r.outcome = outcome;
    r.bonus = bonus;
    r.total = total;
    r.stickers = earned;
    r.best = total > best;
    r.prev_best = best;
    r.stats = stats;
    r.wrecked = wrecked;
    r.rank = rank_for(total);
    r.stars = stars;
    for (const Goal& goal : goals)
        r.goals.push_back({std::string(goal.g.name), std::string(goal.g.desc), goal.done, goal.n, goal.g.need});
    r.ever = static_cast<int>(goals_done.size());
    for (const RankRow& row : RANKS)
        if (row.threshold > total) {
            r.next_rank = std::string(row.name);
            r.to_next = row.threshold - total;
            break;
        }
    if (busted) r.gave_away = std::string(bust_line(bust_reason));
    // Party rounds are everyone's, so they neither add to the run nor break it.
    if (party.empty()) busts_in_row = busted ? busts_in_row + 1 : 0;
    r.assist_offer = busted && busts_in_row >= ASSIST_OFFER_BUSTS && !assist_on && !fair();
    r.line = std::string(busted ? RESULTS_BUSTED[rng.pick_index(RESULTS_BUSTED.size())] : CHECKOUT[rng.pick_index(CHECKOUT.size())]);

    int was_open = 0;
    for (const AisleDef& a : aisles()) was_open += aisle_open(a) ? 1 : 0;
    stars_ever = add_capped(stars_ever, stars);
    int now_open = 0;
    const AisleDef* last_open = nullptr;
    for (const AisleDef& a : aisles())
        if (aisle_open(a)) {
            ++now_open;
            last_open = &a;
        }
    if (now_open > was_open && last_open) r.unlocked = std::string(last_open->name);
    r.aisle = std::string(AI->name);
    r.twist = twist_name(twist);
    result = std::move(r);

    int& ab = aisle_best[std::string(name_of(aisle))];
    ab = std::max(ab, total);
    total_chaos = add_capped(total_chaos, total);
    stickers = add_capped(stickers, earned);
    best = std::max(best, total);
    rounds_played += 1;
    aisles_played[std::string(name_of(aisle))] = true;
    // Sealed before the score is posted, which carries it.
    if (recorder) {
        std::string bytes = recorder->finish(*this);
        // Only the day's scored go is ever posted: a free round after it must not take its place.
        if (daily && daily_scored) {
            lb_replay = std::move(bytes);
            lb_replay_date = daily_run_date;
        }
    }

    if (daily) {
        result.daily = DailySummary{};
        result.daily.present = true;
        result.daily.score = daily_score;
        result.daily.date = daily_run_date;
        if (daily_scored) {
            result.daily = finish_daily(total, daily_run_date);
            result.daily.present = true;
            result.daily.score = total;
            if (online_on) lb_post_daily(total, daily_run_date);
        }
        daily_scored = false;
    }
    if (!party.empty()) {
        party.scores.push_back(total);
        result.party = {true, party.turn + 1, party.players};
    }

    check_badges();
    result.badges = new_badges;
    save_game();
    if (!run.empty()) {
        trip_leg_done();
        return;
    }
    screen = Screen::Results;
}
