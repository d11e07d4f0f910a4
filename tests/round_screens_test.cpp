/*
 * Draws screens onto recording canvases and checks what they say and where a tap leads. ScreenRig
 * ties a game to a TextCanvas: a test sets the state, calls draw, then asks the canvas for texts
 * or taps a button by its id. Drawing also fills the button list that tap reads, so a draw has to
 * come before a tap, and again once the screen has changed. Where positions matter, a ViewRecorder
 * takes the canvas's place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/commas.h"
#include "sim/round/round.h"
#include "sim/shell/actions.h"
#include "view/draw.h"
#include "test_game.h"
#include "view_recorder.h"

namespace {
// Keeps every text drawn, so a test can ask what the screen says.
class TextCanvas : public NullCanvas {
public:
    void text(const std::string& s, Vec2, float, Color, TextAlign, float, Color) override { texts.push_back(s); }
    // The height reported is that of one line, however long the text, because nothing is wrapped
    // here.
    float text_wrapped(const std::string& s, Vec2, float, float size, Color, TextAlign, float, Color,
                       float gap) override {
        texts.push_back(s);
        return size * gap;
    }
    // Needs a whole drawn text to match, while shows_part is content with a piece of one.
    bool shows(const std::string& s) const { return std::find(texts.begin(), texts.end(), s) != texts.end(); }
    bool shows_part(const std::string& s) const {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(s) != std::string::npos; });
    }
    std::vector<std::string> texts;
};

// Keep it where it was made: the game holds a pointer to cv, which a copy or move would leave
// aimed at the old object. The rig is built first, as the constructor body needs its game.
struct ScreenRig {
    TestRig rig;
    TextCanvas cv;
    explicit ScreenRig(const std::string& dir = "") : rig(1, dir) { rig.g().pf.canvas = &cv; }
    Game& g() { return rig.g(); }
    void draw() {
        // Without this, texts from an earlier frame would satisfy shows, and the checks that
        // something is absent would fail.
        cv.texts.clear();
        g().draw();
    }
    std::vector<std::string> button_ids() const {
        std::vector<std::string> ids;
        for (const ButtonHit& b : rig.game->input.btns) ids.push_back(b.id);
        return ids;
    }
    // A finger on the button as last drawn.
    void tap(const std::string& id) {
        for (const ButtonHit& b : rig.game->input.btns)
            if (b.id == id) {
                InputEvent ev;
                ev.kind = InputEvent::Kind::TouchDown;
                ev.index = 1;  // the mouse is 0
                ev.pos = b.r.centre();
                g().on_input(ev);
                ev.kind = InputEvent::Kind::TouchUp;
                g().on_input(ev);
                // Leaves at once, since handling the events may change the list being looped over.
                return;
            }
        // Fails the test but lets it run on.
        ADD_FAILURE() << "no button " << id;
    }
};

// The numbers agree with one another: 11214 is 9345 of chaos plus the bonus of 1869, and 2786 more
// reaches 14000.
RoundResult checkout_result() {
    RoundResult r;
    r.outcome = Outcome::Checkout;
    r.bonus = 1869;
    r.total = 11214;
    r.prev_best = 20000;
    r.rank = "Agent of Chaos";
    r.next_rank = "Banned From Three Supermarkets";
    r.to_next = 2786;
    r.stickers = 560;
    r.line = "Mum paid. Mum did not look back.";
    r.goals = {{"Snack Attack", "", false, 4, 10}, {"Peekaboo", "", true, 1, 1}, {"Topple", "", false, 0, 1}};
    return r;
}
}  // namespace

TEST(ResultsScreen, ButtonsFollowTheKindOfRound) {
    struct Case {
        const char* what;
        bool daily;
        // Fewer scores than players means turns are left, so 3 players with 1 score get party_next
        // and 2 with 2 get party_end. The ids are compared in the order of the button list.
        int party_players, party_scores;
        std::vector<std::string> ids;
    } cases[] = {
        {"free round", false, 0, 0, {"again", "home", "share"}},
        {"daily round", true, 0, 0, {"again", "home", "board", "share"}},
        {"party, more to play", false, 3, 1, {"party_next", "home"}},
        {"party, all played", false, 2, 2, {"party_end", "home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenRig s;
        s.g().modes.result = checkout_result();
        s.g().modes.result.daily.present = c.daily;
        s.g().modes.party.players = c.party_players;
        s.g().modes.party.scores.assign(static_cast<std::size_t>(c.party_scores), 1000);
        s.g().shell.screen = Screen::Results;
        s.draw();
        EXPECT_EQ(s.button_ids(), c.ids);
    }
}

TEST(ResultsScreen, BestLineRankAndTeaser) {
    ScreenRig s;
    Game& g = s.g();
    g.shell.screen = Screen::Results;
    g.modes.result = checkout_result();
    g.modes.result.unlocked = "Frozen Foods";
    s.draw();
    EXPECT_TRUE(s.cv.shows("CHAOS 11,214"));
    EXPECT_TRUE(s.cv.shows("includes +1,869 checkout bonus   \u00b7   best 20,000"));
    EXPECT_TRUE(s.cv.shows("2,786 more chaos for: Banned From Three Supermarkets"));
    EXPECT_TRUE(s.cv.shows("Snack Attack  (4/10)"));
    // A goal with a need of 1 appears by name alone, without a count such as (4/10).
    EXPECT_TRUE(s.cv.shows("Topple"));
    EXPECT_TRUE(s.cv.shows("NEW AISLE UNLOCKED: Frozen Foods!"));
    EXPECT_FALSE(s.cv.shows("NEW BEST!"));

    g.modes.result.outcome = Outcome::Busted;
    g.modes.result.bonus = 0;
    g.modes.result.total = 21000;
    g.modes.result.best = true;
    g.modes.result.rank = "LEGEND OF AISLE ZINDLE";
    // An empty next rank stands for the top one and removes the teaser.
    g.modes.result.next_rank.clear();
    // Three badges, of which the line spells out one and counts the other 2.
    g.modes.result.badges = {Badge::Caught, Badge::Juice, Badge::Party};
    s.draw();
    EXPECT_TRUE(s.cv.shows("best 21,000"));
    EXPECT_TRUE(s.cv.shows("NEW BEST!"));
    EXPECT_FALSE(s.cv.shows_part("more chaos for"));
    EXPECT_TRUE(s.cv.shows_part("  (+2 more)"));
    // unlocked still holds Frozen Foods from above, so in this state, with badges and a new best,
    // its line gives way.
    EXPECT_FALSE(s.cv.shows_part("NEW AISLE"));
}

TEST(ResultsScreen, BesideTheStarsTheChaosTheyCount) {
    // Stars go by the chaos before the checkout bonus: 4,224 with a 1,869 bonus lit no 4,000
    // star, and the screen says so beside them while the total stays as it is.
    struct Case {
        Outcome outcome;
        int total, bonus, stars;
        const char* line;
    };
    // The screen subtracts the bonus from the total: 11214 less 1869 is 9345. With the same total
    // of 4224 a busted round, having no bonus, counts in full and drops the closing words.
    const Case cases[] = {
        {Outcome::Checkout, 4224, 1869, 0, "stars count 2,355 chaos, before the checkout bonus"},
        {Outcome::Checkout, 11214, 1869, 1, "stars count 9,345 chaos, before the checkout bonus"},
        {Outcome::Busted, 4224, 0, 1, "stars count 4,224 chaos"},
    };
    for (const Case& c : cases) {
        ScreenRig s;
        Game& g = s.g();
        g.shell.screen = Screen::Results;
        g.modes.result = checkout_result();
        g.modes.result.outcome = c.outcome;
        g.modes.result.total = c.total;
        g.modes.result.bonus = c.bonus;
        g.modes.result.stars = c.stars;
        s.draw();
        EXPECT_TRUE(s.cv.shows(c.line)) << c.line;
        EXPECT_TRUE(s.cv.shows("CHAOS " + commas(c.total)));
    }
}

TEST(ResultsScreen, DailyAndPartyLines) {
    ScreenRig s;
    Game& g = s.g();
    g.shell.screen = Screen::Results;
    g.modes.result = checkout_result();
    // Filled by position: present, scored, score, date, streak, stickers won, jackpot, unlocked
    // name and the countdown to the next jackpot.
    g.modes.result.daily = {true, false, 8000, "2026-12-30", 0, 0, false, "", 0};
    s.draw();
    EXPECT_TRUE(s.cv.shows("Daily practice  \u00b7  your scored go: 8,000"));

    g.modes.result.daily = {true, true, 11214, "2026-12-30", 3, 100, false, "", 4};
    s.draw();
    EXPECT_TRUE(s.cv.shows("DAILY 2026-12-30  \u00b7  streak 3  \u00b7  +100 stickers  \u00b7  jackpot in 4"));

    g.modes.result.daily = {true, true, 11214, "2026-12-30", 7, 1000, true, "Golden Dummy", 7};
    s.draw();
    EXPECT_TRUE(s.cv.shows("7-DAY JACKPOT!  +1,000 stickers  \u00b7  unlocked: Golden Dummy"));

    g.modes.result.daily = {};
    g.modes.result.party = {true, 2, 3};
    s.draw();
    EXPECT_TRUE(s.cv.shows("PLAYER 2 of 3 scored 11,214"));
}

TEST(SettingsScreen, RowsToggleSaveAndResetTakesTwoTaps) {
    ScratchDir dir;
    {
        ScreenRig s(dir.path);
        Game& g = s.g();
        g.progress.stickers = 400;
        activate(g, Action::Settings);
        s.draw();
        EXPECT_EQ(s.button_ids(),
                  (std::vector<std::string>{"cb", "calm", "thumb", "assist", "bigtext", "shake", "sound", "speed",
                                            "browntap", "captions", "buzz", "online", "reset", "back"}));
        EXPECT_TRUE(s.cv.shows("Aisle Zindle Skrumble v" + s.rig.device.version()));
        s.tap("calm");
        s.tap("shake");
        EXPECT_TRUE(g.settings.calm_on);
        EXPECT_FALSE(g.settings.shake_on);
        s.draw();
        EXPECT_TRUE(s.cv.shows("Reset progress"));
        // The first tap arms the reset and leaves the stickers alone; the label then changes with
        // the hands in use, and the second tap wipes.
        s.tap("reset");
        EXPECT_EQ(g.progress.stickers, 400);
        s.draw();
        EXPECT_TRUE(s.cv.shows("Tap again: WIPE EVERYTHING"));
        g.input.hands = Hands::Keys;
        s.draw();
        EXPECT_TRUE(s.cv.shows("Click again: WIPE EVERYTHING")) << "a mouse clicks";
        s.tap("reset");
        EXPECT_EQ(g.progress.stickers, 0);
        EXPECT_FALSE(g.progress.reset_armed);
    }
    // A second game on the same directory: the two settings outlive both the wipe and the reload,
    // while the stickers stay at 0.
    TestRig again(1, dir.path);
    EXPECT_TRUE(again.g().settings.calm_on);
    EXPECT_FALSE(again.g().settings.shake_on);
    EXPECT_EQ(again.g().progress.stickers, 0);
}

TEST(IntroCard, ShowsTheSituationAndWaitsForGo) {
    ScreenRig s;
    Game& g = s.g();
    s.rig.free_round();
    s.draw();
    EXPECT_TRUE(s.cv.shows("Mum needs 7 things."));
    EXPECT_TRUE(s.cv.shows("Wreck aisle zindle before she's done."));
    EXPECT_TRUE(s.cv.shows(std::string(g.score.goals[0].g.name)));
    EXPECT_TRUE(s.cv.shows("18,000"));
    EXPECT_EQ(s.button_ids(), std::vector<std::string>{"go"});
    // A second passes while the card is up, and the round clock must not move before go is tapped.
    g.frame(1.0f);
    EXPECT_FLOAT_EQ(g.round.elapsed, 0.0f);
    s.tap("go");
    EXPECT_EQ(g.shell.screen, Screen::Play);

    g.modes.daily = true;
    g.progress.rounds_played = 5;
    start_round(g);
    // Set after start_round, so the card has this twist whatever the start chose. Its line takes
    // the place of the shopping situation.
    g.modes.twist = Twist::Glasses;
    s.draw();
    EXPECT_TRUE(s.cv.shows_part("DAILY SKRUMBLE  \u00b7  " + g.modes.daily_run_date));
    EXPECT_TRUE(s.cv.shows("TWIST: MUM FORGOT HER GLASSES"));
    EXPECT_FALSE(s.cv.shows("Mum needs 7 things."));
}

TEST(IntroCard, SituationSitsBelowAHeader) {
    struct Case {
        const char* header;
        bool daily;
        int players;
    };
    for (const Case& c : {Case{"DAILY SKRUMBLE", true, 0}, Case{"PARTY", false, 2}}) {
        SCOPED_TRACE(c.header);
        TestRig rig;
        ViewRecorder cv;
        Game& g = rig.free_round();
        g.pf.canvas = &cv;
        g.modes.daily = c.daily;
        g.modes.party.players = c.players;
        // A twist would replace the situation text that is looked up below.
        g.modes.twist.reset();
        draw_intro(g);
        const ViewRecorder::Text* head = cv.find(c.header);
        const ViewRecorder::Text* second = cv.find("Same store for everyone");
        const ViewRecorder::Text* situation = cv.find("Mum needs");
        ASSERT_TRUE(head && second && situation);
        EXPECT_LT(head->pos.y, second->pos.y);
        // At least one text size apart, so the two lines do not run into each other.
        EXPECT_GE(situation->pos.y - second->pos.y, situation->size);
    }
}

TEST(PauseCard, ResumeAndQuit) {
    ScreenRig s;
    Game& g = s.g();
    s.rig.free_round();
    g.shell.screen = Screen::Play;
    activate(g, Action::Pause);
    s.draw();
    // Searched for one id instead of compared as a list, so other buttons may stand on the card.
    const auto ids = s.button_ids();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "resume"), ids.end());
    s.tap("resume");
    EXPECT_EQ(g.shell.screen, Screen::Play);
    activate(g, Action::Pause);
    s.draw();
    s.tap("quit");
    EXPECT_EQ(g.shell.screen, Screen::Title);
}
