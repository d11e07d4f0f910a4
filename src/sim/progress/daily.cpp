// The daily challenge: the date's store, twist and seed, and the streak of scored goes.
#include <algorithm>
#include <cstdlib>

#include "base/calendar.h"
#include "content/aisles.h"
#include "content/daily_rules.h"
#include "content/twists.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "ports/device.h"

std::string today(const Game& g) { return g.pf.device ? g.pf.device->today() : std::string("1970-01-01"); }

int day_number(const std::string& d) {
    // "" or junk reads as day 0.
    if (d.size() < 10) return 0;
    int y = std::atoi(d.substr(0, 4).c_str());
    int m = std::atoi(d.substr(5, 2).c_str());
    int day = std::atoi(d.substr(8, 2).c_str());
    if (m < 1 || m > 12 || day < 1 || day > 31) return 0;
    return static_cast<int>(days_from_civil(y, m, day));
}

uint64_t daily_seed(const std::string& date) {
    // djb2 over the date's bytes, kept below 2^31 - 1 so every installation agrees on it.
    uint64_t h = 5381;
    for (unsigned char c : date) h = (h * 33 + c) % 2147483647ULL;
    return h;
}

Aisle daily_aisle(const std::string& date) { return static_cast<Aisle>(daily_seed(date) % aisles().size()); }

Twist daily_twist(const std::string& date) {
    // The seed divided by the number of aisles, so aisle and twist do not move in step.
    const uint64_t k = daily_seed(date) / aisles().size();
    return static_cast<Twist>(k % TWISTS.size());
}

void start_daily(Game& g) {
    clear_trip(g);
    g.modes.daily = true;
    start_round(g);
}

DailySummary finish_daily(Game& g, int total, const std::string& d) {
    if (g.progress.daily_date.empty()) {
        g.progress.streak = 1;
    } else {
        const int gap = day_number(d) - day_number(g.progress.daily_date);
        // Every missed day halves the streak before today's go counts.
        for (int missed = 1; missed < gap; ++missed) g.progress.streak /= 2;
        g.progress.streak += 1;
    }
    g.progress.streak_best = std::max(g.progress.streak_best, g.progress.streak);
    g.progress.daily_date = d;
    g.progress.daily_score = total;
    g.progress.daily_best = std::max(g.progress.daily_best, total);

    DailySummary s;
    s.present = true;
    s.scored = true;
    s.score = total;
    s.date = d;
    s.streak = g.progress.streak;
    // Wide arithmetic: a streak read from a hand-edited save can be as large as an int allows.
    s.bonus = static_cast<int>(std::min<long long>(
        DAILY_BONUS_CAP, DAILY_BONUS + DAILY_BONUS_STEP * (std::max<long long>(g.progress.streak, 1) - 1)));
    if (g.progress.streak % JACKPOT_EVERY == 0) {
        s.bonus = DAILY_JACKPOT;
        s.jackpot = true;
        if (!g.shop.owned.has(JACKPOT_OUTFIT)) {
            g.shop.owned.add(JACKPOT_OUTFIT);
            s.gift = std::string(JACKPOT_OUTFIT_NAME);
        }
    }
    g.progress.stickers =
        static_cast<int>(std::min<long long>(INT32_MAX, static_cast<long long>(g.progress.stickers) + s.bonus));
    award(g, Badge::Daily);
    if (g.progress.streak >= 3) award(g, Badge::Streak3);
    if (g.progress.streak >= 7) award(g, Badge::Streak7);
    s.to_jackpot = JACKPOT_EVERY - g.progress.streak % JACKPOT_EVERY;
    return s;
}
