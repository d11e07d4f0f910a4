// The party's screens around its goes: the hand-over card before each and who won at the end.
// How many play is asked in menus/party_setup.cpp.
#include <algorithm>
#include <cmath>

#include "base/commas.h"
#include "content/palette.h"
#include "content/party_lines.h"
#include "content/twists.h"
#include "crude/art.h"
#include "crude/kit.h"
#include "crude/outfit_art.h"
#include "main/game.h"
#include "platform/canvas.h"

namespace {
// Draws the two party screens straight from the party's state: turn picks whose card is shown,
// scores lists the goes already played, and party_ranking() orders them for the end. Nothing here
// moves the party on; the buttons carry ids, and activate() acts on them. Both screens paint from
// back to front and start their buttons 240 above the bottom edge.
Color player_col(int index) { return PARTY_COLS[std::clamp(index, 0, 3)]; }

// k counts from 0, and the clamp keeps a higher place inside the table.
const char* place_name(int k) {
    static const char* const names[] = {"1st", "2nd", "3rd", "4th"};
    return names[std::clamp(k, 0, 3)];
}
}  // namespace

// turn counts from 0 and must already stand on the player about to go; the party_next action
// raises it before opening this screen. A turn of 1 reads PLAYER 2.
void Game::draw_party_next() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    cv.rect({0, 0, vw, vh}, BG);
    // Calm mode multiplies the walk and the sway by 0, so the toddler stands still.
    const float calm = calm_on ? 0.0f : 1.0f;
    const Color col = player_col(party.turn);
    crude::text(cv, {0, 130}, "Pass the phone to", 38, WHITE, vw);
    const std::string who = "PLAYER " + std::to_string(party.turn + 1);
    // The word is measured at the size it is drawn in, which centres it; change both sizes
    // together.
    wobbly_word(who, (vw - cv.measure(who, 100)) * 0.5f, 240, 100, col, 40 + party.turn);

    {
        // Walking on the spot while the phone changes hands.
        const float walk = t * 8.0f * calm;
        CanvasFrame f(cv, {vw * 0.5f, 540}, 0.0f, 2.4f, 2.4f);
        crude::shadow(cv, 30);
        // The outfit goes on in two layers with the toddler drawn between them.
        crude::outfit_back(cv, outfit, walk);
        crude::toddler(cv, walk, 20, false, false, {std::sin(t) * calm, 0.3f});
        crude::outfit_front(cv, outfit, walk, false);
    }

    const TwistDef& tw = twist_row(party.twist);
    float y = 640;
    crude::text(cv, {0, y}, "Aisle: " + std::string(aisle_def(party.aisle).name), 32, WHITE, vw);
    crude::text(cv, {0, y + 44}, "Twist: " + std::string(tw.name), 32, PINK, vw);
    cv.text_wrapped(std::string(tw.desc), {70, y + 84}, vw - 140, 26, GREY, TextAlign::Centre, 5, INK);
    y += 160;
    // No scores means nobody has had a go yet. The line comes from the party's seed, not a fresh
    // draw, so it stays the same from frame to frame.
    if (party.scores.empty()) {
        cv.text_wrapped(std::string(PARTY_LINES[party.seed % PARTY_LINES.size()]), {70, y}, vw - 140, 28, ACCENT,
                        TextAlign::Centre, 5, INK);
    }
    for (std::size_t i = 0; i < party.scores.size(); ++i) {
        crude::text(cv, {0, y + 40 * static_cast<float>(i)},
                    "Player " + std::to_string(i + 1) + ": " + commas(party.scores[i]), 30,
                    player_col(static_cast<int>(i)), vw);
    }

    const float by = vh - 240;
    button({48, by, vw - 96, 110}, "I'M PLAYER " + std::to_string(party.turn + 1) + ". GO!", "party_go", true, 50);
    button({48, by + 124, vw - 96, 80}, "QUIT PARTY", "home", false, 36);
}

void Game::draw_party_end() {
    if (!pf.canvas) return;
    Canvas& cv = *pf.canvas;
    cv.rect({0, 0, vw, vh}, BG);
    const std::vector<int> order = party_ranking();
    // An empty ranking shares this branch, which keeps order[0] below from reading an empty list.
    if (party_tied() || order.empty()) {
        const std::string tie = "IT'S A TIE!";
        wobbly_word(tie, (vw - cv.measure(tie, 96)) * 0.5f, 200, 96, YELLOW, 50);
    } else {
        const std::string who = "PLAYER " + std::to_string(order[0] + 1);
        wobbly_word(who, (vw - cv.measure(who, 96)) * 0.5f, 170, 96, player_col(order[0]), 51);
        const std::string wins = "WINS!";
        wobbly_word(wins, (vw - cv.measure(wins, 80)) * 0.5f, 262, 80, YELLOW, 52);
    }

    // Rows are 90 apart: four players sit at 360, 450, 540 and 630, and the aisle line lands at
    // 730.
    float y = 360;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // p is the player's index and k the place, so colour and score must go by p.
        const int p = order[k];
        if (k == 0) crude::box(cv, {60, y - 50, vw - 120, 72}, crude::at(ACCENT, 0.35f), 4, 600);
        crude::text(cv, {90, y}, place_name(static_cast<int>(k)), 40, k == 0 ? YELLOW : WHITE);
        crude::text(cv, {210, y}, "Player " + std::to_string(p + 1), 40, player_col(p));
        const std::string score = commas(party.scores[static_cast<std::size_t>(p)]);
        crude::text(cv, {vw - 90 - cv.measure(score, 40), y}, score, 40, WHITE);
        y += 90;
    }

    y += 10;
    crude::text(cv, {0, y}, std::string(aisle_def(party.aisle).name) + "  \u00b7  " +
                                std::string(twist_row(party.twist).name), 28, GREY, vw);
    // With a single player the last in the ranking is also the first, so nobody is named.
    if (order.size() > 1)
        crude::text(cv, {0, y + 50}, "Player " + std::to_string(order.back() + 1) + " carries the shopping.", 30,
                    PINK, vw);

    const float by = vh - 240;
    button({48, by, vw - 96, 110}, "REMATCH (new store)", "party_again", true, 48);
    button({48, by + 124, vw - 96, 80}, "HOME", "home", false, 36);
}
