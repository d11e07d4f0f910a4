// Sound captions: the sounds that matter leave their word at their source, for as long as the
// sound matters, and never change how a seeded round plays.
#include <gtest/gtest.h>

#include <cmath>

#include "content/captions.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
const Caption* find_caption(const Game& g, std::string_view id) {
    for (const Caption& c : g.captions)
        if (c.def->id == id) return &c;
    return nullptr;
}

Game& captioned_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.captions_on = true;
    g.pp = {185, 1000};
    g.mum.p = {535, 1400};
    g.mum.state = MumState::Browse;
    return g;
}
}  // namespace

TEST(Captions, EachSoundLeavesItsWordAtItsSource) {
    TestRig rig;
    Game& g = captioned_round(rig);
    const int sec = 3;  // opposite y 1000 on the left wall
    struct Case {
        const char* id;
        std::function<void()> act;
        Vec2 source;
    };
    const std::vector<Case> cases = {
        {"scream", [&] { g.do_scream(); }, g.pp},
        {"crash", [&] { g.topple(sec); }, g.section_middle(sec)},
        {"mum_look", [&] { g.mum_looks_up(g.mum.p); }, g.mum.p},
    };
    for (const Case& c : cases) {
        c.act();
        const Caption* cap = find_caption(g, c.id);
        ASSERT_NE(cap, nullptr) << c.id;
        EXPECT_EQ(cap->p, c.source) << c.id;
        EXPECT_FALSE(cap->def->words[static_cast<std::size_t>(cap->word)].empty()) << c.id;
    }
    EXPECT_LT(std::fabs(g.section_middle(sec).y - 1000.0f), 120.0f) << "the crash is heard where the section stands";
}

TEST(Captions, MumsWarningLastsUntilSheLooksAndEveryWordExpires) {
    TestRig rig;
    Game& g = captioned_round(rig);
    g.suspicion = 0.0f;
    g.mum_looks_up(g.mum.p);
    const Caption* warn = find_caption(g, "mum_look");
    ASSERT_NE(warn, nullptr);
    EXPECT_GE(warn->life, g.mum.timer) << "the word is up for the whole warning";
    // Through the warning her word stays; by the time she has looked a while it has gone.
    while (g.mum.state == MumState::Warn) {
        EXPECT_NE(find_caption(g, "mum_look"), nullptr);
        g.update_play(1.0f / 60.0f);
    }
    for (int i = 0; i < 120; ++i) g.age_captions(1.0f / 60.0f);
    EXPECT_TRUE(g.captions.empty());
}

TEST(Captions, OffByDefaultOnWithoutSoundAndSaved) {
    {
        TestRig rig;
        rig.quiet_round().do_scream();
        EXPECT_FALSE(rig.g().captions_on);
        EXPECT_TRUE(rig.g().captions.empty()) << "off, a sound leaves no word";
    }
    ScratchDir dir;
    TomlConfigStore store(dir.path);
    HeadlessDevice quiet;
    quiet.audio_output = false;
    Platform pf;
    pf.device = &quiet;
    pf.config = &store;
    {
        Game g(pf);
        g.startup();
        EXPECT_TRUE(g.captions_on) << "a device with nothing to play sound through starts with captions";
        g.activate("captions");
        EXPECT_FALSE(g.captions_on);
    }
    HeadlessDevice loud;
    pf.device = &loud;
    Game again(pf);
    again.startup();
    EXPECT_FALSE(again.captions_on) << "the player's choice is kept over the device's default";
    again.activate("captions");
    Game third(pf);
    third.startup();
    EXPECT_TRUE(third.captions_on);
}

TEST(Captions, AFullScreenOfWordsDropsTheOldest) {
    TestRig rig;
    Game& g = captioned_round(rig);
    for (int i = 0; i < CAPTIONS_MAX + 5; ++i) g.caption_sound("splat", {100.0f + static_cast<float>(i), 1000});
    EXPECT_EQ(static_cast<int>(g.captions.size()), CAPTIONS_MAX);
    EXPECT_FLOAT_EQ(g.captions.back().p.x, 100.0f + CAPTIONS_MAX + 4);
    EXPECT_FLOAT_EQ(g.captions.front().p.x, 105.0f);
    g.caption_sound("no such sound", g.pp);
    EXPECT_EQ(static_cast<int>(g.captions.size()), CAPTIONS_MAX) << "sounds with no row carry nothing";
}

TEST(Captions, SourcesOutOfViewPutTheirWordAtThatEdge) {
    TestRig rig;
    Game& g = captioned_round(rig);
    g.cam_y = 600;
    struct Case {
        const char* id;
        Vec2 source;
        int edge;
    };
    const std::vector<Case> cases = {
        {"splat", {300, 1200}, 0},
        {"gasp", {650, 600 + g.vh + 300}, 1},
        {"slip", {40, 200}, -1},
    };
    for (const Case& c : cases) {
        g.captions.clear();
        g.caption_sound(c.id, c.source);
        const Caption& cap = g.captions.front();
        Vec2 at;
        int edge = 5;
        const float w = 200.0f;
        EXPECT_EQ(g.caption_spot(cap, w, at, edge), c.edge != 0) << c.id;
        EXPECT_EQ(edge, c.edge) << c.id;
        EXPECT_GE(at.x - w / 2, 0.0f) << c.id << ": wholly inside the view";
        EXPECT_LE(at.x + w / 2, g.vw) << c.id;
        if (c.edge > 0) {
            EXPECT_LT(at.y, g.vh) << c.id;
        }
        if (c.edge < 0) {
            EXPECT_GT(at.y - g.caption_px(cap), 184.0f) << c.id << ": under the HUD";
        }
    }
}

TEST(Captions, DrawnWordsAndArrowsFollowTheirSpots) {
    TestRig rig;
    Game& g = captioned_round(rig);
    RecordingCanvas cv;
    g.pf.canvas = &cv;
    g.cam_y = 600;
    g.caption_sound("gasp", {650, 600 + g.vh + 300});
    g.caption_sound("scream", g.pp);
    g.draw_captions();
    int words = 0;
    for (const auto& w : g.captions.front().def->words) words += cv.find(w) ? 1 : 0;
    EXPECT_EQ(words, 1);
    EXPECT_EQ(cv.polys.empty(), false) << "the off-screen word has its arrow";
    cv.clear();
    g.captions.clear();
    g.caption_sound("scream", g.pp);
    g.draw_captions();
    EXPECT_TRUE(cv.polys.empty()) << "a word in view needs no arrow";
}

TEST(Captions, ASeededRoundPlaysAndDrawsTheSameWithThem) {
    auto play = [](bool on) {
        TestRig rig(21);
        Game& g = rig.free_round();
        g.captions_on = on;
        g.activate("go");
        int shown = 0;
        for (int f = 0; f < 60 * 40; ++f) {
            rig.keys.down = {f / 90 % 2 ? Key::Up : Key::Right};
            if (f % 300 == 100) g.do_scream();
            if (!g.picking.empty()) g.activate("boost:" + std::string(name_of(g.picking.front())));
            g.frame(1.0f / 60.0f);
            g.draw();
            shown = std::max(shown, static_cast<int>(g.captions.size()));
        }
        return std::make_tuple(g.rng.state(), g.chaos, g.elapsed, g.stats.get("knocked"), shown);
    };
    const auto on = play(true), off = play(false);
    EXPECT_GT(std::get<4>(on), 0) << "the round made some noise";
    EXPECT_EQ(std::get<4>(off), 0);
    EXPECT_EQ(std::get<0>(on), std::get<0>(off));
    EXPECT_EQ(std::get<1>(on), std::get<1>(off));
    EXPECT_EQ(std::get<2>(on), std::get<2>(off));
    EXPECT_EQ(std::get<3>(on), std::get<3>(off));
}
