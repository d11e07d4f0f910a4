/*
 * Tests the shop from its price tables through buying and wearing to the drawn cards. Taps go
 * through activate, the same dispatcher the buttons use, and change the stickers, the owned set,
 * what is worn and the one armed card, which a second tap buys. Drawing is checked by swapping in
 * canvases that record texts or measure shapes, so a test must set the canvas before it draws and
 * clear it between drawings it wants to tell apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "view/atlas/bounds_canvas.h"
#include "content/palette.h"
#include "content/perks.h"
#include "view/crude/kit.h"
#include "sim/progress/shop.h"
#include "sim/shell/actions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Taps a card through the button dispatcher, as the screen does.
void card(Game& g, const std::string& id) { activate(g, "item:" + id); }

// Every card status the last drawn shop page shows, in drawing order.
std::vector<std::string> statuses(RecordingCanvas& rec) {
    std::vector<std::string> out;
    // The tap, click and press wordings must open the text, while the others match anywhere in it,
    // so "1,400 stickers" and "7-day daily streak" both count. New wording on the page that
    // mentions stickers would be picked up as a status too.
    for (const auto& t : rec.texts)
        if (t.s == "WEARING" || t.s == "EQUIPPED" || t.s.find("tap to") == 0 || t.s.find("click to") == 0 ||
            t.s.find("press A to") == 0 ||
            t.s.find("AGAIN TO BUY") != std::string::npos ||
            t.s.find("stickers") != std::string::npos || t.s.find("streak") != std::string::npos)
            out.push_back(t.s);
    return out;
}
}  // namespace

TEST(ShopTables, PricesRiseInShopOrderAndOnlyTheDummyIsAStreakReward) {
    EXPECT_EQ(OUTFITS.size(), 26u);
    EXPECT_EQ(PERKS.size(), 4u);
    // Stops one pair early: the last outfit is the golden dummy, whose price of 0 would break the
    // rising order. The perks below have no such exception and are compared to the end.
    for (std::size_t i = 0; i + 2 < OUTFITS.size(); ++i) EXPECT_LT(OUTFITS[i].price, OUTFITS[i + 1].price) << OUTFITS[i].id;
    for (std::size_t i = 0; i + 1 < PERKS.size(); ++i) EXPECT_LT(PERKS[i].price, PERKS[i + 1].price) << PERKS[i].id;
    struct Row {
        const char* id;
        int price;
        int streak;
    };
    for (Row r : {Row{"bib", 600, 0}, Row{"crown", 3000, 0}, Row{"jetpack", 14000, 0}, Row{"golden", 0, 7},
                  Row{"lungs", 2500, 0}, Row{"noodle", 10000, 0}}) {
        // One lookup serves outfits and perks alike; an id in neither table gives an empty item,
        // as checked below.
        const ShopItem& x = shop_item(r.id);
        EXPECT_EQ(x.id, r.id);
        EXPECT_EQ(x.price, r.price) << r.id;
        EXPECT_EQ(x.streak, r.streak) << r.id;
    }
    EXPECT_TRUE(shop_item("sprinter").empty());
    EXPECT_TRUE(shop_item("").empty());
}

TEST(Shop, TwoTapsBuyAndWearThenATapTakesItOff) {
    TestRig rig;
    Game& g = rig.g();
    rig.device.phone = true;
    g.progress.stickers = 1000;
    card(g, "bib");
    // Compared by address: shop_item returns a reference to the one entry for an id, so the same
    // pointer means the same card.
    EXPECT_EQ(g.shop.shop_armed, &shop_item("bib"));
    EXPECT_EQ(g.progress.stickers, 1000);
    EXPECT_FALSE(g.shop.owned.has(Outfit::Bib));
    // Forgets the arming tap's sounds, so the count below is the purchase's alone. The vibrations
    // aren't cleared, so the single 80 also shows that arming didn't vibrate.
    rig.audio.played.clear();
    card(g, "bib");
    EXPECT_EQ(g.progress.stickers, 400);
    EXPECT_TRUE(g.shop.owned.has(Outfit::Bib));
    EXPECT_EQ(g.shop.outfit, Outfit::Bib);
    EXPECT_EQ(g.shop.shop_armed, nullptr);
    EXPECT_EQ(rig.audio.count("checkout"), 1);
    EXPECT_EQ(rig.device.vibrations, std::vector<int>{80});
    // Once owned, a tap toggles wearing: off here, on again at the next, with the stickers staying
    // at 1000 - 600 = 400.
    card(g, "bib");
    EXPECT_EQ(g.shop.outfit, std::nullopt);
    EXPECT_EQ(g.progress.stickers, 400) << "owned things are never bought twice";
    card(g, "bib");
    EXPECT_EQ(g.shop.outfit, Outfit::Bib);
}

TEST(Shop, RefusalsNeverArmAndDisarmWhatWasArmed) {
    struct Case {
        const char* what;
        int stickers;
        const char* id;
    };
    // The bib costs 600, so 500 falls short. The dummy is tried with far more stickers than any
    // price, to show that its refusal isn't about money.
    for (Case c : {Case{"too dear", 500, "bib"}, Case{"streak reward", 99999, "golden"}}) {
        SCOPED_TRACE(c.what);
        TestRig rig;
        Game& g = rig.g();
        g.progress.stickers = c.stickers;
        g.shop.shop_armed = &shop_item("moustache");
        rig.audio.played.clear();
        // Tapped twice because a refusal that armed the card by mistake would only show as a
        // purchase on the second tap. Each refusal plays one low blip, hence 2.
        card(g, c.id);
        card(g, c.id);
        EXPECT_EQ(g.shop.shop_armed, nullptr);
        EXPECT_FALSE(g.shop.owned.has(shop_item(c.id)));
        EXPECT_EQ(g.progress.stickers, c.stickers);
        EXPECT_EQ(g.shop.outfit, std::nullopt);
        int low = 0;
        for (const auto& p : rig.audio.played) low += p.name == "blip" && p.pitch == 0.6f;
        EXPECT_EQ(low, 2);
    }
}

TEST(Shop, ArmingMovesToTheLastCardTapped) {
    TestRig rig;
    Game& g = rig.g();
    g.progress.stickers = 5000;
    card(g, "headband");
    card(g, "bow");
    EXPECT_EQ(g.shop.shop_armed, &shop_item("bow"));
    // The headband was tapped before, but the bow took over the arming, so this tap only arms it
    // again and buys nothing.
    card(g, "headband");
    EXPECT_EQ(g.shop.shop_armed, &shop_item("headband"));
    EXPECT_TRUE(g.shop.owned.empty());
    // Leaving, switching tabs and paging all disarm.
    for (const char* id : {"tab_perks", "shop_next", "shop"}) {
        // Armed afresh each time, since the action before has just disarmed it.
        g.shop.shop_armed = &shop_item("bow");
        activate(g, id);
        EXPECT_EQ(g.shop.shop_armed, nullptr) << id;
    }
}

TEST(Shop, OnePerkAtATimeAndAPurchaseSurvivesARestart) {
    ScratchDir dir;
    {
        // The inner scope ends this game before another opens the same directory, so what the
        // second one knows has to come from the saved files.
        TestRig rig(1, dir.path);
        Game& g = rig.g();
        g.progress.stickers = 20000;
        // Each pair of taps arms and buys. Fibre, bought last, pushes lungs out of the single perk
        // slot.
        for (const char* id : {"lungs", "lungs", "fibre", "fibre"}) card(g, id);
        EXPECT_EQ(g.shop.perk, Perk::Fibre);
        EXPECT_EQ(g.progress.stickers, 20000 - 2500 - 7000);
        // Already owned, so one tap equips it and the stickers stay at 10500.
        card(g, "lungs");
        EXPECT_EQ(g.shop.perk, Perk::Lungs);

        RecordingCanvas rec;
        g.pf.canvas = &rec;
        activate(g, Action::Shop);
        activate(g, "tab_perks");
        g.input.hands = Hands::Touch;
        g.draw();
        // Cards run by price: lungs at 2500, one at 4500, fibre at 7000, noodle at 10000. The
        // touch hands set above give the "tap" wording.
        EXPECT_EQ(statuses(rec), (std::vector<std::string>{"EQUIPPED", "4,500 stickers", "tap to equip", "10,000 stickers"}));
    }
    TestRig again(1, dir.path);
    EXPECT_EQ(again.g().shop.owned.names(), (std::vector<std::string>{"fibre", "lungs"}));
    EXPECT_EQ(again.g().shop.perk, Perk::Lungs);
    EXPECT_EQ(again.g().progress.stickers, 10500);
}

TEST(Shop, PagesWrapAndTheLastOutfitPageHoldsSix) {
    TestRig rig;
    Game& g = rig.g();
    RecordingCanvas rec;
    g.pf.canvas = &rec;
    activate(g, Action::Shop);
    // 26 outfits fill two pages of ten and leave six for the third. Pages count from 0 inside and
    // from 1 on screen, so stepping back from the first gives 2 and prints "page 3 / 3".
    EXPECT_EQ(shop_pages(g.shop), 3);
    activate(g, Action::ShopPrev);
    EXPECT_EQ(g.shop.shop_page, 2);
    g.draw();
    int cards = 0;
    // rfind from position 0 can only match at the very start, which makes it a prefix test that
    // leaves out the tabs and arrows.
    for (const ButtonHit& b : g.input.btns) cards += b.id.rfind("item:", 0) == 0;
    EXPECT_EQ(cards, 6);
    EXPECT_NE(rec.find("page 3 / 3"), nullptr);
    EXPECT_NE(rec.find("7-day daily streak"), nullptr);
    activate(g, Action::ShopNext);
    EXPECT_EQ(g.shop.shop_page, 0);

    activate(g, "tab_perks");
    EXPECT_EQ(shop_pages(g.shop), 1);
    rec.clear();
    g.draw();
    EXPECT_EQ(rec.find("page 1 / 1"), nullptr) << "one page needs no arrows";
    EXPECT_NE(rec.find("Perks are sidegrades: every upside has a downside. Equip one at a time, or none."), nullptr);
}

TEST(Shop, CardsSayWhatATapWouldDo) {
    TestRig rig;
    Game& g = rig.g();
    RecordingCanvas rec;
    g.pf.canvas = &rec;
    activate(g, Action::Shop);
    g.draw();
    EXPECT_NE(rec.find("Collection 0 / 30"), nullptr);

    // 1500 lies between the prices of the fourth and fifth cards, 1400 and 1600, so one is
    // affordable and the other not.
    g.progress.stickers = 1500;
    g.shop.owned.add(Outfit::Bib);
    g.shop.owned.add(Outfit::Moustache);
    g.shop.owned.add(Perk::Lungs);
    g.shop.outfit = Outfit::Moustache;
    g.shop.shop_armed = &shop_item("headband");
    // Said for the hands in use: a finger taps, a mouse clicks, a pad presses A.
    const struct {
        Hands hands;
        const char* wear;
        const char* buy;
    } hands[] = {{Hands::Touch, "tap to wear", "TAP AGAIN TO BUY"},
                 {Hands::Keys, "click to wear", "CLICK AGAIN TO BUY"},
                 {Hands::Pad, "press A to wear", "PRESS A AGAIN TO BUY"}};
    for (const auto& h : hands) {
        g.input.hands = h.hands;
        rec.clear();
        g.draw();
        const auto st = statuses(rec);
        ASSERT_GE(st.size(), 5u);
        // The first five cards are the bib (owned), the moustache (worn), the headband (armed) and
        // two not owned. Only the first and third change their wording with the hands.
        EXPECT_EQ(std::vector<std::string>(st.begin(), st.begin() + 5),
                  (std::vector<std::string>{h.wear, "WEARING", h.buy, "1,400 stickers", "1,600 stickers"}));
    }
    EXPECT_NE(rec.find("Collection 3 / 30"), nullptr);
    EXPECT_NE(rec.find("1,500"), nullptr);
    // Affordable prices in white, the rest pale red.
    EXPECT_TRUE(rec.find("1,400 stickers")->col == WHITE);
    EXPECT_FALSE(rec.find("1,600 stickers")->col == WHITE);
}

TEST(Shop, NextUnlockIsTheCheapestLeftToBuy) {
    TestRig rig;
    Game& g = rig.g();
    EXPECT_EQ(next_unlock(g.shop).id, "bib");
    EXPECT_EQ(next_unlock(g.shop).price, 600);
    g.shop.owned.add(Outfit::Bib);
    g.shop.owned.add(Outfit::Moustache);
    EXPECT_EQ(next_unlock(g.shop).name, "Sweatband");
    // Past the cheap outfits a perk is the cheapest left.
    for (std::size_t i = 0; i < 8; ++i) g.shop.owned.add(OUTFITS[i]);
    // Lungs cost 2500, so the ninth outfit must be dearer than that; a cheaper one added to the
    // table would shift this answer.
    EXPECT_EQ(next_unlock(g.shop).id, "lungs");
    for (const ShopItem& o : OUTFITS)
        if (o.streak == 0) g.shop.owned.add(o);
    for (const ShopItem& p : PERKS) g.shop.owned.add(p);
    EXPECT_TRUE(next_unlock(g.shop).id.empty()) << "the golden dummy is never on offer";
}

// Every card on the perks page keeps its description's last line, descenders and all, clear of
// the status line's tallest letters, at the default view.
TEST(ShopCards, DescriptionsClearTheStatusLine) {
    // Advances near the game font's, so names and descriptions wrap as they do on screen.
    struct FontLike : RecordingCanvas {
        // A text's width is its length times its size times 0.45: ten letters at size 20 measure
        // 90.
        float measure(const std::string& s, float size) override { return static_cast<float>(s.size()) * size * 0.45f; }
    };
    TestRig rig;
    Game& g = rig.g();
    FontLike rec;
    g.pf.canvas = &rec;
    g.shop.owned.add(Perk::Lungs);
    activate(g, Action::Shop);
    activate(g, "tab_perks");
    g.draw();
    const std::vector<std::string> st = statuses(rec);
    // The search below relies on each perk card giving exactly one status.
    ASSERT_EQ(st.size(), PERKS.size());
    int three_lines = 0;
    for (std::size_t i = 0; i < rec.texts.size(); ++i) {
        const auto& s = rec.texts[i];
        if (std::find(st.begin(), st.end(), s.s) == st.end()) continue;
        // Walks back from the status over the white, smaller texts drawn just before it. Those
        // from first up to i are the description's lines, so the page must draw them right before
        // the status.
        std::size_t first = i;
        while (first > 0 && rec.texts[first - 1].col == WHITE && rec.texts[first - 1].size < s.size) --first;
        ASSERT_LT(first, i) << "no description above " << s.s;
        const auto& last = rec.texts[i - 1];
        three_lines += i - first == 3;
        EXPECT_LE(i - first, 3u);
        // pos.y is taken as the baseline, with descenders 0.28 of the size below it and tall
        // letters 0.72 above. A line of size 20 at y = 100 reaches 105.6, so a status of size 25
        // must sit below 123.6.
        EXPECT_LT(last.pos.y + 0.28f * last.size, s.pos.y - 0.72f * s.size) << last.s << " over " << s.s;
    }
    EXPECT_GT(three_lines, 0) << "the page should hold a description long enough to need three lines";
}

namespace {
// Reaches of everything drawn since the last picture box, in view units.
struct VeilCheck : BoundsCanvas {
    // Filled in step, so veils[i] and reached[i] belong to the same card.
    std::vector<Rect> veils, reached;
    bool box_outline = false;  // the picture box's own outline comes next, and is no part of the figure
    using BoundsCanvas::fill_poly;
    using BoundsCanvas::polyline;
    void fill_poly(const Vec2* p, int n, Color c) override {
        // The picture box is known by its fill colour alone. It empties the bounds, with the
        // minimum above the maximum so that the next shape sets both; a change of that colour in
        // the shop has to be made here too.
        box_outline = c == crude::mix(BG, 0.4f, PANEL);
        if (box_outline) min_x = min_y = 1e9f, max_x = max_y = -1e9f;
        else BoundsCanvas::fill_poly(p, n, c);
    }
    void polyline(const Vec2* p, int n, float w, Color c, bool closed) override {
        // exchange reads the flag and clears it at once, so a single outline is skipped and later
        // lines count towards the figure.
        if (!std::exchange(box_outline, false)) BoundsCanvas::polyline(p, n, w, c, closed);
    }
    void rect(Rect r, Color c) override {
        // The veil is known by its colour as well. The bounds are noted before it is passed on
        // below, or the veil would count as part of what it has to hide.
        if (c == crude::at(INK, 0.72f)) {
            veils.push_back(r);
            reached.push_back({min_x, min_y, max_x - min_x, max_y - min_y});
        }
        BoundsCanvas::rect(r, c);
    }
};
}  // namespace

TEST(ShopCards, TheVeilHidesAllOfAnOutfitNotOwned) {
    TestRig rig;
    Game& g = rig.g();
    VeilCheck cv;
    g.pf.canvas = &cv;
    activate(g, Action::Shop);
    for (int page = 0; page < shop_pages(g.shop); ++page) {
        g.shop.shop_page = page;
        cv.veils.clear();
        cv.reached.clear();
        g.draw();
        // Without a veil the loop below would check nothing and pass.
        ASSERT_FALSE(cv.veils.empty());
        for (std::size_t i = 0; i < cv.veils.size(); ++i) {
            const Rect v = cv.veils[i], r = cv.reached[i];
            // All four edges of the veil must lie on or outside the figure's.
            EXPECT_LE(v.y, r.y) << "page " << page << " card " << i;
            EXPECT_LE(v.x, r.x);
            EXPECT_GE(v.right(), r.right());
            EXPECT_GE(v.bottom(), r.bottom());
        }
    }
}
