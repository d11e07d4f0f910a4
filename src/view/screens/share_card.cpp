// The share card: the finished round as a crumpled till receipt, one unit per pixel.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/commas.h"
#include "content/palette.h"
#include "content/prices.h"
#include "content/receipt.h"
#include "content/scoring.h"
#include "content/twists.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "sim/game.h"
#include "sim/online/host_of.h"
#include "view/draw.h"
#include "ports/canvas.h"

namespace {
// The canvas size as floats, so the layout below can mix it with float offsets without casting
// each time.
constexpr float W = static_cast<float>(RECEIPT_W);
constexpr float H = static_cast<float>(RECEIPT_H);
constexpr Color PAPER = crude::mix(WHITE, 0.1f, YELLOW);
constexpr Color PRINT = crude::mix(INK, 0.15f, BLUE);
// Margins for the print. The paper runs from x 150 to 930, so text keeps 60 units clear of either
// side.
constexpr float LEFT = 210, RIGHT = 870;

// Changes ASCII letters only; bytes of multi-byte UTF-8 characters pass through untouched.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// One printed line: words at the left, an amount at the right.
void row(Canvas& cv, float y, const std::string& left, const std::string& right, float size) {
    cv.text(left, {LEFT, y}, size, PRINT);
    if (!right.empty()) cv.text(right, {RIGHT, y}, size, PRINT, TextAlign::Right);
}

// A dash starts every 30 units from LEFT, 22 in all, the last ending at 856. Only the left end is
// jittered, and `salt` varies the jitter from one rule to the next.
void dashes(Canvas& cv, float y, int salt) {
    for (float x = LEFT; x < RIGHT; x += 30)
        cv.segment({x, y + 2 * crude::rnd(static_cast<int>(x), salt)}, {x + 16, y}, 3, crude::at(PRINT, 0.7f));
}

// The paper: torn teeth at both ends, and creases where it was balled up in a small fist.
void paper(Canvas& cv) {
    // The outline is one loop: along the top left to right, then back along the bottom right to
    // left. Reversing either pass would make the edges cross.
    crude::Pts p;
    const float top = 70, bottom = H - 90;
    for (int k = 0; k <= 22; ++k) {
        const float x = 150 + 780 * static_cast<float>(k) / 22;
        // Odd points sit 16 lower, which cuts the teeth into the paper; the bottom edge subtracts
        // instead, so its teeth also point inwards.
        p.push_back({x, top + ((k % 2) ? 16.0f : 0.0f) + 6 * crude::rnd(k, 3)});
    }
    for (int k = 22; k >= 0; --k) {
        const float x = 150 + 780 * static_cast<float>(k) / 22;
        p.push_back({x, bottom - ((k % 2) ? 18.0f : 0.0f) - 6 * crude::rnd(k, 5)});
    }
    crude::shape(cv, p, PAPER, 7, 3.0f, 1101);
    for (int k = 0; k < 7; ++k) {
        const float y = 260 + 230 * static_cast<float>(k) + 40 * crude::rnd(k, 11);
        const float tilt = 60 * (crude::rnd(k, 13) - 0.5f);
        // A dark line with a pale one 4 units under it reads as a fold. Both stop 8 units short of
        // the paper's sides.
        cv.segment({158, y}, {922, y + tilt}, 3, crude::at(crude::darken(PAPER, 0.18f), 0.8f));
        cv.segment({158, y + 4}, {922, y + tilt + 4}, 2, crude::at(WHITE, 0.7f));
    }
}

// Black bars whose widths come from the total's digits.
void barcode(Canvas& cv, float y, int total) {
    // A negative total would put a minus sign in the string and break the digit arithmetic below,
    // hence the floor of zero.
    const std::string digits = std::to_string(std::max(total, 0)) + "0420";
    float x = 350;
    // The digits repeat until the bars reach x 730. Each pass moves x by at least 7, so the loop
    // ends.
    for (std::size_t i = 0; x < 730; ++i) {
        const int d = digits[i % digits.size()] - '0';
        const float w = 3.0f + static_cast<float>(d % 4) * 3.0f;
        cv.rect({x, y, w, 90}, PRINT);
        // Total 1234 starts with digit 1: a bar 6 wide and a gap of 7, so the second bar begins at
        // 363. Adding `i` lets the gap after the same digit differ along the code.
        x += w + 4.0f + static_cast<float>((d * 7 + static_cast<int>(i)) % 3) * 3.0f;
    }
}
}  // namespace

void draw_share_card(Game& g, Canvas& cv) {
    const RoundResult& r = g.modes.result;
    const bool busted = r.outcome == Outcome::Busted;
    cv.rect({0, 0, W, H}, BG);
    for (int k = 0; k < 5; ++k) cv.disc({W / 2, H / 2}, 620.0f - 90.0f * k, crude::at(ACCENT, 0.04f));

    // These two frames turn the whole card about its centre: the first moves the origin there and
    // tilts, the second moves it back so that everything after uses plain page coordinates. The
    // backdrop is drawn before them and stays upright.
    CanvasFrame tilt(cv, {W / 2, H / 2}, -0.025f);
    CanvasFrame back(cv, {-W / 2, -H / 2});
    paper(cv);

    // `y` is the running print position; each block advances it, so an added line pushes down what
    // follows.
    float y = 190;
    const std::string store = upper(r.aisle.empty() ? "Aisle Zindle" : r.aisle);
    cv.text(store, {W / 2, y}, 76, PRINT, TextAlign::Centre);
    y += 52;
    cv.text("SUPERMARKET  \u00b7  TILL 2", {W / 2, y}, 34, PRINT, TextAlign::Centre);
    y += 46;
    // A daily round wins over a party when both are present.
    std::string when = r.daily.present ? "DAILY " + r.daily.date : r.party.present ? "PARTY ROUND" : "FREE ROUND";
    cv.text(when, {W / 2, y}, 34, PRINT, TextAlign::Centre);
    y += 40;
    dashes(cv, y, 1);
    y += 58;

    double sum = 0.0;
    int shown = 0, rest = 0;
    double rest_sum = 0.0;
    for (ItemKind kind : r.wrecked) {
        const int n = r.wrecked.get(kind);
        const double price = static_cast<double>(price_of(kind)) * n;
        // Summed before the line limit is checked, so DAMAGES also covers the kinds that get no
        // row of their own.
        sum += price;
        if (shown < RECEIPT_LINES) {
            const std::string_view till = receipt_name(kind);
            row(cv, y, std::to_string(n) + " x " + std::string(till), dollars(price), 36);
            y += 46;
            ++shown;
        } else {
            // Counts items, not kinds: 3 of one and 2 of another make "5 MORE THINGS".
            rest += n;
            rest_sum += price;
        }
    }
    if (shown == 0) {
        row(cv, y, "NOTHING. SUSPICIOUS.", "$0.00", 36);
        y += 46;
    }
    if (rest > 0) {
        row(cv, y, "...AND " + std::to_string(rest) + " MORE THINGS", dollars(rest_sum), 36);
        y += 46;
    }
    dashes(cv, y - 18, 2);
    y += 40;
    row(cv, y, "DAMAGES", dollars(sum), 44);
    y += 80;

    cv.text("CHAOS", {W / 2, y}, 44, PRINT, TextAlign::Centre);
    y += 100;
    cv.text(commas(r.total), {W / 2, y}, 120, PRINT, TextAlign::Centre);
    y += 110;
    for (int i = 0; i < 3; ++i) {
        const float cx = W / 2 + 170.0f * static_cast<float>(i - 1);
        // With two stars, places 0 and 1 are yellow and place 2 stays grey.
        crude::star(cv, {cx, y}, 54, i < r.stars ? YELLOW : crude::mix(PAPER, 0.25f, GREY), 1200 + i);
        cv.text(std::string(STAR_NAMES[static_cast<std::size_t>(i)]), {cx, y + 94}, 28, PRINT, TextAlign::Centre);
    }
    y += 170;
    row(cv, y, "RANK", "", 36);
    cv.text(r.rank, {RIGHT, y}, 36, PRINT, TextAlign::Right);
    y += 50;
    if (!r.twist.empty()) {
        row(cv, y, "TWIST", std::string(twist_row(r.twist).name), 36);
        y += 50;
    }
    dashes(cv, y - 10, 3);
    y += 50;
    // The total picks the footer, so equal totals print the same one. The list must not be empty,
    // or the remainder divides by zero.
    const auto& footer = RECEIPT_FOOTERS[static_cast<std::size_t>(std::max(r.total, 0)) % RECEIPT_FOOTERS.size()];
    cv.text(std::string(footer), {W / 2, y}, 32, PRINT, TextAlign::Centre);
    y += 30;
    // A short receipt keeps its barcode at a fixed height near the bottom; a long one pushes it
    // further down.
    barcode(cv, std::max(y, H - 330), r.total);
    const std::string host = host_of(g.online.api_base);
    cv.text("Aisle Zindle Skrumble" + (host.empty() ? "" : "  \u00b7  " + host), {W / 2, H - 190}, 30, PRINT,
            TextAlign::Centre);

    // The till's verdict, stamped on in a hurry.
    CanvasFrame stamp(cv, {W / 2 + 60, H - 400}, busted ? -0.16f : 0.12f);
    const std::string verdict = busted ? "BUSTED!" : "CHECKOUT!";
    const Color ink = crude::at(busted ? RED : GREEN, 0.85f);
    // Half the frame's width: half the measured word plus 30 of padding, so the frame fits either
    // verdict.
    const float vw2 = cv.measure(verdict, 84) / 2 + 30;
    cv.polyline(crude::wob(crude::pts({{-vw2, -80}, {vw2, -80}, {vw2, 30}, {-vw2, 30}}), 4, 1300), 9, ink, true);
    cv.text(verdict, {0, 0}, 84, ink, TextAlign::Centre);
}
