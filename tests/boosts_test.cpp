/*
 * These tests cover the boost cards offered at combos of 10, 20 and 30, what picking one pays, and
 * how the domino and tornado boosts play out over time. Many of them take a quiet round from
 * TestRig, set fields of Game directly and drive it with knock_to, pick_boost, an update function
 * or whole frames. The offer is g.powers.picking: while it holds cards the round's clock stands
 * still, and taking a card adds it to g.powers.boosts and empties the offer. The BoostOffer tests
 * go through on_input on an OfferRig, which has already drawn once so that the cards' rectangles
 * are in g.input.btns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/powers.h"
#include "sim/progress/progress.h"
#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Knocks standing items one after another until the combo reaches n.
void knock_to(Game& g, int n) {
    // The combo is checked before each knock, so a call stops as soon as n is reached and a later
    // call carries on from there. If the shelves run out first it returns short of n without
    // failing, and the caller's own checks have to notice.
    for (Item& it : g.round.items) {
        if (g.score.combo >= n) return;
        if (it.alive && it.shelf && it.pend < 0.0f) knock(g, it, {}, true);
    }
}

// One item left on the shelf is enough to count as standing, so a false result means the whole
// section is down or has its fall pending (pend at zero or more).
bool standing(const Game& g, int sec) {
    return std::any_of(g.round.items.begin(), g.round.items.end(),
                       [sec](const Item& it) { return it.alive && it.shelf && it.pend < 0.0f && it.sec == sec; });
}

// The text must match exactly, and the count shows up a pop made twice as well as one that is
// missing.
int pops_saying(const Game& g, const std::string& s) {
    int n = 0;
    for (const Pop& p : g.score.pops) n += p.s == s;
    return n;
}
}  // namespace

TEST(Boosts, ComboTenPausesTheRoundUntilACardIsTapped) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.powers.boosts = {Boost::Keeper};
    g.input.joy_idx = 2;
    // Nine stops one short of the first tier, and the sound log is cleared there, so the single
    // star sound counted below belongs to the offer.
    knock_to(g, 9);
    EXPECT_TRUE(g.powers.picking.empty());
    rig.audio.played.clear();
    knock_to(g, 10);
    ASSERT_EQ(g.powers.picking.size(), 3u);
    // A set drops duplicates, so a size of three means the three cards differ.
    EXPECT_EQ(std::set<Boost>(g.powers.picking.begin(), g.powers.picking.end()).size(), 3u);
    for (const Boost id : g.powers.picking) EXPECT_NE(id, Boost::Keeper) << "a held boost is never offered";
    EXPECT_EQ(g.powers.pick_combo, 10);
    EXPECT_EQ(g.input.joy_idx, -1) << "the stick lets go";
    EXPECT_EQ(rig.audio.count("star"), 1);

    // 240 frames of 1/60 s are four seconds of play. Neither clock may move in them, or the combo
    // could lapse while the player is still choosing.
    const float elapsed = g.round.elapsed, combo_t = g.score.combo_t;
    for (int i = 0; i < 240; ++i) g.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(g.round.elapsed, elapsed);
    EXPECT_FLOAT_EQ(g.score.combo_t, combo_t);
    EXPECT_EQ(g.score.combo, 10);

    activate(g, "boost:lava_or_whatever");
    EXPECT_EQ(g.powers.picking.size(), 3u) << "a card that is not on offer does nothing";
    const Boost id = g.powers.picking[1];
    // Running the timer down to 0.2 s first lets the check below tell a renewed window from one
    // that was merely left alone. combo_window is asked after the pick, so it takes account of
    // whichever boost came up.
    g.score.combo_t = 0.2f;
    activate(g, "boost:" + std::string(name_of(id)));
    EXPECT_TRUE(g.powers.picking.empty());
    EXPECT_EQ(g.powers.boosts, (std::vector<Boost>{Boost::Keeper, id}));
    EXPECT_EQ(g.score.stats.get(Stat::Boosts), 1);
    EXPECT_FLOAT_EQ(g.score.combo_t, combo_window(g)) << "the combo window starts afresh";
    EXPECT_EQ(pops_saying(g, std::string(boost_row(id).name) + "!"), 1);
    g.frame(1.0f / 60.0f);
    EXPECT_GT(g.round.elapsed, elapsed);
}

TEST(Boosts, EachTierOffersOnceAndOnlyWhatIsLeft) {
    TestRig rig;
    Game& g = rig.quiet_round();
    knock_to(g, 10);
    ASSERT_FALSE(g.powers.picking.empty());
    pick_boost(g, g.powers.picking.front());
    // This stands in for a broken combo. Tier 10 stays in tiers_hit, so climbing back to it makes
    // no second offer.
    g.score.combo = 0;
    knock_to(g, 10);
    EXPECT_TRUE(g.powers.picking.empty()) << "combo 10 again after a break";

    // One boost left: a single card; none left: no offer, and the tier is spent.
    g.powers.boosts.clear();
    // Every boost is held in table order and then the last is dropped, which leaves Lucky to be
    // offered. A new row after Lucky in BOOSTS would change the card expected here.
    for (const BoostDef& b : BOOSTS) g.powers.boosts.push_back(*boost_named(b.id));
    g.powers.boosts.pop_back();
    knock_to(g, 20);
    EXPECT_EQ(g.powers.picking, (std::vector<Boost>{Boost::Lucky}));
    pick_boost(g, Boost::Lucky);
    knock_to(g, 30);
    EXPECT_TRUE(g.powers.picking.empty());
    EXPECT_EQ(g.score.tiers_hit, (std::vector<int>{10, 20, 30}));
}

TEST(Synergies, PayEveryTimeButStickersOnlyOnTheFirstDiscovery) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.progress.stickers = 7;
    for (int round = 0; round < 2; ++round) {
        // The second pass is a new round on the same rig, so stickers and discoveries carry over.
        // Stickers go from 7 to 57 in the first pass and stay at 57 in the second, while the 750
        // chaos is paid both times.
        if (round) rig.quiet_round();
        g.powers.boosts = {Boost::Lava};
        g.powers.picking = {Boost::Banana, Boost::Keeper};
        // The payout is measured as a difference, so it does not matter what the round's chaos
        // starts from.
        const float chaos = g.score.chaos;
        pick_boost(g, Boost::Banana);
        EXPECT_FLOAT_EQ(g.score.chaos - chaos, 750.0f) << round;
        EXPECT_EQ(g.progress.stickers, 57) << round;
        EXPECT_EQ(g.progress.synergies_found, (std::set<std::string>{"Slip 'N Slide"}));
        ASSERT_FALSE(g.score.stamps.empty());
        EXPECT_EQ(g.score.stamps.back().s, "SYNERGY: SLIP 'N SLIDE");
        EXPECT_EQ(g.score.stamps.back().sub,
                  round == 0 ? "the floor is now a ride  +750  (new! +50 stickers)" : "the floor is now a ride  +750");
    }
}

TEST(Synergies, OnePickCanCompleteTwo) {
    TestRig rig;
    Game& g = rig.quiet_round();
    // Tornado completes a synergy with what is held twice over: 2 x 750 chaos, 2 x 50 stickers and
    // two sounds.
    g.powers.boosts = {Boost::Keeper, Boost::Domino};
    g.powers.picking = {Boost::Tornado};
    rig.audio.played.clear();
    pick_boost(g, Boost::Tornado);
    EXPECT_FLOAT_EQ(g.score.chaos, 1500.0f);
    EXPECT_EQ(g.progress.stickers, 100);
    EXPECT_EQ(g.progress.synergies_found, (std::set<std::string>{"Perpetual Tantrum", "Natural Disaster"}));
    EXPECT_EQ(rig.audio.count("viral"), 2);

    // A pair held already pays nothing more when an unrelated boost joins it.
    pick_boost(g, Boost::Angel);
    EXPECT_FLOAT_EQ(g.score.chaos, 1500.0f);
}

TEST(Synergies, ADiscoveryIsRememberedInTheSave) {
    ScratchDir dir;
    {
        // The first rig is gone before the second opens the same directory, so what the second
        // knows of the synergy has to come from the save.
        TestRig rig(1, dir.path);
        Game& g = rig.quiet_round();
        g.powers.boosts = {Boost::Butter};
        // No card is put on offer here. It is activate that turns away a boost missing from the
        // offer; pick_boost takes the one it is given.
        pick_boost(g, Boost::Domino);
        save_game(g);
    }
    TestRig rig(1, dir.path);
    EXPECT_EQ(rig.g().progress.synergies_found.count("Structural Collapse"), 1u);
}

TEST(Dominoes, AToppleFellsItsTwoNeighboursAndNoMore) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.powers.boosts = {Boost::Domino};
    // Section 3 falls at once and its neighbours 2 and 4 are queued with a delay.
    topple(g, 3);
    ASSERT_EQ(g.powers.dominoes.size(), 2u);
    for (int sec : {2, 4}) EXPECT_TRUE(standing(g, sec)) << "not yet";
    // 44 steps of 0.01 s reach 0.44 s and the next one 0.451 s, so the fall must come between the
    // two. The last step is slightly longer to keep rounding in the sum from deciding the result.
    for (int i = 0; i < 44; ++i) update_dominoes(g, 0.01f);
    EXPECT_TRUE(standing(g, 2)) << "still standing at 0.44 s";
    update_dominoes(g, 0.011f);
    EXPECT_TRUE(g.powers.dominoes.empty());
    for (int sec : {2, 4}) EXPECT_FALSE(standing(g, sec)) << sec;
    for (int sec : {1, 5}) EXPECT_TRUE(standing(g, sec)) << "a domino does not spread: " << sec;
    // Three topples are the first section and its two neighbours, each counted once.
    EXPECT_EQ(g.score.stats.get(Stat::Topples), 3);

    // A section with nothing left standing is not queued; nor is one queued already.
    g.powers.dominoes.clear();
    topple_later(g, 3);
    topple_later(g, 5);
    topple_later(g, 5);
    ASSERT_EQ(g.powers.dominoes.size(), 1u);
    EXPECT_EQ(g.powers.dominoes[0].sec, 5);
}

TEST(Tornado, TwoSecondsOfRunningSpinsAndTheNextSpinWaits) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.powers.boosts = {Boost::Tornado};
    g.toddler.pp = {185, 1600};  // in the lane, away from the shelves
    const float dt = 0.01f;
    std::vector<int> starts;
    // Eight seconds of steps hold spins at about 2.5 s and 5.9 s. A third would not come before
    // 9.3 s, which is why exactly two are expected.
    for (int i = 0; i < 800; ++i) {
        // A stumble at 0.5 s starts the run over.
        g.toddler.pspeed = i == 50 ? 100.0f : 200.0f;
        // spin_t runs down during a spin and rises when a new one begins, so a rise across the
        // update marks a start.
        const float before = g.powers.spin_t;
        update_tornado(g, dt);
        if (g.powers.spin_t > before) starts.push_back(i);
    }
    // The run counts from 0.51 s; the second spin comes 1.4 s of spinning plus 2 s of running later.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[0] * dt, 2.5f, 0.02f);
    EXPECT_NEAR((starts[1] - starts[0]) * dt, 3.4f, 0.02f);
}

TEST(Tornado, ASpinKnocksTheShelfItemsWithinReach) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.powers.boosts = {Boost::Tornado};
    g.toddler.pp = {100, 1000};  // against the left wall's section 3
    // Setting the timer by hand skips the two seconds of running, and 140 steps of 0.01 s then
    // cover the whole 1.4 s spin.
    g.powers.spin_t = 1.4f;
    for (int i = 0; i < 140; ++i) update_tornado(g, 0.01f);
    int near = 0, far = 0;
    for (const Item& it : g.round.items) {
        // Items still on a shelf are passed over, and the rest are sorted by distance from the
        // toddler. At least one must be near, so a spin that knocks nothing fails as well.
        if (it.shelf) continue;
        (dist(it.p, g.toddler.pp) <= 90.0f ? near : far) += 1;
    }
    EXPECT_GT(near, 0);
    EXPECT_EQ(far, 0);
}

namespace {
// A round stopped on a boost offer of three cards, drawn so its cards can be hit.
struct OfferRig {
    // rig must stay declared before g: members are built in declaration order, and g refers to the
    // Game that rig owns.
    TestRig rig;
    Game& g;
    OfferRig() : g(rig.quiet_round()) {
        knock_to(g, 10);
        g.draw();
    }
    void key(Key k) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::KeyDown;
        ev.key = k;
        g.on_input(ev);
    }
    // Both halves of the tap carry the same finger and place, with no frame or draw between them,
    // so it is judged by the buttons of the last draw.
    void click(Vec2 at, int index = 0) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = index;
        ev.pos = at;
        g.on_input(ev);
        ev.kind = InputEvent::Kind::TouchUp;
        g.on_input(ev);
    }
    // A missing id records a failure but does not stop the test, which goes on with an empty
    // rectangle.
    Rect hit(const std::string& id) const {
        for (const ButtonHit& b : g.input.btns)
            if (b.id == id) return b.r;
        ADD_FAILURE() << "no " << id;
        return {};
    }
};
}  // namespace

TEST(BoostOffer, NumberKeysTakeTheirCardAndOnlyCardsThatAreThere) {
    for (int n = 0; n < 3; ++n) {
        OfferRig o;
        ASSERT_EQ(o.g.powers.picking.size(), 3u);
        const Boost want = o.g.powers.picking[static_cast<std::size_t>(n)];
        // 4 and 0 lie just outside the valid 1 to 3 and are tried before the key that takes the
        // card.
        o.key(Key::Num4);
        o.key(Key::Num0);
        EXPECT_EQ(o.g.powers.picking.size(), 3u) << "no fourth card, and 0 is none";
        // n counts from zero, so n = 2 presses 3 and should take picking[2].
        o.key(key_of_char(static_cast<char>('1' + n)));
        EXPECT_TRUE(o.g.powers.picking.empty()) << n + 1;
        EXPECT_EQ(o.g.powers.boosts, (std::vector<Boost>{want})) << n + 1;
    }
    // One boost left to offer: one card, so 2 does nothing and 1 takes it.
    TestRig rig;
    Game& g = rig.quiet_round();
    for (const BoostDef& b : BOOSTS)
        if (b.id != "lucky") g.powers.boosts.push_back(*boost_named(b.id));
    knock_to(g, 10);
    ASSERT_EQ(g.powers.picking, (std::vector<Boost>{Boost::Lucky}));
    g.draw();
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = Key::Num2;
    g.on_input(ev);
    EXPECT_EQ(g.powers.picking.size(), 1u);
    ev.key = Key::Num1;
    g.on_input(ev);
    EXPECT_TRUE(has_boost(g.powers, Boost::Lucky));
}

TEST(BoostOffer, ArrowsWalkTheCardsAndEnterTakesTheOneInFocus) {
    struct Case {
        // The keys are pressed in order from a fresh offer, and card is the index where the focus
        // should end. Right, Right, Left goes 0, 1, 2, 1.
        std::vector<Key> walk;
        std::size_t card;
    };
    const Case cases[] = {
        {{}, 0},                                       // the focus starts on the first card
        {{Key::Down}, 1},
        {{Key::Down, Key::Down, Key::Down, Key::Down}, 2},  // and stops at the last
        {{Key::Down, Key::Down, Key::Up}, 1},
        {{Key::Up}, 0},
        {{Key::Right, Key::Right, Key::Left}, 1},
        {{Key::S, Key::S}, 2},                         // the waddle keys walk them too
    };
    for (const Case& c : cases) {
        OfferRig o;
        // This is a copy because taking a card empties picking, and the checks after Enter still
        // need the offer.
        const std::vector<Boost> offer = o.g.powers.picking;
        for (Key k : c.walk) {
            o.key(k);
            o.g.draw();
        }
        EXPECT_EQ(focused(o.g)->id, "boost:" + std::string(name_of(offer[c.card])));
        o.key(Key::Enter);
        EXPECT_TRUE(o.g.powers.picking.empty());
        EXPECT_EQ(o.g.powers.boosts, (std::vector<Boost>{offer[c.card]})) << "walked " << c.walk.size();
        EXPECT_EQ(o.g.shell.screen, Screen::Play);
    }
}

TEST(BoostOffer, APadWalksOnlyTheCards) {
    OfferRig o;
    const std::vector<Boost> offer = o.g.powers.picking;
    auto pad = [&](PadButton b) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::PadDown;
        ev.pad = b;
        o.g.on_input(ev);
        ev.kind = InputEvent::Kind::PadUp;
        o.g.on_input(ev);
        o.g.draw();
    };
    // Down and right past the last card never reach the scream button in the corner.
    for (PadButton b : {PadButton::Down, PadButton::Down, PadButton::Right, PadButton::Down}) pad(b);
    EXPECT_EQ(focused(o.g)->id, "boost:" + std::string(name_of(offer[2])));
    // South takes the focused card. The unchanged cooldown and the count of zero show that the
    // same press did not also scream.
    const float cd = o.g.toddler.scream_cd;
    pad(PadButton::South);
    EXPECT_EQ(o.g.powers.boosts, (std::vector<Boost>{offer[2]}));
    EXPECT_EQ(o.g.score.stats.get(Stat::Screams), 0);
    EXPECT_FLOAT_EQ(o.g.toddler.scream_cd, cd);
}

// Space, the Code Brown key, taps on the round's own buttons and on the veil, and the click that
// picks: none of it reaches the round under the card.
TEST(BoostOffer, NothingPressedOnTheCardReachesTheRound) {
    OfferRig o;
    Game& g = o.g;
    g.mum.p = g.toddler.pp + Vec2{40, 0};  // in earshot: a scream would raise her suspicion
    g.toddler.belly = 100.0f;
    g.mum_watch.suspicion = 20.0f;
    const float cd = g.toddler.scream_cd, susp = g.mum_watch.suspicion;
    const std::size_t rings = g.mess.rings.size();
    // Everything is compared with the values noted before the first key, so it can run again after
    // each kind of input, and the label says which one leaked through.
    auto untouched = [&](const char* after) {
        EXPECT_FLOAT_EQ(g.mum_watch.suspicion, susp) << after;
        EXPECT_FLOAT_EQ(g.toddler.scream_cd, cd) << after;
        EXPECT_EQ(g.mess.rings.size(), rings) << after;
        EXPECT_EQ(g.score.stats.get(Stat::Screams), 0) << after;
        EXPECT_LT(g.toddler.brown_hold, 0.0f) << after;
        EXPECT_EQ(g.input.joy_idx, -1) << after;
    };
    o.key(Key::Space);
    o.key(Key::B);
    untouched("keys");
    EXPECT_EQ(g.powers.picking.size(), 3u);

    o.click(o.hit("scream").centre());
    o.click({g.shell.vw / 2, 150}, 1);
    // A finger held on the veil must not become the stick once the card is gone.
    InputEvent down;
    // Finger 2 goes down and is never lifted, so it is still held when the card is picked and the
    // next frame runs.
    down.kind = InputEvent::Kind::TouchDown;
    down.index = 2;
    down.pos = {g.shell.vw / 2, g.shell.vh - 60};
    g.on_input(down);
    untouched("taps beside the cards");
    EXPECT_EQ(g.powers.picking.size(), 3u);

    const Boost id = g.powers.picking[1];
    o.click(o.hit("boost:" + std::string(name_of(id))).centre());
    EXPECT_TRUE(g.powers.picking.empty());
    EXPECT_TRUE(has_boost(g.powers, id));
    untouched("the click that picked");
    // One more frame and draw give a press that was merely held back the chance to show itself.
    g.frame(1.0f / 60.0f);
    g.draw();
    EXPECT_EQ(g.score.stats.get(Stat::Screams), 0);
    EXPECT_EQ(g.input.joy_idx, -1);
}

TEST(BoostOffer, EscapeStillPausesAndTheOfferWaitsOnTheCard) {
    OfferRig o;
    const std::vector<Boost> offer = o.g.powers.picking;
    o.key(Key::Escape);
    EXPECT_EQ(o.g.shell.screen, Screen::Paused);
    // 1 would take the first card if the pause screen let keys through to the offer beneath it.
    o.key(Key::Num1);
    EXPECT_EQ(o.g.powers.picking, offer) << "the pause card is not the boost card";
    o.key(Key::Enter);
    EXPECT_EQ(o.g.shell.screen, Screen::Play);
    EXPECT_EQ(o.g.powers.picking, offer);
}

TEST(BoostOffer, OnTheKeysEachCardShowsTheNumberThatTakesIt) {
    OfferRig o;
    RecordingCanvas rec;
    o.g.pf.canvas = &rec;
    for (Hands h : {Hands::Keys, Hands::Touch, Hands::Pad}) {
        o.g.input.hands = h;
        // Without this the numbers drawn in the Keys pass, which comes first, would still be found
        // in the Touch and Pad passes.
        rec.clear();
        o.g.draw();
        // Comparing the two conditions checks both ways: the number must be there on the keys and
        // absent for touch and pad.
        for (const char* n : {"1", "2", "3"}) EXPECT_EQ(rec.find(n) != nullptr, h == Hands::Keys) << n;
    }
}
