// The sticker shop screen: the balance, two tabs and a page of item cards.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "view/atlas/bounds_canvas.h"
#include "base/commas.h"
#include "content/perks.h"
#include "view/crude/art.h"
#include "view/crude/outfit_art.h"
#include "view/crude/wrap.h"
#include "sim/game.h"
#include "view/menus/menus.h"
#include "sim/progress/shop.h"
#include "sim/shell/input.h"
#include "view/draw.h"
#include "ports/canvas.h"
#include "view/screen_draws.h"

namespace {
// Draws the shop from the current tab, page and purchases, and registers a press for each card and
// button as it goes. draw_shop picks the table and the slice of it that the page shows, then
// shop_card fits the picture, name, description and status into one rectangle. The wording of the
// status comes from status_of. Cards are passed as references into the tables, because an armed
// purchase is recognised by the item's address.
constexpr float MARGIN = 48.0f;
constexpr float TABS_TOP = 226.0f;
constexpr float TAB_H = 88.0f;
constexpr float CARDS_TOP = 328.0f;
constexpr float GAP = 14.0f;
// Cards stand two to a row, so the page size has to be even for this to count every row.
constexpr int ROWS = SHOP_PER_PAGE / 2;
constexpr Color PALE_RED = hex(0xff9a9a);
// The font's reach above and below the baseline, as shares of the size, and the cards' text outline.
constexpr float CARD_ASCENT = 0.72f;
constexpr float CARD_DESCENT = 0.31f;
constexpr float DESC_STEP = 1.1f;
constexpr float CARD_TEXT_OUTLINE = 4.0f;
// The shrinking of a description stops here even if it still does not fit, which also guarantees
// that the loop ends.
constexpr float MIN_DESC_SIZE = 12.0f;

// The perks' pictures, centred on c in a square of side s.
void perk_icon(Canvas& cv, std::optional<Perk> perk, Vec2 c, float s, float t) {
    // The pictures are laid out on a square of side 100 and scaled from there. An empty perk
    // matches no branch and draws nothing.
    const float k = s / 100.0f;
    if (perk == Perk::Lungs) {
        crude::blob(cv, c, 34 * k, RED, 4, 300);
        crude::text(cv, {c.x - 40 * k, c.y + 9 * k}, "WAAH", 26 * k, WHITE, 80 * k, 5);
    } else if (perk == Perk::Sticky) {
        CanvasFrame f(cv, c + Vec2{0, 8 * k}, 0.0f, 2.0f * k, 2.0f * k);
        crude::item(cv, ItemKind::Cookies, 301);
    } else if (perk == Perk::Fibre) {
        crude::blob(cv, c + Vec2{-4 * k, 6 * k}, 30 * k, BROWN, 4, 302);
        crude::blob(cv, c + Vec2{26 * k, -26 * k}, 12 * k, STINK, 3, 303);
    } else if (perk == Perk::Noodle) {
        crude::Pts p;
        // Nine points run from 40 left of the centre to 40 right of it, and t moves the wave
        // along.
        for (int i = 0; i < 9; ++i) {
            const float fi = static_cast<float>(i);
            p.push_back(c + Vec2{(-40 + 10 * fi) * k, 10 * k * std::sin(1.3f * fi + 4 * t)});
        }
        // The wider dark line goes down first, so 3 units of it show as an edge on either side of
        // the yellow.
        cv.polyline(p, 13 * k, INK, false);
        cv.polyline(p, 7 * k, YELLOW, false);
    }
}

// The order is the layering: shadow, the outfit's back, the toddler, the outfit's front. The pose
// takes no time value, so a second call with the same arguments covers the same area, which the
// veil in shop_card relies on.
void dressed_toddler(Canvas& cv, std::optional<Outfit> outfit, Vec2 feet, float k) {
    CanvasFrame f(cv, feet, 0.0f, k, k);
    crude::shadow(cv, 20);
    crude::outfit_back(cv, outfit, 0.0f);
    crude::toddler(cv, 0.0f, 20.0f, false, false, {0.5f, 0.2f});
    crude::outfit_front(cv, outfit, 0.0f, false);
}

struct Status {
    std::string text;
    Color col;
};

// The first match wins, so the order matters: an owned item must be caught before the armed,
// streak and price lines, which are for items still to be had. A streak item shows its days
// instead of a price. A balance equal to the price counts as enough and stays white.
Status status_of(const Game& g, const ShopItem& x, bool outfits, bool on) {
    if (on) return {outfits ? "WEARING" : "EQUIPPED", GREEN};
    std::string line;
    if (g.shop.owned.has(x)) return {hands_line(g.input, outfits ? SHOP_WEAR : SHOP_EQUIP, line), GREY};
    // This compares addresses, so x must be the table's own entry; a copy would never look armed.
    if (g.shop.shop_armed == &x) return {hands_line(g.input, SHOP_BUY_AGAIN, line), PINK};
    if (x.streak > 0) return {std::to_string(x.streak) + "-day daily streak", YELLOW};
    return {commas(x.price) + " stickers", g.progress.stickers >= x.price ? WHITE : PALE_RED};
}

// Draws from rr, which shrinks by 5 on every side while the card is held, but registers the full
// r, so the touch area does not shrink under the finger. The card uses the salts from salt to salt
// + 3.
void shop_card(Game& g, Canvas& cv, Rect r, const ShopItem& x, int salt) {
    const Press hit = item_press(x);
    const std::optional<Outfit> outfit = outfit_of(x);
    const std::optional<Perk> perk = perk_of(x);
    const bool outfits = outfit.has_value();
    // The test on perk matters when it is empty: two empty optionals compare equal, so with
    // nothing equipped such an item would show as EQUIPPED.
    const bool on = outfits ? g.shop.outfit == outfit : perk && g.shop.perk == perk;
    const Rect rr = g.input.btn_down == button_id(hit) ? r.grown(-5) : r;

    crude::box(cv, {rr.x, rr.y + 7, rr.w, rr.h}, INK, 0, salt);
    // Drawn before the panel, so only a rim 5 wide stays visible.
    if (on) crude::box(cv, rr.grown(5), YELLOW, 0, salt + 1);
    crude::box(cv, rr, on ? crude::mix(PANEL, 0.35f, ACCENT) : PANEL, 4, salt + 2);

    const float pad = 9.0f;
    // Limited by both height and width, so the text keeps its share: a card 305 by 150 allows 132
    // by height but about 110 by width, and gets 110.
    const float ps = std::min(rr.h - 2 * pad, 0.36f * rr.w);
    const Rect pic{rr.x + pad, rr.y + (rr.h - ps) / 2, ps, ps};
    crude::box(cv, pic, crude::mix(BG, 0.4f, PANEL), 2.5f, salt + 3);
    Rect veil = pic;
    if (outfits) {
        const float k = ps / 118.0f;
        const Vec2 feet{pic.x + ps / 2, pic.y + ps - 5 * k};
        dressed_toddler(cv, outfit, feet, k);
        // Tall hats reach above the picture; the veil covers them too, or they would give it away.
        if (!g.shop.owned.has(x)) {
            // The same drawing is repeated on a canvas that gathers its extents. Both calls must
            // keep the same arguments, or the veil would not match what was drawn.
            BoundsCanvas b;
            dressed_toddler(b, outfit, feet, k);
            veil = veil.united({b.min_x, b.min_y, b.max_x - b.min_x, b.max_y - b.min_y});
        }
    } else {
        perk_icon(cv, perk, pic.centre(), ps, g.shell.t);
    }
    if (!g.shop.owned.has(x)) {
        // Goes over the finished picture, so the item stays a dim shape behind the question mark.
        cv.rect(veil, crude::at(INK, 0.72f));
        cv.text("?", {pic.x + ps / 2, pic.y + ps * 0.78f}, ps * 0.8f, GREY, TextAlign::Centre, 7, INK);
    }

    const float tx = pic.x + ps + 10;
    const float tw = rr.x + rr.w - pad - tx;
    const float ns = std::min(25.0f, rr.h * 0.19f);
    const float status_size = std::min(19.0f, rr.h * 0.145f) + 1;
    const float status_base = rr.y + rr.h - pad - 2;
    std::vector<std::string> name = crude::wrap(cv, std::string(x.name), tw, ns);
    if (name.size() > 2) name.resize(2);
    float y = rr.y + pad + ns * 0.9f;
    for (const std::string& line : name) {
        cv.text(line, {tx, y}, ns, YELLOW, TextAlign::Left, 5, INK);
        y += ns * 1.05f;
    }
    // The description sits just under the name and shrinks until its last line's descenders, with the
    // status line's outline, clear the status line's tallest letters.
    const std::size_t most = name.size() > 1 ? 2 : 3;
    // y has already moved one line past the last name line, so that step is taken back before the
    // descenders are added.
    const float name_bottom = y - ns * 1.05f + CARD_DESCENT * ns;
    const float status_top = status_base - CARD_ASCENT * status_size - CARD_TEXT_OUTLINE;
    float ds = status_size - 1;
    std::vector<std::string> desc;
    // Each smaller size is wrapped afresh, since more words may fit on a line. On a card 110 high
    // with a one-line name and three lines of description, the size starts at 15.95 and the limit
    // is about 82.8 below the card's top; 13.95 still reaches 83.4, and 13.45 ends at 81.7 and is
    // kept.
    for (;;) {
        desc = crude::wrap(cv, std::string(x.desc), tw, ds);
        desc.resize(std::min(desc.size(), most));
        const float lines = static_cast<float>(desc.empty() ? 1 : desc.size());
        const float bottom = name_bottom + CARD_TEXT_OUTLINE + ds * (CARD_ASCENT + DESC_STEP * (lines - 1) + CARD_DESCENT);
        if (bottom <= status_top || ds <= MIN_DESC_SIZE) break;
        ds -= 0.5f;
    }
    y = name_bottom + CARD_TEXT_OUTLINE + CARD_ASCENT * ds;
    for (const std::string& line : desc) {
        cv.text(line, {tx, y}, ds, WHITE, TextAlign::Left, CARD_TEXT_OUTLINE, INK);
        y += ds * DESC_STEP;
    }
    const Status st = status_of(g, x, outfits, on);
    // The clicking and pad wordings run longer than a tap's: a status never spills off its card.
    const float sw = cv.measure(st.text, status_size);
    // A text 200 wide at size 20 in a column of 150 comes down to size 15. Rounding down keeps it
    // from ending up a touch too wide.
    const float ss = sw > tw && sw > 0.0f ? std::floor(status_size * tw / sw) : status_size;
    cv.text(st.text, {tx, status_base}, ss, st.col, TextAlign::Left, CARD_TEXT_OUTLINE, INK);
    register_hit(g, r, hit);
}
}  // namespace

void draw_shop(Game& g) {
    if (!g.pf.canvas) return;
    Canvas& cv = *g.pf.canvas;
    cv.rect({0, 0, g.shell.vw, g.shell.vh}, BG);

    wobbly_word(g, "STICKER", MARGIN, 110, 84, WHITE, 11);
    wobbly_word(g, "SHOP", MARGIN, 200, 96, YELLOW, 13);
    const std::string bal = commas(g.progress.stickers);
    const float bw = cv.measure(bal, 56);
    cv.text(bal, {g.shell.vw - MARGIN, 132}, 56, YELLOW, TextAlign::Right, 7, INK);
    crude::star(cv, {g.shell.vw - MARGIN - bw - 30, 112}, 22, YELLOW, 310);
    // Counts both kinds whichever tab is open.
    const int have = static_cast<int>(g.shop.owned.outfits() + g.shop.owned.perks());
    const int all = static_cast<int>(OUTFITS.size() + PERKS.size());
    cv.text("Collection " + std::to_string(have) + " / " + std::to_string(all), {g.shell.vw - MARGIN, 172}, 26, GREY,
            TextAlign::Right, 5, INK);

    const bool perks = g.shop.shop_tab == ShopTab::Perks;
    const float tab_w = (g.shell.vw - 2 * MARGIN - GAP) / 2;
    button(g, {MARGIN, TABS_TOP, tab_w, TAB_H}, "OUTFITS", tab_press(ShopTab::Outfits), !perks, 34);
    button(g, {MARGIN + tab_w + GAP, TABS_TOP, tab_w, TAB_H}, "PERKS (pick 1)", tab_press(ShopTab::Perks), perks, 34);

    const int pages = shop_pages(g.shop);
    // A stored page beyond the end of this tab shows its last page. The clamp needs at least one
    // page, as its upper bound must not fall below zero.
    const int page = std::clamp(g.shop.shop_page, 0, pages - 1);
    const ShopItem* rows = perks ? PERKS.data() : OUTFITS.data();
    const int n = static_cast<int>(perks ? PERKS.size() : OUTFITS.size());
    const float cw = (g.shell.vw - 2 * MARGIN - GAP) / 2;
    // The rows share the space down to 262 above the bottom edge, just clear of the paging buttons
    // that start at 250. Tall views stop at 150 a card.
    const float ch = std::min(150.0f, (g.shell.vh - 262 - CARDS_TOP) / ROWS - GAP);
    const int first = page * SHOP_PER_PAGE;
    const int last = std::min(n, first + SHOP_PER_PAGE);
    for (int i = first; i < last; ++i) {
        const int k = i - first;
        const Rect r{MARGIN + static_cast<float>(k % 2) * (cw + GAP), CARDS_TOP + static_cast<float>(k / 2) * (ch + GAP),
                     cw, ch};
        // Steps of four match the four salts each card uses, so neighbours do not share one.
        shop_card(g, cv, r, rows[i], 320 + 4 * k);
    }

    if (pages > 1) {
        const float py = g.shell.vh - 250;
        button(g, {MARGIN, py, 110, 88}, "<", Action::ShopPrev, false, 44);
        button(g, {g.shell.vw - MARGIN - 110, py, 110, 88}, ">", Action::ShopNext, false, 44);
        cv.text("page " + std::to_string(page + 1) + " / " + std::to_string(pages), {g.shell.vw / 2, py + 48}, 30,
                WHITE, TextAlign::Centre, 5, INK);
    }
    if (perks) {
        // Measured from the end of the second row, so the perks must fit in two rows, or a third
        // would run into this note.
        const float ny = CARDS_TOP + 2 * (ch + GAP) + 40;
        cv.text_wrapped("Perks are sidegrades: every upside has a downside. Equip one at a time, or none.",
                        {MARGIN, ny}, g.shell.vw - 2 * MARGIN, 28, GREY, TextAlign::Left, 5, INK);
    }
    button(g, {MARGIN, g.shell.vh - 150, g.shell.vw - 2 * MARGIN, 100}, "BACK", Action::Back, false, 50);
}

constinit const ScreenDraw SHOP_DRAW{.screen = Screen::Shop, .draw = draw_shop};
