// The results screen: how the round went, what it earned, and the way on.
#include <cmath>

#include "base/commas.h"
#include "content/assist_rules.h"
#include "content/goals.h"
#include "content/palette.h"
#include "content/scoring.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/progress/badge_awards.h"
#include "sim/progress/party.h"
#include "sim/progress/shop.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// Pairs a label with the counter to read from the round's stats.
struct CounterRow {
    const char* label;
    Stat counter;
};
// Read left to right, two to a line, so ten entries fill five lines. The 5 * 32 further down in
// draw_results counts on that: an eleventh entry would need it to grow.
constexpr CounterRow COUNTER_ROWS[] = {
    {"Knocked over", Stat::Knocked}, {"Shelves toppled", Stat::Topples}, {"Splats", Stat::Splats},
    {"Grown-ups down", Stat::Slips},  {"Deniable!", Stat::Deniable},      {"Tattletales", Stat::Tattles},
    {"Code Browns", Stat::Browns},    {"Power-ups", Stat::Powers},        {"Boosts picked", Stat::Boosts},
    {"Snacks eaten", Stat::Eaten},
};
// The height the fixed positions in draw_results are made for. It is used twice there, once to
// shift the layout and once to put the assist button back in step with it.
constexpr float LAYOUT_H = 1280.0f;
const std::string STAR_LINE_BONUS = ", before the checkout bonus";
}  // namespace

// Only shows what the finished round left in g.modes.result. The text is drawn inside a pushed
// offset that centres it on tall views; that offset is popped before the buttons, which are placed
// in view units.
void draw_results(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    const RoundResult& r = g.modes.result;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    // Laid out for a view 1280 tall; a taller one centres it in the room above the buttons.
    cv.push({0, std::max(0.0f, g.shell.vh - LAYOUT_H) * 0.5f});
    const bool busted = r.outcome == Outcome::Busted;
    // A factor for the swaying and pulsing below: 0 with calm on leaves everything at its resting
    // place.
    const float calm = g.settings.calm_on ? 0.0f : 1.0f;

    const std::string title = busted ? "BUSTED!" : "CHECKOUT!";
    const float tsize = 96;
    wobbly_word(g, title, (g.shell.vw - cv.measure(title, tsize)) * 0.5f, 120, tsize, busted ? RED : GREEN, 5);
    cv.text_wrapped(r.line, {60, 168}, g.shell.vw - 120, 26, WHITE, TextAlign::Centre, 5, INK, 1.15f);
    if (busted && !r.gave_away.empty()) crude::text(cv, {0, 208}, r.gave_away, 22, ORANGE, g.shell.vw, 4);

    for (int i = 0; i < 3; ++i) {
        const float cx = g.shell.vw * (0.25f + 0.25f * static_cast<float>(i));
        // Stars fill from the left: with 2 earned, the first two are lit and bob, slightly out of
        // step with each other, and the third stays dark and still.
        const bool earned = i < r.stars;
        const float bob = earned ? std::sin(5.0f * g.shell.t + static_cast<float>(i)) * 4.0f * calm : 0.0f;
        crude::star(cv, {cx, 264 + bob}, 38, earned ? YELLOW : DARK, 60 + i);
        cv.text(std::string(STAR_NAMES[static_cast<std::size_t>(i)]), {cx, 330}, 24, earned ? WHITE : GREY,
                TextAlign::Centre, 5, INK);
    }
    // Stars go by the chaos made in the aisle; the checkout bonus is added after them.
    std::string star_line = "stars count " + commas(r.total - r.bonus) + " chaos";
    // Explains why the figure can be below the total: a total of 5000 with a bonus of 800 counts
    // 4200 towards the stars.
    if (r.bonus > 0) star_line += STAR_LINE_BONUS;
    crude::text(cv, {0, 362}, star_line, 22, ACCENT, g.shell.vw, 4);

    crude::text(cv, {0, 424}, "CHAOS " + commas(r.total), 64, YELLOW, g.shell.vw);
    // prev_best is the record from before this round, so the larger of the two is shown and a new
    // record appears at once.
    std::string best_line = "best " + commas(std::max(r.prev_best, r.total));
    if (r.bonus > 0) best_line = "includes +" + commas(r.bonus) + " checkout bonus   \u00b7   " + best_line;
    crude::text(cv, {0, 460}, best_line, 24, GREY, g.shell.vw, 5);

    std::string mode_line;
    Color mode_col = ACCENT;
    // One mode line at most, with the party ahead of the daily. Otherwise it stays empty and is
    // not drawn.
    if (r.party.present) {
        mode_line = "PLAYER " + std::to_string(r.party.player) + " of " + std::to_string(r.party.players) +
                    " scored " + commas(r.total);
        // Here the player's number counts from 1, unlike party.turn, so 1 comes off before the
        // colour is looked up.
        mode_col = PARTY_COLS[std::clamp(r.party.player - 1, 0, 3)];
    } else if (r.daily.present) {
        const DailySummary& d = r.daily;
        // Three cases: the scored go that hits the jackpot, any other scored go with its streak,
        // and practice, which repeats the score already on record.
        if (d.scored && d.jackpot) {
            mode_line = "7-DAY JACKPOT!  +" + commas(d.bonus) + " stickers";
            if (!d.gift.empty()) mode_line += "  \u00b7  unlocked: " + d.gift;
        } else if (d.scored) {
            mode_line = "DAILY " + d.date + "  \u00b7  streak " + std::to_string(d.streak) + "  \u00b7  +" +
                        std::to_string(d.bonus) + " stickers" + "  \u00b7  jackpot in " + std::to_string(d.to_jackpot);
        } else {
            mode_line = "Daily practice  \u00b7  your scored go: " + commas(d.score);
        }
    }
    if (!mode_line.empty()) crude::text(cv, {0, 494}, mode_line, 24, mode_col, g.shell.vw, 5);

    if (r.best) {
        const float sway = 0.25f + 0.05f * std::sin(4.0f * g.shell.t) * calm;
        // Hung near the top right corner and tilted by about a quarter radian; with calm on the
        // tilt stays at exactly 0.25.
        CanvasFrame tag(cv, {g.shell.vw - 100, 46}, sway);
        crude::box(cv, {-66, -24, 132, 40}, PINK, 4, 909);
        cv.text("NEW BEST!", {0, 5}, 26, WHITE, TextAlign::Centre, 6, INK);
    }

    crude::text(cv, {48, 556}, "MISCHIEF", 34, ACCENT);
    cv.text(std::to_string(r.ever) + " / " + std::to_string(GOALS.size()) + " ever", {g.shell.vw - 48, 556}, 24, GREY,
            TextAlign::Right, 5, INK);
    float gy = 600;
    for (const GoalSummary& goal : r.goals) {
        crude::box(cv, {48, gy - 24, 28, 28}, goal.done ? GREEN : WHITE, 3, 500 + static_cast<int>(gy));
        // The tick's points lie within the box just drawn, which spans 48 to 76 across and gy - 24
        // to gy + 4 down.
        if (goal.done) crude::line(cv, crude::pts({{53, gy - 11}, {60, gy - 3}, {72, gy - 20}}), 5, WHITE, 7);
        std::string name = goal.name;
        // Progress such as (2/5) appears only on an unfinished goal that needs more than one; for
        // a single step it would say nothing.
        if (!goal.done && goal.need > 1)
            name += "  (" + std::to_string(goal.n) + "/" + std::to_string(goal.need) + ")";
        crude::text(cv, {90, gy}, name, 26, goal.done ? WHITE : GREY, -1, 5);
        gy += 38;
    }

    // Two equal columns with 32 between them and 48 at either side: a view 720 wide gives 296
    // each, with the second starting at 376.
    const float col_w = (g.shell.vw - 96 - 32) * 0.5f;
    for (std::size_t i = 0; i < std::size(COUNTER_ROWS); ++i) {
        // The remainder by 2 picks the column and the whole division the line: entry 5 goes in the
        // right column of the third line.
        const float x = 48 + static_cast<float>(i % 2) * (col_w + 32);
        const float y = gy + 14 + static_cast<float>(i / 2) * 32;
        cv.text(COUNTER_ROWS[i].label, {x, y}, 22, GREY, TextAlign::Left, 4, INK);
        cv.text(std::to_string(r.stats.get(COUNTER_ROWS[i].counter)), {x + col_w, y}, 22, WHITE, TextAlign::Right, 4,
                INK);
    }

    // Starts below the five counter lines, wherever the goals list pushed them. From here y runs
    // on through rank, stickers and teaser.
    float y = gy + 14 + 5 * 32 + 20;
    crude::text(cv, {0, y}, "Rank: " + r.rank, 30, WHITE, g.shell.vw, 6);
    if (!r.next_rank.empty()) {
        y += 32;
        crude::text(cv, {0, y}, commas(r.to_next) + " more chaos for: " + r.next_rank, 22, GREY, g.shell.vw, 4);
    }
    y += 46;
    crude::text(cv, {0, y}, "+" + commas(r.stickers) + " STICKERS", 36, YELLOW, g.shell.vw);

    std::string teaser;
    bool pulse = false;
    // Assist is offered as a button, one tap to its row; it is registered below, in view units.
    float assist_y = -1.0f;
    // One message only, in this order: the assist offer, a new badge, a new aisle, then the next
    // thing in the shop. The offer leaves teaser empty, so no text is drawn beneath its button.
    if (r.assist_offer) {
        assist_y = y + 42;
    } else if (!r.badges.empty()) {
        teaser = "NEW BADGE: " + badge_name(r.badges.front()) + "!";
        if (r.badges.size() > 1) teaser += "  (+" + std::to_string(r.badges.size() - 1) + " more)";
        pulse = true;
    } else if (!r.unlocked.empty()) {
        teaser = "NEW AISLE UNLOCKED: " + r.unlocked + "!";
        pulse = true;
    } else {
        const ShopOffer next = next_unlock(g.shop);
        if (!next.id.empty()) {
            // Zero or less means it can be bought now: a price of 500 with 420 stickers in hand
            // leaves 80 to go.
            const int need = next.price - g.progress.stickers;
            teaser = need <= 0 ? "You can afford: " + next.name + "! (Sticker Shop)"
                               : commas(need) + " more stickers until: " + next.name + " (" + next.desc + ")";
        }
    }
    if (!teaser.empty()) {
        y += 42;
        const float s = pulse ? 1.0f + 0.04f * std::sin(6.0f * g.shell.t) * calm : 1.0f;
        // The origin is the middle of the line and the text starts half a width to its left, so
        // the pulse grows evenly to both sides.
        CanvasFrame frame(cv, {g.shell.vw * 0.5f, y}, 0.0f, s, s);
        cv.text_wrapped(teaser, {-(g.shell.vw - 96) * 0.5f, 0}, g.shell.vw - 96, 24, pulse ? PINK : ACCENT,
                        TextAlign::Centre, 5, INK);
    }

    cv.pop();  // the buttons keep to the bottom edge, where they are registered
    // The offset is gone by now, so it is added again by hand: in a view 1480 tall the button
    // moves down 100 to stay with the text it follows. An assist_y of -1 means there is no offer.
    if (assist_y >= 0.0f)
        button(g, {48, std::max(0.0f, g.shell.vh - LAYOUT_H) * 0.5f + assist_y - 31, g.shell.vw - 96, 46},
               std::string(ASSIST_OFFER), Action::AssistOffer, false, 22);
    const float by = g.shell.vh - 230;
    // A party round offers only the way on and the way out, and returns before the usual buttons
    // are registered.
    if (!g.modes.party.empty()) {
        // The turn still belongs to the player who has just finished and counts from 0, so the
        // next one is turn + 2: after turn 0 comes player 2.
        if (party_done(g.modes))
            button(g, {48, by, g.shell.vw - 96, 110}, "WHO WON?", Action::PartyEnd, true, 56);
        else
            button(g, {48, by, g.shell.vw - 96, 110}, "NEXT: PLAYER " + std::to_string(g.modes.party.turn + 2),
                   Action::PartyNext, true, 56);
        button(g, {48, by + 124, g.shell.vw - 96, 88}, "QUIT PARTY", Action::Home, false, 36);
        return;
    }
    button(g, {48, by, g.shell.vw - 96, 110}, "AGAIN!", Action::Again, true, 64);
    const bool board = r.daily.present;
    const int n = board ? 3 : 2;
    const float gap = 16;
    // Shares the row among two or three buttons, the board's only after a daily: 720 wide gives
    // 304 each for two and about 197 for three.
    const float w = (g.shell.vw - 96 - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
    float x = 48;
    button(g, {x, by + 124, w, 88}, "HOME", Action::Home, false, 36);
    x += w + gap;
    if (board) {
        button(g, {x, by + 124, w, 88}, "BOARD", Action::Board, false, 36);
        x += w + gap;
    }
    // The label changes while share_t is running; the button's action remains the same.
    button(g, {x, by + 124, w, 88}, g.shell.share_t > 0 ? "COPIED!" : "SHARE", Action::Share, false, 36);
    if (g.shell.card_t > 0 && !g.shell.card_path.empty()) {
        // Under the buttons, where no teaser line reaches.
        const std::string saved = "Receipt saved: " + g.shell.card_path;
        // The path can be any length, so the size is fitted to the view's width less 24.
        crude::text(cv, {0, by + 232}, saved, fit_size(g, saved, 18, g.shell.vw - 24), ACCENT, g.shell.vw, 4);
    }
}

// Constant-initialised like the other screens' entries. spares_frames stays true, so these frames
// may be used to get glyphs ready for the next round.
constinit const ScreenDraw RESULTS_DRAW{.screen = Screen::Results, .draw = draw_results};
