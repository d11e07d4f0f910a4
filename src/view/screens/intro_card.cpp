// The card over the frozen store before a round: mode, situation, the goals, the stars and a tip.
#include <algorithm>
#include <cctype>

#include "base/commas.h"
#include "content/mum_list.h"
#include "content/palette.h"
#include "content/round_cards.h"
#include "content/scoring.h"
#include "content/twists.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char can hold for bytes outside ASCII.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
// Same cast, for the same reason; used to fit an aisle's name into the middle of a sentence.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// Lays the card out downwards from y: each block that appears pushes y on, and the goals, stars
// and tip hang off the result. Only the button is tied to the bottom edge.
void draw_intro(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect(whole_screen(g), crude::at(BG, 0.86f));
    // Half the height less 560, but at least 110: a view 1280 tall would give 80 and so uses 110,
    // one 1600 tall uses 240.
    float y = std::max(110.0f, g.shell.vh * 0.5f - 560.0f);
    auto centred = [&](const std::string& s, float yy, float size, Color col) {
        crude::text(cv, {0, yy}, s, size, col, g.shell.vw);
    };

    // At most one header shows, the finale ahead of the daily and the daily ahead of the party.
    if (g.modes.finale) {
        centred("THE CANDY RACK. She's had enough.", y, 34, RED);
        centred("Survive 30 seconds of pure Mum.", y + 42, 34, WHITE);
    } else if (g.modes.daily) {
        centred("DAILY SKRUMBLE  \u00b7  " + g.modes.daily_run_date + "  \u00b7  " +
                    (g.modes.daily_scored ? "SCORED GO" : "practice"),
                y, 30, YELLOW);
        centred("Same store for everyone today. No perks.", y + 42, 30, WHITE);
    } else if (!g.modes.party.empty()) {
        // Only the colour index is clamped, to the four party colours; the text counts from the
        // turn itself, which starts at 0.
        const int p = std::clamp(g.modes.party.turn, 0, 3);
        centred("PARTY  \u00b7  PLAYER " + std::to_string(g.modes.party.turn + 1) + " of " +
                    std::to_string(g.modes.party.players),
                y, 34, PARTY_COLS[p]);
        centred("Same store for everyone. Highest chaos wins.", y + 42, 30, WHITE);
    }

    // The situation goes below a header, where the twist goes too.
    const bool header = g.modes.finale || g.modes.daily || !g.modes.party.empty();
    const TwistDef& tw = twist_row(g.modes.twist);
    // A twist takes the place of the situation text, and the finale shows neither, leaving y where
    // it was.
    if (g.modes.twist && !g.modes.finale) {
        centred("TWIST: " + upper(tw.name), y + 92, 30, PINK);
        centred(std::string(tw.desc), y + 128, 24, WHITE);
        y += 80;
    } else if (!g.modes.finale) {
        // Clears the header's two lines at y and y + 42. With no header the situation takes their
        // place at the top.
        if (header) y += 92;
        if (!g.modes.run.empty()) {
            // The leg counts from 0 and is clamped before the 1 is added, so the line reads aisle
            // 1, 2 or 3.
            centred("Shopping Trip, aisle " + std::to_string(std::clamp(g.modes.run.leg, 0, 2) + 1) +
                        " of 3: " + std::string(g.round.AI->name),
                    y, 34, YELLOW);
            centred("Mum needs 3 more things. Don't get caught.", y + 42, 34, WHITE);
        } else {
            centred("Mum needs " + std::to_string(MUM_LIST.size()) + " things.", y, 34, WHITE);
            // The one aisle that reads as a name goes without "the".
            std::string where = aisle_named(g.round.AI->id) == Aisle::Zindle ? std::string("aisle zindle")
                                                                             : "the " + lower(g.round.AI->name);
            centred("Wreck " + where + " before she's done.", y + 42, 34, WHITE);
        }
    }

    wobbly_word(g, "MISCHIEF", 60, y + 150, 96, YELLOW, 1);
    crude::text(cv, {64, y + 190}, "TODAY'S LIST  (+500 each)", 26, ACCENT);

    float gy = y + 250;
    for (const Goal& goal : g.score.goals) {
        crude::box(cv, {52, gy - 26, 30, 30}, WHITE, 3, 300 + static_cast<int>(gy));
        crude::text(cv, {100, gy}, std::string(goal.g.name), 32, YELLOW);
        crude::text(cv, {100, gy + 32}, std::string(goal.g.desc), 26, WHITE);
        gy += 92;
    }

    // gy has already moved one row past the last goal, so 92 is taken back first. The heading ends
    // up 78 below the last goal's name and 46 below its description.
    const float sy = gy - 92 + 42 + 10 + 26;
    centred("STARS", sy, 26, ACCENT);
    for (int i = 0; i < 3; ++i) {
        const float cx = g.shell.vw * (0.2f + 0.3f * static_cast<float>(i));
        const float r = 16.0f;
        for (int k = 0; k <= i; ++k) {
            // Spreads i + 1 stars evenly about cx, 35.2 apart: two stand at -17.6 and 17.6, three
            // at -35.2, 0 and 35.2.
            const float dx = (static_cast<float>(k) - static_cast<float>(i) * 0.5f) * (r * 2.2f);
            crude::star(cv, {cx + dx, sy + 40}, r, YELLOW, 40 + i * 3 + k);
        }
        cv.text(std::string(STAR_NAMES[static_cast<std::size_t>(i)]), {cx, sy + 88}, 26, WHITE, TextAlign::Centre, 6,
                INK);
        cv.text(commas(static_cast<long long>(STARS[static_cast<std::size_t>(i)])), {cx, sy + 116}, 24, GREY,
                TextAlign::Centre, 5, INK);
    }

    // Depends only on saved progress, so the tip holds still from frame to frame and moves on as
    // rounds are played or new goals done. The remainder keeps it inside TIPS.
    const std::size_t tip =
        (static_cast<std::size_t>(g.progress.rounds_played) + g.progress.goals_done.size()) % TIPS.size();
    std::string tip_line;
    cv.text_wrapped("Tip: " + hands_line(g.input, TIPS[tip], tip_line), {48, sy + 180}, g.shell.vw - 96, 26, ACCENT,
                    TextAlign::Centre, 5, INK);

    button(g, {48, g.shell.vh - 190, g.shell.vw - 96, 120}, "LET'S GO!", Action::Go, true, 64);
}

namespace {
// The card over the frozen store.
void draw_intro_screen(Game& g) {
    // The world goes first: the card's veil is 0.86 opaque and lets a little of it through.
    draw_world(g);
    draw_intro(g);
}
}  // namespace

// constinit makes the entry ready before any run-time initialisation, so its use from another file
// doesn't hang on start-up order. spares_frames keeps its default of true.
constinit const ScreenDraw INTRO_DRAW{.screen = Screen::Intro, .draw = draw_intro_screen};
