/*
 * Draws the title on a RecordingCanvas and compares words, sizes and colours with the progress
 * behind them, then sends touch, key and pad events to see what the title does with them. The
 * recording canvas replaces the rig's own only after startup. Drawing is also what puts up the
 * buttons in g.input.btns, so a draw must come before any lookup by id. Tests that draw twice
 * clear the recording in between, so that old words cannot answer a new search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/palette.h"
#include "sim/shell/actions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Null when no such button is up. The pointer leads into g.input.btns, so it should not be kept
// across another draw.
const ButtonHit* hit(const Game& g, const std::string& id) {
    for (const ButtonHit& b : g.input.btns)
        if (b.id == id) return &b;
    return nullptr;
}

// The words drawn inside a button, left to right, and the colour of its face.
struct Drawn {
    std::string caption;
    Color face;
};
Drawn drawn(const RecordingCanvas& rec, const Game& g, const std::string& id) {
    const ButtonHit* b = hit(g, id);
    if (!b) return {};
    // A text belongs to the button when its anchor point lies inside the rectangle, whatever its
    // width. These pointers lead into rec.texts, which must not be cleared while they are in use.
    std::vector<const RecordingCanvas::Text*> in;
    for (const auto& t : rec.texts)
        if (b->r.contains(t.pos)) in.push_back(&t);
    // A caption may be drawn in several pieces; ordering them by x makes the joined string
    // independent of the drawing order.
    std::sort(in.begin(), in.end(), [](auto* a, auto* c) { return a->pos.x < c->pos.x; });
    Drawn d;
    for (auto* t : in) d.caption += t->s;
    // The face is recognised by a centre within 3 units of the button's and by one of the two face
    // colours. The last match wins, as later shapes are painted over earlier ones.
    for (const auto& p : rec.polys)
        if (dist(p.bounds.centre(), b->r.centre()) < 3 && (p.col == ACCENT || p.col == PANEL)) d.face = p.col;
    return d;
}
}  // namespace

TEST(TitleScreen, DailyAndTripButtonsFollowProgress) {
    struct Case {
        const char* name;
        int rounds;
        // The trip opens at six: the row with 5 still shows the price, the row with 6 shows the
        // full name.
        int stars;
        // Yesterday's date leaves the daily open, while today's turns its caption to DONE and
        // takes the accent colour away.
        const char* last_daily;
        const char* daily;
        // An open daily is not enough for the accent: before the first round the button is still
        // drawn in PANEL.
        bool daily_primary;
        const char* trip;
    };
    // The rig's today is 2026-12-30.
    const Case cases[] = {
        {"before the first round", 0, 0, "", "DAILY SKRUMBLE", false, "TRIP (6)"},
        {"five stars", 4, 5, "2026-12-29", "DAILY SKRUMBLE", true, "TRIP (6)"},
        {"daily done today", 9, 6, "2026-12-30", "DAILY: DONE", false, "SHOPPING TRIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        // Swapped after startup, which works because drawing goes through pf.canvas each time.
        g.pf.canvas = &rec;
        g.progress.rounds_played = c.rounds;
        g.progress.stars_ever = c.stars;
        g.progress.daily_date = c.last_daily;
        g.draw();
        Drawn d = drawn(rec, g, "daily");
        EXPECT_EQ(d.caption, c.daily);
        EXPECT_EQ(d.face, c.daily_primary ? ACCENT : PANEL);
        // The star after the number is drawn as art, not as a glyph.
        EXPECT_EQ(drawn(rec, g, "trip").caption, c.trip);
        EXPECT_EQ(drawn(rec, g, "play").face, ACCENT);
        for (const char* id : {"play", "daily", "trip", "shop", "moves", "badges", "party"})
            EXPECT_NE(hit(g, id), nullptr) << id;
    }
}

TEST(TitleScreen, UpdateNoticeReplacesTheTopLine) {
    struct Case {
        const char* title;
        const char* caption;
        // The rows bracket the step down in size: 41 characters still fit at 26, and 50 are drawn
        // at 22.
        float size;
    };
    const Case cases[] = {
        {"", "NEW v0.15  \u00b7  TAP TO UPDATE", 26},                                  // 27 characters
        {"Frozen chaos", "NEW v0.15: Frozen chaos  \u00b7  TAP TO UPDATE", 26},           // 41
        {"Frozen chaos, at last", "NEW v0.15: Frozen chaos, at last  \u00b7  TAP TO UPDATE", 22},  // 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        g.pf.canvas = &rec;
        // In order: the version, the release title, which may be empty and then drops the colon
        // from the caption, and the page to open.
        g.online.upd = {"0.15", c.title, "https://example.org/get"};
        g.input.hands = Hands::Touch;
        g.draw();
        EXPECT_EQ(rec.find("A  GAME  ABOUT  BEING  TWO"), nullptr);
        const auto* t = rec.find(c.caption);
        ASSERT_NE(t, nullptr);
        EXPECT_FLOAT_EQ(t->size, c.size);
        ASSERT_NE(hit(g, "update"), nullptr);
        // Runs the action without a tap; the headless device only notes the address, and the game
        // stays on the title.
        activate(g, Action::Update);
        EXPECT_EQ(rig.device.opened_url, "https://example.org/get");
        EXPECT_EQ(g.shell.screen, Screen::Title);
    }
}

TEST(TitleScreen, TotalsAndStreakUseThousandsSeparators) {
    TestRig rig;
    RecordingCanvas rec;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    // Seven digits need two separators and the five of the stickers need one, so both the repeated
    // and the single grouping are covered.
    g.progress.total_chaos = 1234567;
    g.progress.stickers = 41200;
    g.progress.streak = 4;
    g.draw();
    EXPECT_NE(rec.find("Chaos  1,234,567"), nullptr);
    EXPECT_NE(rec.find("Stickers  41,200"), nullptr);
    EXPECT_NE(rec.find("streak 4"), nullptr);
    // A streak of zero is left out altogether, not written as a number.
    g.progress.streak = 0;
    rec.clear();
    g.draw();
    EXPECT_EQ(rec.find("streak 0"), nullptr);
}

TEST(TitleScreen, RefusalMessageIsDrawnOverTheTitle) {
    TestRig rig;
    RecordingCanvas rec;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    g.draw();
    InputEvent ev;
    ev.kind = InputEvent::Kind::TouchDown;
    // The draw above has put the button up. The fresh rig has played no rounds, which is what
    // makes the party refuse.
    ev.pos = hit(g, "party")->r.centre();
    g.on_input(ev);
    g.frame(0.3f);
    rec.clear();
    g.draw();
    ASSERT_FALSE(rec.texts.empty());
    // The last text recorded is the one painted on top, so its position in the list proves that
    // nothing written covers the message.
    EXPECT_EQ(rec.texts.back().s, "Play one normal round first!");
    EXPECT_EQ(g.shell.screen, Screen::Title);
}

// A keyboard's Esc or a pad's B on the title asks first and leaves only when pressed again within
// two seconds; a phone's back leaves at once.
TEST(TitleScreen, BackFromKeysOrPadAsksFirstAndAPhonesBackLeavesAtOnce) {
    auto esc = [](Game& g) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = Key::Escape;
        g.on_input(ev);
    };
    auto pad_b = [](Game& g) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::PadDown;
        ev.pad = PadButton::East;
        g.on_input(ev);
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough because the two lambdas capture nothing; the unary
        // plus in the table converts them.
        void (*press)(Game&);
        const char* ask;
    };
    const Case cases[] = {{"esc", +esc, "Press Esc again to leave"}, {"pad", +pad_b, "Press B again to leave"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRig rig;
        RecordingCanvas rec;
        Game& g = rig.g();
        g.pf.canvas = &rec;
        g.draw();
        EXPECT_EQ(rec.find(c.ask), nullptr);
        c.press(g);
        EXPECT_FALSE(rig.device.quit) << "the first press only asks";
        g.frame(0.05f);
        rec.clear();
        g.draw();
        EXPECT_NE(rec.find(c.ask), nullptr);
        // Let the two seconds run out: the next press asks again.
        for (int i = 0; i < 41; ++i) g.frame(0.05f);
        // 42 frames of 0.05 s have passed since the press, 2.1 s in all, so the question must be
        // gone.
        rec.clear();
        g.draw();
        EXPECT_EQ(rec.find(c.ask), nullptr);
        c.press(g);
        EXPECT_FALSE(rig.device.quit) << "asked again after the window closed";
        // 38 frames make 1.9 s, just inside the two seconds, so the next press counts as the
        // second.
        for (int i = 0; i < 38; ++i) g.frame(0.05f);
        c.press(g);
        EXPECT_TRUE(rig.device.quit) << "a second press within two seconds leaves";
    }
    // Two presses from the shop: back to the title, then only the question.
    TestRig rig;
    Game& g = rig.g();
    g.shell.screen = Screen::Shop;
    // This press is spent on leaving the shop and does not count as the first of the two, so the
    // one after it only asks.
    esc(g);
    EXPECT_EQ(g.shell.screen, Screen::Title);
    g.frame(0.05f);
    esc(g);
    EXPECT_FALSE(rig.device.quit);
    // A question asked and then left (a menu and back) is forgotten.
    activate(g, Action::Moves);
    // Only a tenth of a second passes between the question above and the last Esc below. The
    // window is still open by the clock, so not quitting shows that the visit to the menu
    // cancelled the question.
    g.frame(0.05f);
    esc(g);
    EXPECT_EQ(g.shell.screen, Screen::Title);
    g.frame(0.05f);
    esc(g);
    EXPECT_FALSE(rig.device.quit);
    // The phone's back on the title leaves straight away.
    g.on_lifecycle(Lifecycle::Back);
    EXPECT_TRUE(rig.device.quit);
}
