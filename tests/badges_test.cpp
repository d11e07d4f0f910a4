/*
 * Checks when each badge is earned, and how an award is kept, announced, saved and shown. A table
 * pairs a setup that earns a badge with a near miss, and one test runs both halves on fresh quiet
 * rounds. The rows stand in the order of BADGES, because a row's index is also used as its Badge
 * value. Later tests call award directly to see that it happens once and leaves the round's course
 * alone, then follow badges into the results, the save and the badges screen.
 */
#include <gtest/gtest.h>

#include <set>

#include <functional>
#include <string>

#include "content/badges.h"
#include "content/outfits.h"
#include "content/palette.h"
#include "content/shopper_types.h"
#include "sim/progress/badge_awards.h"
#include "sim/progress/daily.h"
#include "sim/round/score_steps.h"
#include "sim/round/state_hash.h"
#include "sim/progress/progress.h"
#include "sim/round/crowd.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
using Setup = std::function<void(Game&)>;

// The round just finished the way s says, then the end-of-round check.
Setup finished(const Setup& s) {
    // The checkout and the one angel moment are set before s runs, so that s can overwrite either,
    // as the "caught" and "never" rows do. s is captured by copy because the closure outlives the
    // temporary it was made from.
    return [s](Game& g) {
        g.round.outcome = Outcome::Checkout;
        g.score.stats[Stat::Angels] = 1;
        s(g);
        check_badges(g);
    };
}
Setup stat(Stat s, int n) {
    return finished([=](Game& g) { g.score.stats[s] = n; });
}
// The combo given is the one before the knock, so 19 is what reaches 20 and 18 stops at 19. Just
// the first item still on a shelf is knocked; with none left nothing would happen.
void knock_at_combo(Game& g, int combo) {
    g.score.combo = combo;
    for (Item& it : g.round.items)
        if (it.shelf) return knock(g, it, {}, true);
}
// Takes the first n of the table with no bounds check, so n must not exceed OUTFITS.size().
void own_outfits(Game& g, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) g.shop.owned.add(OUTFITS[i]);
}
// The shopper points at its type's row rather than holding a copy, and is not added to the round's
// crowd: the rows below pass it straight to trip or grandma_gift.
Shopper of_type(const char* type, Vec2 at) {
    Shopper s;
    s.ty = &shopper_type(type);
    s.p = at;
    s.gift_cd = 0.0f;
    return s;
}
// Mum looking straight at the toddler up the right lane, a flour cloud at `flour`.
void looked_at_in_flour(Game& g, Vec2 flour) {
    g.mum.p = {535, 1880};
    g.toddler.pp = {535, 1500};
    g.mum.state = MumState::Look;
    g.mum.timer = 2.4f;
    // Worked out from both positions, so it has to follow them: (0, -380) as a unit vector is (0,
    // -1), straight up the lane.
    g.mum.base = g.mum.dir = (g.toddler.pp - g.mum.p).unit();
    FlourCloud f;
    f.p = flour;
    f.t = 1.0f;
    g.mess.flours.push_back(f);
    // Watching is stepped directly, once, after the cloud is in place; no whole frame runs, so
    // nobody moves out of the line set up above.
    watch(g, g.mum, 0.1f);
}
// A scored daily go today, with the streak as it stood after yesterday's.
Setup daily_after(int streak) {
    // With a streak, the last daily is dated the day before the rig's today, so this go carries it
    // on: 2 becomes 3, 1 becomes 2. check_badges is not called here, so the badge has to come from
    // finish_daily itself.
    return [=](Game& g) {
        g.progress.streak = streak;
        g.progress.daily_date = streak > 0 ? "2026-12-29" : "";
        finish_daily(g, 1000, today(g));
    };
}

struct Row {
    const char* id;
    const char* situation;
    Setup hit;
    Setup miss;  // the nearest situation that does not earn it
};

// Built on the first call and shared by reference afterwards. A new badge needs its row at the
// same index as in BADGES, not simply at the end.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"juice", "the Juice Box power is granted", [](Game& g) { grant_power(g, Power::Juice); },
         [](Game& g) { grant_power(g, Power::Zoomies); }},
        {"nap", "10 rounds played", finished([](Game& g) { g.progress.rounds_played = 10; }),
         finished([](Game& g) { g.progress.rounds_played = 9; })},
        {"jam", "10 splats", stat(Stat::Splats, 10), stat(Stat::Splats, 9)},
        {"butter", "Butterfingers picked", [](Game& g) { pick_boost(g, Boost::Butter); },
         [](Game& g) { pick_boost(g, Boost::Keeper); }},
        {"caught", "busted", finished([](Game& g) { g.round.outcome = Outcome::Busted; }), finished([](Game&) {})},
        {"two", "checkout on two strikes", finished([](Game& g) { g.mum_watch.strikes = 2; }), finished([](Game& g) {
             // The strikes are the same as in the hit; just the outcome differs, so two strikes
             // without a checkout earn nothing.
             g.mum_watch.strikes = 2;
             g.round.outcome = Outcome::Busted;
         })},
        {"party", "WHO WON? tapped", [](Game& g) { activate(g, Action::PartyEnd); },
         [](Game& g) { activate(g, Action::PartyNext); }},
        {"never", "checkout without an angel moment", finished([](Game& g) { g.score.stats[Stat::Angels] = 0; }),
         finished([](Game& g) {
             g.score.stats[Stat::Angels] = 0;
             g.round.outcome = Outcome::Busted;
         })},
        {"eggs", "100 eggs ever", finished([](Game& g) { g.progress.eggs_total = 100; }),
         finished([](Game& g) { g.progress.eggs_total = 99; })},
        {"gary", "Gary slips",
         [](Game& g) {
             Shopper s = of_type("Gary", {300, 900});
             trip(g, s, 40);
         },
         [](Game& g) {
             // Same spot and same trip as Gary's, so the shopper's type is all that can make the
             // difference.
             Shopper s = of_type("Teen", {300, 900});
             trip(g, s, 40);
         }},
        {"spirit", "3 Code Browns", stat(Stat::Browns, 3), stat(Stat::Browns, 2)},
        {"hands", "10 topples", stat(Stat::Topples, 10), stat(Stat::Topples, 9)},
        {"fuss", "a star", finished([](Game& g) { g.score.stars = 1; }), finished([](Game& g) { g.score.stars = 0; })},
        {"skrumble", "three stars", finished([](Game& g) { g.score.stars = 3; }),
         finished([](Game& g) { g.score.stars = 2; })},
        {"combo20", "a knock at combo 20", [](Game& g) { knock_at_combo(g, 19); },
         [](Game& g) { knock_at_combo(g, 18); }},
        {"combo50", "a knock at combo 50", [](Game& g) { knock_at_combo(g, 49); },
         [](Game& g) { knock_at_combo(g, 48); }},
        {"viral", "a viral video", stat(Stat::Viral, 1), stat(Stat::Viral, 0)},
        {"close", "a close call", stat(Stat::Close, 1), stat(Stat::Close, 0)},
        {"wasnt", "5 Deniable!s", stat(Stat::Deniable, 5), stat(Stat::Deniable, 4)},
        {"pacifier", "the Magic Pacifier is granted", [](Game& g) { grant_power(g, Power::Pacifier); },
         [](Game& g) { grant_power(g, Power::Magnet); }},
        {"synergy", "a boost completes a synergy",
         [](Game& g) {
             // Banana is already held, so picking Lava is what makes the pair; the miss picks
             // Keeper on top of the same Banana.
             g.powers.boosts = {Boost::Banana};
             pick_boost(g, Boost::Lava);
         },
         [](Game& g) {
             g.powers.boosts = {Boost::Banana};
             pick_boost(g, Boost::Keeper);
         }},
        {"synergies", "all five synergies found", finished([](Game& g) {
             // Made-up ids will do, since what matters is how many have been found: five here,
             // four in the miss.
             g.progress.synergies_found = {"a", "b", "c", "d", "e"};
         }),
         finished([](Game& g) {
             g.progress.synergies_found = {"a", "b", "c", "d"};
         })},
        {"aisles", "all four aisles finished", finished([](Game& g) {
             for (const AisleDef& a : aisles()) g.progress.aisles_played[std::string(a.id)] = true;
         }),
         finished([](Game& g) {
             // Produce still gets an entry, holding false, so counting the entries would wrongly
             // give four; their values have to be read.
             for (const AisleDef& a : aisles()) g.progress.aisles_played[std::string(a.id)] = a.id != "produce";
         })},
        {"bagging", "30 stars ever", finished([](Game& g) { g.progress.stars_ever = 30; }),
         finished([](Game& g) { g.progress.stars_ever = 29; })},
        {"trip", "a trip won, then a round", finished([](Game& g) { g.progress.trips_done = 1; }),
         finished([](Game&) {})},
        {"sleepy", "a topple while Dad naps",
         [](Game& g) {
             g.crowd.dad.present = true;
             g.crowd.dad.state = DadState::Sleep;
             topple(g, g.round.sections.begin()->first);
         },
         [](Game& g) {
             // Dad is in the store but is not put to sleep, so his being there is not enough.
             g.crowd.dad.present = true;
             topple(g, g.round.sections.begin()->first);
         }},
        {"regret", "$500 of damage", finished([](Game& g) { g.mess.damages = 500.0f; }),
         finished([](Game& g) { g.mess.damages = 499.9f; })},
        {"daily", "a scored daily go", daily_after(0), [](Game& g) { check_badges(g); }},
        {"streak3", "a daily streak of 3", daily_after(2), daily_after(1)},
        {"streak7", "a daily streak of 7", daily_after(6), daily_after(5)},
        {"hoard", "5,000 stickers", finished([](Game& g) { g.progress.stickers = 5000; }),
         finished([](Game& g) { g.progress.stickers = 4999; })},
        {"fashion", "5 outfits owned", finished([](Game& g) { own_outfits(g, 5); }), finished([](Game& g) {
             // Perks go into the same owned set as outfits, so four outfits with every perk on top
             // must not pass for five outfits.
             own_outfits(g, 4);
             for (const ShopItem& p : PERKS) g.shop.owned.add(p);
         })},
        {"closet", "every outfit owned", finished([](Game& g) { own_outfits(g, OUTFITS.size()); }),
         finished([](Game& g) { own_outfits(g, OUTFITS.size() - 1); })},
        {"sixfig", "100,000 chaos ever", finished([](Game& g) { g.progress.total_chaos = 100000; }),
         finished([](Game& g) { g.progress.total_chaos = 99999; })},
        {"legend", "a 40,000 round", finished([](Game& g) { g.modes.result.total = 40000; }),
         finished([](Game& g) { g.modes.result.total = 39999; })},
        {"granny", "Grandma hands over a sweetie",
         [](Game& g) {
             Shopper s = of_type("Grandma", g.toddler.pp + Vec2{60, 0});
             grandma_gift(g, s, 0.1f);
         },
         [](Game& g) {
             // The same Grandma, equally ready to give, but 200 away instead of 60 and so out of
             // reach.
             Shopper s = of_type("Grandma", g.toddler.pp + Vec2{0, 200});
             grandma_gift(g, s, 0.1f);
         }},
        {"ghost", "Mum looks right at the toddler in flour",
         [](Game& g) {
             looked_at_in_flour(g, {535, 1500});
         },
         [](Game& g) {
             // This cloud is in the other lane and 900 further up, so the same look finds the
             // toddler at {535, 1500} uncovered.
             looked_at_in_flour(g, {185, 600});
         }},
    };
    return table;
}
}  // namespace

TEST(Badges, EveryBadgeIsEarnedInItsOwnSituationAndNotJustShortOfIt) {
    // Stops here on a mismatch, since the loop indexes rows() by the size of BADGES and would run
    // past the end of a shorter table.
    ASSERT_EQ(rows().size(), BADGES.size());
    for (std::size_t i = 0; i < BADGES.size(); ++i) {
        const Row& row = rows()[i];
        ASSERT_EQ(std::string(row.id), BADGES[i].id) << "rows follow the table";
        for (bool hit : {true, false}) {
            SCOPED_TRACE(std::string(row.id) + (hit ? ": " : ": short of ") + row.situation);
            // A new rig for each half, so a badge won in the hit cannot still be held in the miss.
            TestRig rig;
            Game& g = rig.quiet_round();
            (hit ? row.hit : row.miss)(g);
            // Looks at the row's own badge alone, because a setup may earn others by the way:
            // three stars bring both Fuss and Skrumble.
            EXPECT_EQ(g.progress.badges.has(static_cast<Badge>(i)), hit);
        }
    }
}

TEST(Badges, AnAwardHappensOnceWithItsDatePopAndSound) {
    TestRig rig;
    Game& g = rig.quiet_round();
    rig.audio.played.clear();
    const uint64_t turn = g.rng.state();
    award(g, Badge::Gary);
    EXPECT_EQ(g.rng.state(), turn);
    EXPECT_EQ(g.progress.badges.date(Badge::Gary), "2026-12-30");
    EXPECT_EQ(g.progress.new_badges, std::vector<Badge>{Badge::Gary});
    // Its pop stands apart from the round's, and the round's generator is where it was.
    ASSERT_EQ(g.score.badge_pops.size(), 1u);
    EXPECT_EQ(g.score.badge_pops[0].base, "BADGE: Gary's Nemesis");
    EXPECT_TRUE(g.score.pops.empty());
    EXPECT_EQ(rig.audio.count("star"), 1);

    // The clock moves on before the second award, so an award that wrote its date again would
    // show.
    rig.device.date_override = "2027-01-02";
    award(g, Badge::Gary);
    EXPECT_EQ(g.progress.badges.date(Badge::Gary), "2026-12-30");
    EXPECT_EQ(g.progress.new_badges.size(), 1u);
    EXPECT_EQ(g.score.badge_pops.size(), 1u);
    EXPECT_EQ(rig.audio.count("star"), 1);

    // Away from the store a badge is kept quietly.
    g.shell.screen = Screen::PartyEnd;
    // The badge is new and gets the new date, but the pop and sound counts stay at the one each
    // from Gary.
    award(g, Badge::Party);
    EXPECT_EQ(g.progress.badges.date(Badge::Party), "2027-01-02");
    EXPECT_EQ(g.score.badge_pops.size(), 1u);
    EXPECT_EQ(rig.audio.count("star"), 1);
}

// A badge is the player's, not the round's: a round where one is awarded goes on exactly as one
// where the player already had it, its pops and generator included, so a daily's replay (which
// holds no badges) plays as it was played.
TEST(Badges, AnAwardLeavesTheRoundAsItWas) {
    TestRig with(5), without(5);
    Game& a = with.quiet_round();
    Game& b = without.quiet_round();
    // earn records the badge without the pop that award gives, so b's award below finds it already
    // held and does nothing. Both rigs share seed 5, which leaves that as the difference between
    // them.
    b.progress.badges.earn(Badge::Gary, "2026-12-01");
    award(a, Badge::Gary);
    award(b, Badge::Gary);
    EXPECT_EQ(a.score.badge_pops.size(), 1u);
    EXPECT_TRUE(b.score.badge_pops.empty());
    // A second and a half of play with a pop every third frame, 30 in all, taking turns between
    // untagged (frames 0, 6, 12) and Bonk (3, 9, 15).
    for (int f = 0; f < 90; ++f) {
        for (Game* g : {&a, &b}) {
            // Knocks in one spot, which merge into one count or stack, and new pops take turns at the generator.
            if (f % 3 == 0) pop(*g, g->toddler.pp - Vec2{0, 190}, "BONK!", WHITE, 28,
                                f % 2 ? PopTag::Bonk : PopTag::None);
            g->frame(1.0f / 60.0f);
        }
        // Compared every frame, so a failure names the first one where the rounds part. The size
        // check has to stop the test, as the loop after it indexes both lists.
        ASSERT_EQ(a.rng.state(), b.rng.state()) << "frame " << f;
        ASSERT_EQ(a.score.pops.size(), b.score.pops.size()) << "frame " << f;
        for (std::size_t i = 0; i < a.score.pops.size(); ++i) EXPECT_EQ(a.score.pops[i].s, b.score.pops[i].s);
    }
    // The two players hold Gary with different dates, so equal hashes also show that the hash
    // leaves badges out.
    EXPECT_EQ(state_hash(a), state_hash(b));
}

TEST(Badges, TheCheckAwardsInTableOrderAndTheResultsNameTheFirst) {
    ScratchDir dir;
    TestRig rig(1, dir.path);
    Game& g = rig.quiet_round();
    // Won during the round, so it leads the result's list although its row comes after the other
    // three. The end check then adds Caught, Fuss and Skrumble in table order.
    award(g, Badge::Combo20);
    g.score.chaos = 18500;
    g.score.stars = 3;
    end_round(g, Outcome::Busted);
    finish_round(g);
    EXPECT_EQ(g.modes.result.badges, (std::vector<Badge>{Badge::Combo20, Badge::Caught, Badge::Fuss, Badge::Skrumble}));

    RecordingCanvas rec;
    g.pf.canvas = &rec;
    g.draw();
    // Four badges in the result: the first by name, the other three as a count.
    EXPECT_NE(rec.find("NEW BADGE: Combo Toddler!  (+3 more)"), nullptr);
    // Won after the results were made, a badge is kept but not named there.
    award(g, Badge::Trip);
    // Cleared first, so that the line found is from the new draw and not left over from the last
    // one.
    rec.clear();
    g.draw();
    EXPECT_NE(rec.find("NEW BADGE: Combo Toddler!  (+3 more)"), nullptr);

    // Reads back what finishing the round saved; Trip was awarded after that and nothing has saved
    // since.
    TestRig reloaded(1, dir.path);
    for (Badge b : {Badge::Combo20, Badge::Caught, Badge::Fuss, Badge::Skrumble})
        EXPECT_TRUE(reloaded.g().progress.badges.has(b)) << b;
    EXPECT_FALSE(reloaded.g().progress.badges.has(Badge::Trip)) << "saved with the next change worth keeping";
}

TEST(Badges, EachIdNamesItsOwnRowAndAStrangeOneNone) {
    // Two rows sharing an id would fail here, as the lookup can give just one of their indexes.
    for (std::size_t i = 0; i < BADGES.size(); ++i)
        EXPECT_EQ(badge_named(BADGES[i].id), static_cast<Badge>(i)) << BADGES[i].id;
    EXPECT_EQ(badge_named("nope"), std::nullopt);
    EXPECT_EQ(badge_named(""), std::nullopt);
    EXPECT_EQ(badge_name(Badge::Legend), "Banned For Life");
}

TEST(BadgesScreen, ShowsRecordsEarnedCellsAndTheTappedBadge) {
    TestRig rig;
    RecordingCanvas rec;
    Game& g = rig.g();
    g.pf.canvas = &rec;
    g.progress.aisle_best["zindle"] = 41200;
    g.progress.streak = 3;
    g.progress.streak_best = 5;
    g.progress.trips_done = 2;
    g.progress.badges.earn(Badge::Gary, "2026-12-01");
    g.progress.badges.earn(Badge::Nap, "2026-12-02");
    activate(g, Action::Badges);
    g.draw();
    EXPECT_NE(rec.find("2 / 37"), nullptr);
    EXPECT_NE(rec.find("41,200"), nullptr);
    EXPECT_NE(rec.find("3 (best 5)"), nullptr);
    // Thumb-sized cells over pages: every badge on one of them, the pages going round.
    std::set<std::string> cells;
    // Each starts as the opposite of what is expected, so a name that is never drawn fails the
    // test instead of passing unnoticed.
    bool gary_white = false, ghost_white = true;
    // Buttons are read after the draw that puts them up: the one above for the first page, the one
    // closing each turn for the next. The last turn comes back round to page 0.
    for (int page = 0; page < badge_pages(g.shell); ++page) {
        for (const ButtonHit& b : g.input.btns)
            if (b.id.rfind("badge:", 0) == 0) {
                cells.insert(b.id);
                EXPECT_GE(b.r.h, 88.0f);
            }
        if (const auto* t = rec.find("Gary's Nemesis")) gary_white = t->col == WHITE;
        if (const auto* t = rec.find("Flour Ghost")) ghost_white = t->col == WHITE;
        activate(g, Action::BadgeNext);
        g.draw();
    }
    // The set drops repeats, so 37 means that many different badges, not 37 buttons.
    EXPECT_EQ(cells.size(), 37u);
    EXPECT_GT(badge_pages(g.shell), 1);
    EXPECT_EQ(g.progress.badge_page, 0) << "next from the last page is the first";
    EXPECT_TRUE(gary_white);
    EXPECT_FALSE(ghost_white);

    struct Case {
        const char* id;
        const char* line;
    };
    // An earned badge's line ends with its date; one still to be won has the hint alone.
    for (Case c : {Case{"gary", "Gary's Nemesis: Make Gary slip. Earned 2026-12-01."},
                   Case{"ghost", "Flour Ghost: Hide in a flour cloud while Mum looks right at you."}}) {
        activate(g, std::string("badge:") + c.id);
        rec.clear();
        g.draw();
        // The line may be drawn in several pieces, so the texts between 200 and 130 above the
        // bottom edge are joined with spaces, and the check does not depend on where it wraps.
        std::string shown;
        for (const auto& t : rec.texts)
            if (t.pos.y > g.shell.vh - 200 && t.pos.y < g.shell.vh - 130) shown += (shown.empty() ? "" : " ") + t.s;
        EXPECT_EQ(shown, c.line);
    }
    // Coming back clears the choice.
    activate(g, Action::Back);
    activate(g, Action::Badges);
    EXPECT_EQ(g.progress.badge_sel, std::nullopt);
}
