// The shopping trip's two screens: the card between legs and the summary at the end.
#include <cctype>

#include "base/commas.h"
#include "content/palette.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// "knocking over the eggs" -> "Knocking Over The Eggs".
std::string title_case(const std::string& s) {
    // Only a space starts a new word, so "half-eaten EGGS" becomes "Half-eaten Eggs".
    std::string out = s;
    bool start = true;
    for (char& c : out) {
        // std::toupper and std::tolower are undefined for negative values, which a plain char can
        // hold, so the byte goes through unsigned char first.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == ' ') {
            start = true;
            continue;
        }
        c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        start = false;
    }
    return out;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Works from the live run in `g.modes.run`: the finished legs in `done`, Mum's latest upgrade in
// `up` and the coming leg's index in `leg`. Positions run down from the top, except for the
// buttons, which hang from the bottom edge.
void draw_trip_next(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const std::string title = "AISLE DONE!";
    // The word is placed by its left edge, so it is measured at its drawn size to centre it: 500
    // wide in a 720 view starts at 110. Both 96s must change together.
    wobbly_word(g, title, (g.shell.vw - cv.measure(title, 96)) * 0.5f, 170, 96, YELLOW, 61);

    // back() on an empty list is undefined, so the leg line waits for a finished leg. The list's
    // size doubles as that leg's number.
    if (!g.modes.run.done.empty()) {
        const TripLeg& last = g.modes.run.done.back();
        const std::string leg = "Leg " + std::to_string(g.modes.run.done.size()) + " of 3: " + last.name +
                                "  \u00b7  " + commas(last.total) + " chaos";
        crude::text(cv, {0, 250}, leg, fit_size(g, leg, 32, g.shell.vw - 80), WHITE, g.shell.vw);
    }
    crude::text(cv, {0, 300}, "Trip so far: " + commas(g.modes.run.total), 36, ACCENT, g.shell.vw);

    const Rect panel{60, 340, g.shell.vw - 120, 330};
    crude::box(cv, panel, PANEL, 4, 620);
    crude::text(cv, {0, panel.y + 64}, "MUM LEVELLED UP!", 44, RED, g.shell.vw);
    crude::text(cv, {0, panel.y + 124}, g.modes.run.up.name, fit_size(g, g.modes.run.up.name, 38, panel.w - 40), YELLOW,
                g.shell.vw);
    text_lines(g, g.modes.run.up.desc, {g.shell.vw * 0.5f, panel.y + 172}, panel.w - 60, 28, WHITE, 2, true);
    text_lines(g, "\"" + g.modes.run.up.line + "\"", {g.shell.vw * 0.5f, panel.y + 250}, panel.w - 60, 28, PINK, 2,
               true);

    // Starts at 726, 56 below the panel, and is moved on only when there are boosts to list.
    float y = panel.y + panel.h + 56;
    if (!g.powers.boosts.empty()) {
        std::string names;
        for (const Boost id : g.powers.boosts) {
            // The comma goes before every name but the first, so none trails at the end.
            if (!names.empty()) names += ", ";
            names += std::string(boost_row(id).name);
        }
        text_lines(g, "Your build comes with you: " + names, {g.shell.vw * 0.5f, y}, g.shell.vw - 120, 28, GREEN, 3,
                   true);
        // Room for three lines of size 28, about 121 units with the gap, however few the names
        // fill. Keep it in step with the size and line count passed above.
        y += 3 * 28 * 1.2f + 20;
    }
    // Index 2 is the finale, which has its own wording instead of an aisle name.
    if (g.modes.run.leg == 2) {
        crude::text(cv, {0, y + 20}, "NEXT: THE CANDY RACK", 44, YELLOW, g.shell.vw);
        crude::text(cv, {0, y + 70}, "She's furious. Survive 30 seconds.", 30, WHITE, g.shell.vw);
    } else {
        // The clamp keeps the lookup within the three legs; a negative index cast to size_t would
        // otherwise become huge.
        const Aisle next = g.modes.run.legs[static_cast<std::size_t>(std::clamp(g.modes.run.leg, 0, 2))];
        const std::string head = "NEXT: " + upper(std::string(aisle_row(next).name));
        crude::text(cv, {0, y + 20}, head, fit_size(g, head, 44, g.shell.vw - 80), YELLOW, g.shell.vw);
        crude::text(cv, {0, y + 70}, "Dad's here. He's on the bench. Mostly.", 30, WHITE, g.shell.vw);
    }

    // The two buttons are 110 and 88 tall with 14 between them, ending 28 above the bottom edge.
    const float by = g.shell.vh - 240;
    button(g, {48, by, g.shell.vw - 96, 110}, "ONWARDS!", Action::NextLeg, true, 54);
    button(g, {48, by + 124, g.shell.vw - 96, 88}, "ABANDON TRIP", Action::TripQuit, false, 36);
}

void draw_trip_end(Game& g) {
    // `result.trip` is read only when `has_trip` is set; without one the title screen is drawn
    // instead.
    if (!g.modes.result.has_trip) return draw_title(g);
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    const TripRun& tr = g.modes.result.trip;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const std::string title = tr.won ? "TRIP DONE!" : "TRIP OVER";
    wobbly_word(g, title, (g.shell.vw - cv.measure(title, 96)) * 0.5f, 170, 96, tr.won ? GREEN : RED, 62);
    text_lines(g, tr.line, {g.shell.vw * 0.5f, 240}, g.shell.vw - 120, 30, WHITE, 2, true);

    const float left = 70;
    const float right = g.shell.vw - 70;
    // Label and value hang from opposite margins, so their widths never shift each other.
    auto row = [&](float y, const std::string& label, const std::string& value, Color col, float size) {
        cv.text(label, {left, y}, size, WHITE, TextAlign::Left, 4, INK);
        cv.text(value, {right, y}, size, col, TextAlign::Right, 4, INK);
    };

    float y = 360;
    for (const TripLeg& leg : tr.done) {
        const bool ok = leg.outcome == Outcome::Checkout;
        std::string value = commas(leg.total);
        // Failure is tested first, so a finale that did not end in checkout reads "BUSTED" and
        // never "survived".
        if (!ok) value = "BUSTED  " + value;
        else if (leg.finale) value = "survived  " + value;
        row(y, leg.finale ? "Candy Rack" : leg.name, value, ok ? GREEN : RED, 32);
        // Three legs bring y to 516, which puts the TOTAL line at 586 and the figures under it
        // from 666.
        y += 52;
    }
    y += 40;
    const std::string total = "TOTAL " + commas(tr.total);
    crude::text(cv, {0, y + 30}, total, fit_size(g, total, 72, g.shell.vw - 80), YELLOW, g.shell.vw);
    y += 110;

    std::string earned = "+" + commas(tr.stickers);
    // Only the wording depends on winning: nothing is added to `tr.stickers` here, and the 150 is
    // fixed text that must be kept equal to the real bonus by hand.
    if (tr.won) earned += " (incl. +150 trip bonus)";
    row(y, "Biggest combo", "x" + std::to_string(tr.best_combo), WHITE, 30);
    row(y + 48, "Total damages", dollars(tr.damages), WHITE, 30);
    // The longer winning text may take at most 62% of the row, leaving the rest for its label.
    row(y + 96, "Stickers", earned, YELLOW, fit_size(g, earned, 30, (right - left) * 0.62f));
    // Clears the three rows, which sit 48 apart, and leaves 74 before the next block.
    y += 170;

    // With no witnessed crime the heading goes too, not just the value.
    if (!tr.worst.empty()) {
        crude::text(cv, {left, y}, "Most-witnessed crime", 28, GREY);
        const std::string crime = title_case(tr.worst) + "  (" + std::to_string(tr.worst_n) + " witnesses)";
        crude::text(cv, {left, y + 44}, crime, fit_size(g, crime, 30, right - left), PINK);
    }

    const float by = g.shell.vh - 240;
    button(g, {48, by, g.shell.vw - 96, 110}, "ANOTHER TRIP!", Action::Trip, true, 50);
    button(g, {48, by + 124, g.shell.vw - 96, 88}, "HOME", Action::Home, false, 36);
}

// These entries tie each screen to its draw function. constinit makes them constant-initialised,
// so they are ready before any dynamic initialisation runs.
constinit const ScreenDraw TRIP_NEXT_DRAW{.screen = Screen::TripNext, .draw = draw_trip_next};
constinit const ScreenDraw TRIP_END_DRAW{.screen = Screen::TripEnd, .draw = draw_trip_end};
