// The daily leaderboard screen: the opt-in while off, the day's rows while on.
#include "base/commas.h"
#include "content/aisles.h"
#include "content/lb_words.h"
#include "content/palette.h"
#include "content/twists.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/online/host_of.h"
#include "sim/online/online.h"
#include "sim/progress/daily.h"
#include "sim/round/round.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// The row's wobble follows its rank; any rank the service sends gives one without overflowing.
int wobble_seed(int rank) { return static_cast<int>(700u + static_cast<unsigned>(rank)); }

// The aisle and twist are worked out from the date being viewed, not from today's, so the heading
// stays true to the rows below it when another day's board is up.
void board_head(Game& g, Canvas& cv) {
    const float tsize = 84;
    // wobbly_word is given a left edge, so the centring is done here from the plain text's width
    // at the same size.
    wobbly_word(g, "LEADERBOARD", (g.shell.vw - cv.measure("LEADERBOARD", tsize)) * 0.5f, 120, tsize, YELLOW, 8);
    cv.text("DAILY SKRUMBLE  \u00b7  " + g.online.lb_view_date, {g.shell.vw * 0.5f, 188}, 32, WHITE, TextAlign::Centre,
            5, INK);
    std::string twist(twist_row(daily_twist(g.online.lb_view_date)).name);
    if (twist.empty()) twist = "none";
    cv.text(std::string(aisle_row(daily_aisle(g.online.lb_view_date)).name) + "  \u00b7  twist: " + twist,
            {g.shell.vw * 0.5f, 230}, 26, GREY, TextAlign::Centre, 4, INK);
}

void board_off(Game& g, Canvas& cv) {
    const float w = g.shell.vw - 96;
    const std::string paras[] = {
        "Off unless you turn it on.",
        "Turn it on and your scored Daily Skrumble (your first go each day) is sent to " + host_of(g.online.api_base) +
            " with a made-up name like \"Wobbly Sprout 42\" and a random ID made on this phone.",
        "You can't type a name, so nobody can put anything rude on the board. No account, no email, nothing about "
        "your phone. You can delete your scores any time.",
    };
    float y = 300;
    // Each paragraph starts below the height the one before it took, plus 30, so a long host name
    // that wraps further pushes the rest down instead of running into it.
    for (const std::string& p : paras) y += cv.text_wrapped(p, {48, y}, w, 30, WHITE, TextAlign::Left, 4, INK) + 30;
    if (!g.online.lb_status.empty())
        cv.text_wrapped(g.online.lb_status, {48, g.shell.vh - 420}, w, 28, PINK, TextAlign::Centre, 4, INK);
    button(g, {48, g.shell.vh - 300, w, 120}, "TURN IT ON", Action::LbOn, true, 60);
    button(g, {48, g.shell.vh - 160, w, 90}, "BACK", Action::BoardBack, false, 44);
}

// Works down the screen with y: rows first, then the hint and status lines that follow wherever
// the rows end. The buttons are placed from the bottom edge and do not move with the list.
void board_on(Game& g, Canvas& cv) {
    const float w = g.shell.vw - 96;
    cv.text("You are: " + lb_name(g.online.lb_code), {48, 300}, 32, WHITE, TextAlign::Left, 5, INK);
    button(g, {g.shell.vw - 48 - 170, 248, 170, 88}, "REROLL", Action::Reroll, false, 28);
    float y = 336;
    // The position in the list, not the rank the row carries. It goes up inside the loop's
    // condition, so the first row is 1, and it must be counted for each row, tappable or not.
    int index = 0;
    for (const LbRow& row : g.online.lb_rows) {
        const Rect r{40, y + 2, g.shell.vw - 80, 50};
        // A top row is its run's tap target: tapping it plays the run back as a ghost round.
        if (++index <= g.online.lb_top_rows) register_hit(g, r, watch_press(index));
        if (row.you) crude::box(cv, r, crude::mix(PANEL, 0.35f, YELLOW), 4, wobble_seed(row.rank));
        const Color c = row.you ? YELLOW : WHITE;
        cv.text(std::to_string(row.rank) + ".", {64, y + 38}, 30, c, TextAlign::Left, 4, INK);
        cv.text(row.name, {140, y + 38}, 30, c, TextAlign::Left, 4, INK);
        cv.text(commas(row.score), {g.shell.vw - 64, y + 38}, 30, c, TextAlign::Right, 4, INK);
        y += 54;
    }
    if (g.online.lb_top_rows > 0) {
        // Declared outside the call so that any text hands_line builds in it is still alive when
        // the canvas draws the line.
        std::string hint;
        cv.text(hands_line(g.input, BOARD_WATCH, hint), {g.shell.vw * 0.5f, y + 22}, 22, GREY, TextAlign::Centre, 3,
                INK);
        y += 30;
    }
    if (!g.online.lb_status.empty())
        cv.text_wrapped(g.online.lb_status, {48, y + 30}, w, 26, GREY, TextAlign::Centre, 3, INK);
    // What became of the player's own post, in a line of its own under the board's status.
    const std::string post = lb_post_line(g.online);
    // Any word on the post wins. The waiting hint appears only if there is none and the player's
    // last daily is not the one for the viewed date. Both use y + 66, whether or not a status line
    // is showing above.
    if (!post.empty())
        cv.text_wrapped(post, {48, y + 66}, w, 24, g.online.lb_post_state == PostState::Refused ? PINK : YELLOW,
                        TextAlign::Centre, 3, INK);
    else if (g.progress.daily_date != g.online.lb_view_date)
        cv.text_wrapped("Your scored go will appear here when submitted.", {48, y + 66}, w, 24, GREY,
                        TextAlign::Centre, 3, INK);
    // Two buttons with 16 between them fill the same width as BACK. In a view 720 wide w is 624
    // and half is 304, so the second runs from 368 to 672.
    const float half = (w - 16) * 0.5f;
    button(g, {48, g.shell.vh - 258, half, 88}, "Turn it off", Action::LbOff, false, 30);
    std::string again;
    // Both labels send the same LbDelete. This screen only reads lb_del_armed to pick the wording,
    // and the confirming text is set slightly smaller.
    button(g, {48 + half + 16, g.shell.vh - 258, half, 88},
           g.online.lb_del_armed ? hands_line(g.input, BOARD_DELETE_AGAIN, again) : "Delete my scores", Action::LbDelete,
           false, g.online.lb_del_armed ? 26 : 28);
    button(g, {48, g.shell.vh - 160, w, 96}, "BACK", Action::BoardBack, true, 54);
}
}  // namespace

// The opt-in setting alone picks the body, so turning it on or off swaps the rows and the
// explanation at the next draw. The heading is common to both.
void draw_board(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);
    board_head(g, cv);
    if (g.settings.online_on)
        board_on(g, cv);
    else
        board_off(g, cv);
}

constinit const ScreenDraw BOARD_DRAW{.screen = Screen::Board, .draw = draw_board};
