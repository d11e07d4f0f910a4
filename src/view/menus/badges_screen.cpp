// The badges screen: the player's records, the grid of every badge and the one tapped.
#include <algorithm>
#include <string>

#include "base/commas.h"
#include "content/badges.h"
#include "view/crude/art.h"
#include "view/crude/wrap.h"
#include "sim/game.h"
#include "sim/progress/badge_awards.h"
#include "view/menus/menus.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
constexpr float MARGIN = 48.0f;
constexpr float COL_GAP = 20.0f;
constexpr float RECORDS_TOP = 172.0f;
constexpr float RECORD_STEP = 29.0f;
constexpr Color EARNED = hex(0x1f6b35);

// Zero stands for no record yet, so it and anything below it become a dash.
std::string or_dash(int n) { return n > 0 ? commas(n) : "-"; }
}  // namespace

void draw_badges(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);

    wobbly_word(g, "BADGES", MARGIN, 112, 92, YELLOW, 17);
    const int earned = static_cast<int>(g.progress.badges.count());
    cv.text(std::to_string(earned) + " / " + std::to_string(BADGES.size()), {g.shell.vw - MARGIN, 112}, 48, WHITE,
            TextAlign::Right, 7, INK);

    cv.text("RECORDS", {MARGIN, RECORDS_TOP - 18}, 24, ACCENT, TextAlign::Left, 5, INK);
    std::vector<std::pair<std::string, std::string>> records;
    for (const AisleDef& a : aisles()) {
        auto it = g.progress.aisle_best.find(std::string(a.id));
        // Here the dash depends on whether an entry exists, not on its value: a stored score goes
        // through commas even if it is zero.
        records.emplace_back(std::string(a.name), it == g.progress.aisle_best.end() ? "-" : commas(it->second));
    }
    records.emplace_back("Best trip", or_dash(g.progress.trip_best));
    records.emplace_back("Best daily", or_dash(g.progress.daily_best));
    records.emplace_back("Daily streak",
                         std::to_string(g.progress.streak) + " (best " + std::to_string(g.progress.streak_best) + ")");
    records.emplace_back("Trips finished", std::to_string(g.progress.trips_done));
    const float col_w = (g.shell.vw - 2 * MARGIN - COL_GAP) / 2;
    // Rounds up, so an odd record goes in the left column: nine records split into five and four.
    // The four fixed records above keep this above zero for the divisions below.
    const int per_col = static_cast<int>((records.size() + 1) / 2);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The inner division is on whole numbers and gives the column, filling downwards. With
        // five to a column, record 5 lands in column 1, row 0.
        const float x = MARGIN + static_cast<float>(static_cast<int>(i) / per_col) * (col_w + COL_GAP);
        const float y = RECORDS_TOP + 14 + static_cast<float>(static_cast<int>(i) % per_col) * RECORD_STEP;
        cv.text(records[i].first, {x, y}, 22, GREY, TextAlign::Left, 4, INK);
        cv.text(records[i].second, {x + col_w, y}, 22, WHITE, TextAlign::Right, 4, INK);
    }

    const int pages = badge_pages(g.shell);
    // The stored page may lie past the end if the view now has fewer pages, so it is clamped for
    // drawing and the stored value is left alone. This relies on badge_pages returning at least 1,
    // since clamp needs its low bound no higher than its high one.
    const int page = std::clamp(g.progress.badge_page, 0, pages - 1);
    const std::size_t first = static_cast<std::size_t>(page * badges_per_page(g.shell));
    // The last page may be only partly full, and this stops the loop at the end of BADGES.
    const std::size_t last = std::min(BADGES.size(), first + static_cast<std::size_t>(badges_per_page(g.shell)));
    const float cell_h = BADGE_CELL_H, gap = BADGE_CELL_GAP;
    for (std::size_t i = first; i < last; ++i) {
        const BadgeDef& b = BADGES[i];
        // The index becomes the Badge itself, so the BADGES table must keep the enum's order.
        const Badge badge = static_cast<Badge>(i);
        const Press hit = badge_press(badge);
        const bool have = g.progress.badges.has(badge);
        const bool sel = g.progress.badge_sel == badge;
        // Counted from the page's first badge, so each page starts at the top left and fills row
        // by row: k of 3 is the right column of the second row.
        const std::size_t k = i - first;
        const Rect r{MARGIN + static_cast<float>(k % 2) * (col_w + COL_GAP),
                     BADGE_GRID_TOP + static_cast<float>(k / 2) * (cell_h + gap), col_w, cell_h};
        const Rect rr = g.input.btn_down == button_id(hit) ? r.grown(-3) : r;
        // The ring and star add 40 and 80 to this salt, which keeps the three shapes' salts apart
        // for the first 40 badges.
        const int salt = 820 + static_cast<int>(i);
        if (sel) crude::box(cv, rr.grown(4), YELLOW, 0, salt + 40);
        // Selection tints the colour the badge would have anyway, so an earned badge can still be
        // told from an unearned one.
        const Color fill = sel ? crude::mix(have ? EARNED : PANEL, 0.45f, ACCENT) : have ? EARNED : PANEL;
        crude::box(cv, rr, fill, 3, salt);
        if (have) crude::star(cv, {rr.x + 17, rr.y + rr.h / 2}, 9, YELLOW, salt + 80);
        const std::string name(b.name);
        // The star ends 26 from the left edge, so an earned badge's name starts at 32, and
        // fit_size then works with the narrower space.
        const float tx = rr.x + (have ? 32 : 12);
        const float size = fit_size(g, name, 24, rr.x + rr.w - 8 - tx);
        cv.text(name, {tx, rr.y + rr.h / 2 + 0.36f * size}, size, sel || have ? WHITE : GREY, TextAlign::Left, 4,
                INK);
        register_hit(g, r, hit);
    }

    // The details do not depend on the page, so they stay up while the player turns to a page
    // without the selected badge.
    if (g.progress.badge_sel) {
        const Badge sel = *g.progress.badge_sel;
        const BadgeDef& b = badge_def(sel);
        const std::string when = g.progress.badges.has(sel) ? " Earned " + g.progress.badges.date(sel) + "." : "";
        const std::string line = std::string(b.name) + ": " + std::string(b.how) + when;
        std::vector<std::string> lines = crude::wrap(cv, line, g.shell.vw - 2 * MARGIN, 23);
        // Baselines at 178 and 151 above the bottom clear the buttons, which start at 126. A third
        // line would land on them, so longer text is cut.
        if (lines.size() > 2) lines.resize(2);
        float y = g.shell.vh - 178;
        for (const std::string& l : lines) {
            cv.text(l, {MARGIN, y}, 23, WHITE, TextAlign::Left, 5, INK);
            y += 27;
        }
    }
    const float by = g.shell.vh - 126, arrow = 110;
    if (pages > 1) {
        button(g, {MARGIN, by, arrow, 90}, "<", Action::BadgePrev, false, 44);
        button(g, {g.shell.vw - MARGIN - arrow, by, arrow, 90}, ">", Action::BadgeNext, false, 44);
        // BACK takes what the two arrows and a 16 gap on each side leave over. The page is counted
        // from zero, hence the + 1 in the label.
        button(g, {MARGIN + arrow + 16, by, g.shell.vw - 2 * MARGIN - 2 * arrow - 32, 90},
               "BACK  " + std::to_string(page + 1) + "/" + std::to_string(pages), Action::Back, false, 46);
    } else {
        button(g, {MARGIN, by, g.shell.vw - 2 * MARGIN, 90}, "BACK", Action::Back, false, 46);
    }
}

constinit const ScreenDraw BADGES_DRAW{.screen = Screen::Badges, .draw = draw_badges};
