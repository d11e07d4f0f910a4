// The party's screens around its goes: the hand-over card before each and who won at the end.
// How many play is asked in menus/party_setup.cpp.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/commas.h"
#include "content/palette.h"
#include "content/party_lines.h"
#include "content/twists.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "view/crude/outfit_art.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/progress/party.h"
#include "sim/round/round.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// The clamp keeps an index beyond the four colours from reading outside the table; such a player
// shares the nearest end's colour.
Color player_col(int index) { return PARTY_COLS[std::clamp(index, 0, 3)]; }

// Takes a place counted from 0. Anything past the third index reads "4th".
const char* place_name(int k) {
    static const char* const names[] = {"1st", "2nd", "3rd", "4th"};
    return names[std::clamp(k, 0, 3)];
}
}  // namespace

// Covers the whole view itself, with no store behind it. The turn counts from 0, so each text
// naming the player adds 1, while the colour takes it as it is.
void draw_party_next(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    // Multiplied into the motion below: with calm on, the walking phase and the sideways glance
    // both become 0 and the toddler stands still.
    const float calm = g.settings.calm_on ? 0.0f : 1.0f;
    const Color col = player_col(g.modes.party.turn);
    crude::text(cv, {0, 130}, "Pass the phone to", 38, WHITE, g.shell.vw);
    const std::string who = "PLAYER " + std::to_string(g.modes.party.turn + 1);
    // wobbly_word takes a left edge, so the word is centred by measuring it at the size it is
    // drawn; the two 100s have to agree.
    wobbly_word(g, who, (g.shell.vw - cv.measure(who, 100)) * 0.5f, 240, 100, col, 40 + g.modes.party.turn);

    {
        // Walking on the spot while the phone changes hands.
        const float walk = g.shell.t * 8.0f * calm;
        CanvasFrame f(cv, {g.shell.vw * 0.5f, 540}, 0.0f, 2.4f, 2.4f);
        crude::shadow(cv, 30);
        // Drawn back layer, body, front layer, all given the same walk value so the clothes keep
        // step with the legs.
        const std::optional<Outfit> outfit = g.shop.outfit;
        crude::outfit_back(cv, outfit, walk);
        crude::toddler(cv, walk, 20, false, false, {std::sin(g.shell.t) * calm, 0.3f});
        crude::outfit_front(cv, outfit, walk, false);
    }

    const TwistDef& tw = twist_row(g.modes.party.twist);
    float y = 640;
    crude::text(cv, {0, y}, "Aisle: " + std::string(aisle_row(g.modes.party.aisle).name), 32, WHITE, g.shell.vw);
    crude::text(cv, {0, y + 44}, "Twist: " + std::string(tw.name), 32, PINK, g.shell.vw);
    cv.text_wrapped(std::string(tw.desc), {70, y + 84}, g.shell.vw - 140, 26, GREY, TextAlign::Centre, 5, INK);
    y += 160;
    // No scores yet means this is the first go, and a line fills the space instead. It is picked
    // by the party's seed, so it doesn't change from frame to frame.
    if (g.modes.party.scores.empty()) {
        cv.text_wrapped(std::string(PARTY_LINES[g.modes.party.seed % PARTY_LINES.size()]), {70, y}, g.shell.vw - 140,
                        28, ACCENT, TextAlign::Centre, 5, INK);
    }
    // Scores are in playing order, so the index is also the player's number less 1 and gives the
    // matching colour.
    for (std::size_t i = 0; i < g.modes.party.scores.size(); ++i) {
        crude::text(cv, {0, y + 40 * static_cast<float>(i)},
                    "Player " + std::to_string(i + 1) + ": " + commas(g.modes.party.scores[i]), 30,
                    player_col(static_cast<int>(i)), g.shell.vw);
    }

    // Two buttons measured up from the bottom edge: 110 tall, a gap of 14, then 88, which ends 28
    // above the edge.
    const float by = g.shell.vh - 240;
    button(g, {48, by, g.shell.vw - 96, 110}, "I'M PLAYER " + std::to_string(g.modes.party.turn + 1) + ". GO!",
           Action::PartyGo, true, 50);
    button(g, {48, by + 124, g.shell.vw - 96, 88}, "QUIT PARTY", Action::Home, false, 36);
}

// The ranking holds player indices, best first, and drives the headline, the table and the closing
// line. Scores are looked up through those indices, since g.modes.party.scores stays in playing
// order.
void draw_party_end(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    const std::vector<int> order = party_ranking(g);
    // The empty test also guards order[0] in the other branch. An empty ranking falls in with the
    // tie.
    if (party_tied(g) || order.empty()) {
        const std::string tie = "IT'S A TIE!";
        wobbly_word(g, tie, (g.shell.vw - cv.measure(tie, 96)) * 0.5f, 200, 96, YELLOW, 50);
    } else {
        const std::string who = "PLAYER " + std::to_string(order[0] + 1);
        wobbly_word(g, who, (g.shell.vw - cv.measure(who, 96)) * 0.5f, 170, 96, player_col(order[0]), 51);
        const std::string wins = "WINS!";
        wobbly_word(g, wins, (g.shell.vw - cv.measure(wins, 80)) * 0.5f, 262, 80, YELLOW, 52);
    }

    float y = 360;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int p = order[k];
        // The first row is lit by its position alone, so after a tie the player ranked first still
        // gets the band.
        if (k == 0) crude::box(cv, {60, y - 50, g.shell.vw - 120, 72}, crude::at(ACCENT, 0.35f), 4, 600);
        crude::text(cv, {90, y}, place_name(static_cast<int>(k)), 40, k == 0 ? YELLOW : WHITE);
        crude::text(cv, {210, y}, "Player " + std::to_string(p + 1), 40, player_col(p));
        const std::string score = commas(g.modes.party.scores[static_cast<std::size_t>(p)]);
        // Lined up on the right by taking the measured width off vw - 90, so scores of different
        // lengths end at the same edge.
        crude::text(cv, {g.shell.vw - 90 - cv.measure(score, 40), y}, score, 40, WHITE);
        y += 90;
    }

    y += 10;
    crude::text(cv, {0, y},
                std::string(aisle_row(g.modes.party.aisle).name) + "  \u00b7  " +
                    std::string(twist_row(g.modes.party.twist).name),
                28, GREY, g.shell.vw);
    // Asks for at least two players, so a lone one is not named as both first and last.
    if (order.size() > 1)
        crude::text(cv, {0, y + 50}, "Player " + std::to_string(order.back() + 1) + " carries the shopping.", 30, PINK,
                    g.shell.vw);

    const float by = g.shell.vh - 240;
    button(g, {48, by, g.shell.vw - 96, 110}, "REMATCH (new store)", Action::PartyAgain, true, 48);
    button(g, {48, by + 124, g.shell.vw - 96, 88}, "HOME", Action::Home, false, 36);
}

// Both entries are constant-initialised, so they can be read whatever order the files start up in,
// and both keep spares_frames at true.
constinit const ScreenDraw PARTY_NEXT_DRAW{.screen = Screen::PartyNext, .draw = draw_party_next};
constinit const ScreenDraw PARTY_END_DRAW{.screen = Screen::PartyEnd, .draw = draw_party_end};
