// The title screen: the name melting off the top, the tantrum emblem, lifetime totals and the menu.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/commas.h"
#include "view/crude/art.h"
#include "view/crude/outfit_art.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/progress/daily.h"
#include "sim/progress/trip.h"
#include "sim/round/round.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// Paints the title screen from back to front and registers its menu buttons on the way. The shared
// clock g.shell.t drives the drips, the orbiting groceries and the toddler, so no animation state
// is kept here. The emblem is centred between the tagline and the menu, and both the leave prompt
// and the refused-button notes are drawn late so that they lie on top.
constexpr float TAU = 6.28318530718f;
// The orbit loop indexes this with a fixed count of six, so the two must change together.
constexpr ItemKind ORBIT[] = {ItemKind::Cereal, ItemKind::Can,  ItemKind::Banana,
                              ItemKind::Candy,  ItemKind::Eggs, ItemKind::Cookies};
constexpr float LEAVE_SIZE = 40.0f, LEAVE_FADE_T = 0.4f;

// Characters, not bytes: the caption carries a middle dot.
std::size_t glyph_count(const std::string& s) {
    std::size_t n = 0;
    // Continuation bytes in UTF-8 have 10 as their top bits and are skipped. The middle dot takes
    // two bytes and counts once.
    for (unsigned char c : s) n += (c & 0xc0) != 0x80;
    return n;
}
}  // namespace

// Joins the version, the title when there is one, and the call to action worded for the current
// input.
std::string update_caption(const Game& g) {
    std::string cap = "NEW v" + g.online.upd.version;
    if (!g.online.upd.title.empty()) cap += ": " + g.online.upd.title;
    std::string call;
    return cap + "  \u00b7  " + hands_line(g.input, UPDATE_CALL, call);
}

void draw_title(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    const float cx = g.shell.vw / 2;
    // Halfway between 640, just under the tagline, and the menu's top at vh - 380, then 10 lower.
    // A view 1280 high gives 780.
    const float e = (640 + g.shell.vh - 380) / 2 + 10;

    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    // Eight faint discs from radius 300 down to 90 overlap, so the glow builds up towards the
    // centre.
    for (int k = 0; k < 8; ++k)
        cv.disc({cx, e}, 300.0f - 30.0f * k, crude::at(ACCENT, 0.025f + 0.006f * k));

    if (g.online.upd.empty()) {
        crude::text(cv, {48, 110}, "A  GAME  ABOUT  BEING  TWO", 28, ACCENT);
    } else {
        std::string cap = update_caption(g);
        // A long caption drops to the smaller size, counted in characters so that the dot does not
        // tip it over.
        button(g, {48, 52, g.shell.vw - 96, 72}, cap, Action::Update, true, glyph_count(cap) < 44 ? 26.0f : 22.0f);
    }

    wobbly_word(g, "AISLE", 44, 250, 150, WHITE, 0);
    wobbly_word(g, "ZINDLE", 44, 380, 150, WHITE, 2);
    float end_x = wobbly_word(g, "SKRUMBLE", 44, 500, 130, YELLOW, 4);
    for (int k = 0; k < 5; ++k) {
        // The drips spread from 70 to 30 short of where the word ended, so they follow it if
        // wobbly_word had to shrink it.
        float x = 70 + (end_x - 100) * k / 4;
        float dl = 10 + 14 * std::fabs(std::sin(1.3f * g.shell.t + 1.9f * k));
        // The centre moves down by half the length while the radius grows by the same half, so the
        // top stays at 508 and only the lower end stretches.
        crude::oval(cv, {x, 512 + dl / 2}, 6, dl / 2 + 4, YELLOW, 3, 760 + k);
    }

    crude::text(cv, {48, 590}, "YOU WERE TOLD NO.", 36, WHITE);
    crude::text(cv, {48, 632}, "NOW EVERYBODY PAYS.", 36, crude::mix(RED, 0.25f, WHITE));

    cv.arc({cx, e}, 112, 0, TAU, 6, ACCENT, 64);
    for (int k = 0; k < 6; ++k) {
        // The items sit a sixth of a turn apart on an ellipse 200 by 110, and the toddler is drawn
        // after them, in front.
        float a = 0.6f * g.shell.t + TAU * k / 6;
        CanvasFrame f(cv, {cx + 200 * std::cos(a), e + 110 * std::sin(a)}, g.shell.t * (1.5f + 0.3f * k), 1.7f, 1.7f);
        crude::item(cv, ORBIT[k], 800 + k);
    }

    // A tantrum in the last second of every three.
    bool mad = std::fmod(g.shell.t, 3.0f) > 2.0f;
    // Zero holds the pose still between tantrums. The outfit's back and front get the same value
    // as the toddler, or the clothes would come away from the body.
    float tw = mad ? 3 * g.shell.t : 0.0f;
    {
        CanvasFrame f(cv, {cx, e + 86}, 0.06f * std::sin(2 * g.shell.t), 2.3f, 2.3f);
        const std::optional<Outfit> outfit = g.shop.outfit;
        crude::outfit_back(cv, outfit, tw);
        crude::toddler(cv, tw, 30, mad, false, {std::sin(g.shell.t), 0.3f});
        crude::outfit_front(cv, outfit, tw, mad);
    }

    const float by = g.shell.vh - 380;
    crude::text(cv, {48, by - 30}, "Chaos  " + commas(g.progress.total_chaos), 30, WHITE);
    std::string st = "Stickers  " + commas(g.progress.stickers);
    float sw = cv.measure(st, 30);
    crude::text(cv, {g.shell.vw - 48 - sw, by - 30}, st, 30, WHITE);
    // The total is right-aligned by its measured width, and the star's centre sits 22 left of
    // where it starts.
    crude::star(cv, {g.shell.vw - 70 - sw, by - 40}, 14, YELLOW, 770);

    const float hw = (g.shell.vw - 96) / 2 - 8;
    // Four buttons and three gaps of 12 fill the width of PLAY!: at 720 wide each gets 147.
    const float bw4 = (g.shell.vw - 132) / 4;
    // Without a stored date the daily is open. A stored date later than today also counts as done.
    const bool daily_done = !g.progress.daily_date.empty() && g.progress.daily_date >= today(g);
    button(g, {48, by, g.shell.vw - 96, 100}, "PLAY!", Action::Play, true, 60);
    // Highlighted only once a round has been played, so a newcomer's eye goes to PLAY! first.
    button(g, {48, by + 112, hw, 88}, daily_done ? "DAILY: DONE" : "DAILY SKRUMBLE", Action::Daily,
           !daily_done && g.progress.rounds_played > 0, 30);
    // Tucked inside the daily's button, under its label, clear of PLAY!'s border.
    if (g.progress.streak > 0)
        cv.text("streak " + std::to_string(g.progress.streak), {48 + hw - 10, by + 112 + 66}, 16, YELLOW,
                TextAlign::Right, 4, INK);
    std::string trip =
        trip_open(g.progress) ? "SHOPPING TRIP" : "TRIP (" + std::to_string(aisle_row("frozen").stars) + "\u2605)";
    button(g, {g.shell.vw / 2 + 8, by + 112, hw, 88}, trip, Action::Trip, false, 30);
    const std::pair<const char*, Action> row[] = {
        {"SHOP", Action::Shop}, {"MOVES", Action::Moves}, {"BADGES", Action::Badges}, {"PARTY", Action::Party}};
    for (int k = 0; k < 4; ++k)
        button(g, {48 + k * (bw4 + 12), by + 212, bw4, 88}, row[k].first, row[k].second, false, 26);

    if (g.input.leave_t > 0.0f) {
        // Held steady over the emblem, fading as the chance to leave runs out.
        std::string ask;
        hands_line(g.input, LEAVE_ASK, ask);
        // Full strength until 0.4 is left, then it fades: 0.2 left gives half.
        const float alpha = std::clamp(g.input.leave_t / LEAVE_FADE_T, 0.0f, 1.0f);
        const float w = cv.measure(ask, LEAVE_SIZE) + 56;
        crude::box(cv, {cx - w / 2, e - LEAVE_SIZE * 1.05f, w, LEAVE_SIZE * 1.5f}, crude::at(INK, 0.85f * alpha), 0.0f, 776);
        cv.text(ask, {cx, e}, LEAVE_SIZE, crude::at(WHITE, alpha), TextAlign::Centre, 9.0f, crude::at(INK, alpha));
    }
    // Comes last so the notes float over the whole menu.
    draw_notes(g);
}

constinit const ScreenDraw TITLE_DRAW{.screen = Screen::Title, .draw = draw_title};
