#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/powers.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Knocks standing items one after another until the combo reaches n.
void knock_to(Game& g, int n) {
    for (Item& it : g.items) {
        if (g.combo >= n) return;
        if (it.alive && it.shelf && it.pend < 0.0f) g.knock(it, {}, true);
    }
}

bool standing(const Game& g, int sec) {
    return std::any_of(g.items.begin(), g.items.end(),
                       [sec](const Item& it) { return it.alive && it.shelf && it.pend < 0.0f && it.sec == sec; });
}

int pops_saying(const Game& g, const std::string& s) {
    int n = 0;
    for (const Pop& p : g.pops) n += p.s == s;
    return n;
}
}  // namespace

TEST(Boosts, ComboTenPausesTheRoundUntilACardIsTapped) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.boosts = {Boost::Keeper};
    g.joy_idx = 2;
    knock_to(g, 9);
    EXPECT_TRUE(g.picking.empty());
    rig.audio.played.clear();
    knock_to(g, 10);
    ASSERT_EQ(g.picking.size(), 3u);
    EXPECT_EQ(std::set<Boost>(g.picking.begin(), g.picking.end()).size(), 3u);
    for (const Boost id : g.picking) EXPECT_NE(id, Boost::Keeper) << "a held boost is never offered";
    EXPECT_EQ(g.pick_combo, 10);
    EXPECT_EQ(g.joy_idx, -1) << "the stick lets go";
    EXPECT_EQ(rig.audio.count("star"), 1);

    const float elapsed = g.elapsed, combo_t = g.combo_t;
    for (int i = 0; i < 240; ++i) g.frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(g.elapsed, elapsed);
    EXPECT_FLOAT_EQ(g.combo_t, combo_t);
    EXPECT_EQ(g.combo, 10);

    g.activate("boost:lava_or_whatever");
    EXPECT_EQ(g.picking.size(), 3u) << "a card that is not on offer does nothing";
    const Boost id = g.picking[1];
    g.combo_t = 0.2f;
    g.activate("boost:" + std::string(name_of(id)));
    EXPECT_TRUE(g.picking.empty());
    EXPECT_EQ(g.boosts, (std::vector<Boost>{Boost::Keeper, id}));
    EXPECT_EQ(g.stats.get("boosts"), 1);
    EXPECT_FLOAT_EQ(g.combo_t, g.combo_window()) << "the combo window starts afresh";
    EXPECT_EQ(pops_saying(g, std::string(g.boost_def(id).name) + "!"), 1);
    g.frame(1.0f / 60.0f);
    EXPECT_GT(g.elapsed, elapsed);
}

TEST(Boosts, EachTierOffersOnceAndOnlyWhatIsLeft) {
    TestRig rig;
    Game& g = rig.quiet_round();
    knock_to(g, 10);
    ASSERT_FALSE(g.picking.empty());
    g.pick_boost(g.picking.front());
    g.combo = 0;
    knock_to(g, 10);
    EXPECT_TRUE(g.picking.empty()) << "combo 10 again after a break";

    // One boost left: a single card; none left: no offer, and the tier is spent.
    g.boosts.clear();
    for (const BoostDef& b : BOOSTS) g.boosts.push_back(*boost_named(b.id));
    g.boosts.pop_back();
    knock_to(g, 20);
    EXPECT_EQ(g.picking, (std::vector<Boost>{Boost::Lucky}));
    g.pick_boost(Boost::Lucky);
    knock_to(g, 30);
    EXPECT_TRUE(g.picking.empty());
    EXPECT_EQ(g.tiers_hit, (std::vector<int>{10, 20, 30}));
}

TEST(Synergies, PayEveryTimeButStickersOnlyOnTheFirstDiscovery) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.stickers = 7;
    for (int round = 0; round < 2; ++round) {
        if (round) rig.quiet_round();
        g.boosts = {Boost::Lava};
        g.picking = {Boost::Banana, Boost::Keeper};
        const float chaos = g.chaos;
        g.pick_boost(Boost::Banana);
        EXPECT_FLOAT_EQ(g.chaos - chaos, 750.0f) << round;
        EXPECT_EQ(g.stickers, 57) << round;
        EXPECT_EQ(g.synergies_found, (std::set<std::string>{"Slip 'N Slide"}));
        ASSERT_FALSE(g.stamps.empty());
        EXPECT_EQ(g.stamps.back().s, "SYNERGY: SLIP 'N SLIDE");
        EXPECT_EQ(g.stamps.back().sub, round == 0 ? "the floor is now a ride  +750  (new! +50 stickers)"
                                                  : "the floor is now a ride  +750");
    }
}

TEST(Synergies, OnePickCanCompleteTwo) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.boosts = {Boost::Keeper, Boost::Domino};
    g.picking = {Boost::Tornado};
    rig.audio.played.clear();
    g.pick_boost(Boost::Tornado);
    EXPECT_FLOAT_EQ(g.chaos, 1500.0f);
    EXPECT_EQ(g.stickers, 100);
    EXPECT_EQ(g.synergies_found, (std::set<std::string>{"Perpetual Tantrum", "Natural Disaster"}));
    EXPECT_EQ(rig.audio.count("viral"), 2);

    // A pair held already pays nothing more when an unrelated boost joins it.
    g.pick_boost(Boost::Angel);
    EXPECT_FLOAT_EQ(g.chaos, 1500.0f);
}

TEST(Synergies, ADiscoveryIsRememberedInTheSave) {
    ScratchDir dir;
    {
        TestRig rig(1, dir.path);
        Game& g = rig.quiet_round();
        g.boosts = {Boost::Butter};
        g.pick_boost(Boost::Domino);
        g.save_game();
    }
    TestRig rig(1, dir.path);
    EXPECT_EQ(rig.g().synergies_found.count("Structural Collapse"), 1u);
}

TEST(Dominoes, AToppleFellsItsTwoNeighboursAndNoMore) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.boosts = {Boost::Domino};
    g.topple(3);
    ASSERT_EQ(g.dominoes.size(), 2u);
    for (int sec : {2, 4}) EXPECT_TRUE(standing(g, sec)) << "not yet";
    for (int i = 0; i < 44; ++i) g.update_dominoes(0.01f);
    EXPECT_TRUE(standing(g, 2)) << "still standing at 0.44 s";
    g.update_dominoes(0.011f);
    EXPECT_TRUE(g.dominoes.empty());
    for (int sec : {2, 4}) EXPECT_FALSE(standing(g, sec)) << sec;
    for (int sec : {1, 5}) EXPECT_TRUE(standing(g, sec)) << "a domino does not spread: " << sec;
    EXPECT_EQ(g.stats.get("topples"), 3);

    // A section with nothing left standing is not queued; nor is one queued already.
    g.dominoes.clear();
    g.topple_later(3);
    g.topple_later(5);
    g.topple_later(5);
    ASSERT_EQ(g.dominoes.size(), 1u);
    EXPECT_EQ(g.dominoes[0].sec, 5);
}

TEST(Tornado, TwoSecondsOfRunningSpinsAndTheNextSpinWaits) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.boosts = {Boost::Tornado};
    g.pp = {185, 1600};  // in the lane, away from the shelves
    const float dt = 0.01f;
    std::vector<int> starts;
    for (int i = 0; i < 800; ++i) {
        // A stumble at 0.5 s starts the run over.
        g.pspeed = i == 50 ? 100.0f : 200.0f;
        const float before = g.spin_t;
        g.update_tornado(dt);
        if (g.spin_t > before) starts.push_back(i);
    }
    // The run counts from 0.51 s; the second spin comes 1.4 s of spinning plus 2 s of running later.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[0] * dt, 2.5f, 0.02f);
    EXPECT_NEAR((starts[1] - starts[0]) * dt, 3.4f, 0.02f);
}

TEST(Tornado, ASpinKnocksTheShelfItemsWithinReach) {
    TestRig rig;
    Game& g = rig.quiet_round();
    g.boosts = {Boost::Tornado};
    g.pp = {100, 1000};  // against the left wall's section 3
    g.spin_t = 1.4f;
    for (int i = 0; i < 140; ++i) g.update_tornado(0.01f);
    int near = 0, far = 0;
    for (const Item& it : g.items) {
        if (it.shelf) continue;
        (dist(it.p, g.pp) <= 90.0f ? near : far) += 1;
    }
    EXPECT_GT(near, 0);
    EXPECT_EQ(far, 0);
}

namespace {
// A round stopped on a boost offer of three cards, drawn so its cards can be hit.
struct OfferRig {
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
    void click(Vec2 at, int index = 0) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::TouchDown;
        ev.index = index;
        ev.pos = at;
        g.on_input(ev);
        ev.kind = InputEvent::Kind::TouchUp;
        g.on_input(ev);
    }
    Rect hit(const std::string& id) const {
        for (const ButtonHit& b : g.btns)
            if (b.id == id) return b.r;
        ADD_FAILURE() << "no " << id;
        return {};
    }
};
}  // namespace

TEST(BoostOffer, NumberKeysTakeTheirCardAndOnlyCardsThatAreThere) {
    for (int n = 0; n < 3; ++n) {
        OfferRig o;
        ASSERT_EQ(o.g.picking.size(), 3u);
        const Boost want = o.g.picking[static_cast<std::size_t>(n)];
        o.key(Key::Num4);
        o.key(Key::Num0);
        EXPECT_EQ(o.g.picking.size(), 3u) << "no fourth card, and 0 is none";
        o.key(key_of_char(static_cast<char>('1' + n)));
        EXPECT_TRUE(o.g.picking.empty()) << n + 1;
        EXPECT_EQ(o.g.boosts, (std::vector<Boost>{want})) << n + 1;
    }
    // One boost left to offer: one card, so 2 does nothing and 1 takes it.
    TestRig rig;
    Game& g = rig.quiet_round();
    for (const BoostDef& b : BOOSTS)
        if (b.id != "lucky") g.boosts.push_back(*boost_named(b.id));
    knock_to(g, 10);
    ASSERT_EQ(g.picking, (std::vector<Boost>{Boost::Lucky}));
    g.draw();
    InputEvent ev;
    ev.kind = InputEvent::Kind::KeyDown;
    ev.key = Key::Num2;
    g.on_input(ev);
    EXPECT_EQ(g.picking.size(), 1u);
    ev.key = Key::Num1;
    g.on_input(ev);
    EXPECT_TRUE(g.has_boost(Boost::Lucky));
}

TEST(BoostOffer, ArrowsWalkTheCardsAndEnterTakesTheOneInFocus) {
    struct Case {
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
        const std::vector<Boost> offer = o.g.picking;
        for (Key k : c.walk) {
            o.key(k);
            o.g.draw();
        }
        EXPECT_EQ(o.g.focused()->id, "boost:" + std::string(name_of(offer[c.card])));
        o.key(Key::Enter);
        EXPECT_TRUE(o.g.picking.empty());
        EXPECT_EQ(o.g.boosts, (std::vector<Boost>{offer[c.card]})) << "walked " << c.walk.size();
        EXPECT_EQ(o.g.screen, Screen::Play);
    }
}

TEST(BoostOffer, APadWalksOnlyTheCards) {
    OfferRig o;
    const std::vector<Boost> offer = o.g.picking;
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
    EXPECT_EQ(o.g.focused()->id, "boost:" + std::string(name_of(offer[2])));
    const float cd = o.g.scream_cd;
    pad(PadButton::South);
    EXPECT_EQ(o.g.boosts, (std::vector<Boost>{offer[2]}));
    EXPECT_EQ(o.g.stats.get("screams"), 0);
    EXPECT_FLOAT_EQ(o.g.scream_cd, cd);
}

// Space, the Code Brown key, taps on the round's own buttons and on the veil, and the click that
// picks: none of it reaches the round under the card.
TEST(BoostOffer, NothingPressedOnTheCardReachesTheRound) {
    OfferRig o;
    Game& g = o.g;
    g.mum.p = g.pp + Vec2{40, 0};  // in earshot: a scream would raise her suspicion
    g.belly = 100.0f;
    g.suspicion = 20.0f;
    const float cd = g.scream_cd, susp = g.suspicion;
    const std::size_t rings = g.rings.size();
    auto untouched = [&](const char* after) {
        EXPECT_FLOAT_EQ(g.suspicion, susp) << after;
        EXPECT_FLOAT_EQ(g.scream_cd, cd) << after;
        EXPECT_EQ(g.rings.size(), rings) << after;
        EXPECT_EQ(g.stats.get("screams"), 0) << after;
        EXPECT_LT(g.brown_hold, 0.0f) << after;
        EXPECT_EQ(g.joy_idx, -1) << after;
    };
    o.key(Key::Space);
    o.key(Key::B);
    untouched("keys");
    EXPECT_EQ(g.picking.size(), 3u);

    o.click(o.hit("scream").centre());
    o.click({g.vw / 2, 150}, 1);
    // A finger held on the veil must not become the stick once the card is gone.
    InputEvent down;
    down.kind = InputEvent::Kind::TouchDown;
    down.index = 2;
    down.pos = {g.vw / 2, g.vh - 60};
    g.on_input(down);
    untouched("taps beside the cards");
    EXPECT_EQ(g.picking.size(), 3u);

    const Boost id = g.picking[1];
    o.click(o.hit("boost:" + std::string(name_of(id))).centre());
    EXPECT_TRUE(g.picking.empty());
    EXPECT_TRUE(g.has_boost(id));
    untouched("the click that picked");
    g.frame(1.0f / 60.0f);
    g.draw();
    EXPECT_EQ(g.stats.get("screams"), 0);
    EXPECT_EQ(g.joy_idx, -1);
}

TEST(BoostOffer, EscapeStillPausesAndTheOfferWaitsOnTheCard) {
    OfferRig o;
    const std::vector<Boost> offer = o.g.picking;
    o.key(Key::Escape);
    EXPECT_EQ(o.g.screen, Screen::Paused);
    o.key(Key::Num1);
    EXPECT_EQ(o.g.picking, offer) << "the pause card is not the boost card";
    o.key(Key::Enter);
    EXPECT_EQ(o.g.screen, Screen::Play);
    EXPECT_EQ(o.g.picking, offer);
}

TEST(BoostOffer, OnTheKeysEachCardShowsTheNumberThatTakesIt) {
    OfferRig o;
    RecordingCanvas rec;
    o.g.pf.canvas = &rec;
    for (Hands h : {Hands::Keys, Hands::Touch, Hands::Pad}) {
        o.g.hands = h;
        rec.clear();
        o.g.draw();
        for (const char* n : {"1", "2", "3"}) EXPECT_EQ(rec.find(n) != nullptr, h == Hands::Keys) << n;
    }
}
