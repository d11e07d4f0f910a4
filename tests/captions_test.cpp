// Sound captions: the sounds that matter leave their word at their source, for as long as the
// sound matters, and never change how a seeded round plays.
#include <gtest/gtest.h>

#include <cmath>

#include "content/captions.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "view/draw.h"
#include "recording_canvas.h"
#include "test_game.h"

namespace {
// Returns the first match, which is the oldest since new captions go to the back, or null if no
// caption has the id. The pointer leads into g.score.captions, so use it before the list next
// changes.
const Caption* find_caption(const Game& g, CaptionId id) {
    for (const Caption& c : g.score.captions)
        if (c.def->id == id) return &c;
    return nullptr;
}

// Pins the toddler and Mum to known spots, so a test can compare a caption's position with its
// source exactly. The round belongs to rig, which has to outlive the returned reference.
Game& captioned_round(TestRig& rig) {
    Game& g = rig.quiet_round();
    g.settings.captions_on = true;
    g.toddler.pp = {185, 1000};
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
        CaptionId id;
        std::function<void()> act;
        Vec2 source;
    };
    // The source positions are copied while the table is built, before any act runs. A caption is
    // thus held to where its source stood when the sound was made, even if the act moves
    // something.
    const std::vector<Case> cases = {
        {CaptionId::Scream, [&] { do_scream(g); }, g.toddler.pp},
        {CaptionId::Crash, [&] { topple(g, sec); }, section_middle(g, sec)},
        {CaptionId::MumLook, [&] { mum_looks_up(g, g.mum.p); }, g.mum.p},
    };
    for (const Case& c : cases) {
        c.act();
        const Caption* cap = find_caption(g, c.id);
        ASSERT_NE(cap, nullptr) << c.id;
        EXPECT_EQ(cap->p, c.source) << c.id;
        // word is an index into the row's words, so this checks that the variant picked for this
        // caption has text.
        EXPECT_FALSE(cap->def->words[static_cast<std::size_t>(cap->word)].empty()) << c.id;
    }
    EXPECT_LT(std::fabs(section_middle(g, sec).y - 1000.0f), 120.0f) << "the crash is heard where the section stands";
}

TEST(Captions, MumsWarningLastsUntilSheLooksAndEveryWordExpires) {
    TestRig rig;
    Game& g = captioned_round(rig);
    g.mum_watch.suspicion = 0.0f;
    mum_looks_up(g, g.mum.p);
    const Caption* warn = find_caption(g, CaptionId::MumLook);
    ASSERT_NE(warn, nullptr);
    // Compared straight after the call, before either clock has ticked, so life and timer are both
    // still at their full length.
    EXPECT_GE(warn->life, g.mum.timer) << "the word is up for the whole warning";
    // Through the warning her word stays; by the time she has looked a while it has gone.
    while (g.mum.state == MumState::Warn) {
        // The check comes before the step, so it covers the frames that begin in the warning. The
        // step that ends the warning may also end the word.
        EXPECT_NE(find_caption(g, CaptionId::MumLook), nullptr);
        update_play(g, 1.0f / 60.0f);
    }
    // Ages the captions alone for 120 steps of 1/60 s, two seconds in all. Running the whole round
    // instead could let new sounds add words and keep the list from emptying.
    for (int i = 0; i < 120; ++i) age_captions(g.score, 1.0f / 60.0f);
    EXPECT_TRUE(g.score.captions.empty());
}

TEST(Captions, OffByDefaultOnWithoutSoundAndSaved) {
    {
        TestRig rig;
        do_scream(rig.quiet_round());
        EXPECT_FALSE(rig.g().settings.captions_on);
        EXPECT_TRUE(rig.g().score.captions.empty()) << "off, a sound leaves no word";
    }
    ScratchDir dir;
    // One store on one directory serves all the games below; it is the path by which a choice made
    // in one game reaches the next.
    TomlConfigStore store(dir.path);
    HeadlessDevice quiet;
    quiet.audio_output = false;
    Platform pf;
    pf.device = &quiet;
    pf.config = &store;
    {
        Game g(pf);
        g.startup();
        EXPECT_TRUE(g.settings.captions_on) << "a device with nothing to play sound through starts with captions";
        activate(g, "captions");
        EXPECT_FALSE(g.settings.captions_on);
    }
    HeadlessDevice loud;
    pf.device = &loud;
    Game again(pf);
    again.startup();
    EXPECT_FALSE(again.settings.captions_on) << "the player's choice is kept over the device's default";
    // This toggle turns captions on. The game is still alive when the third one starts, so the
    // choice has to be in the store by then and cannot wait for shutdown.
    activate(again, "captions");
    Game third(pf);
    third.startup();
    EXPECT_TRUE(third.settings.captions_on);
}

TEST(Captions, AFullScreenOfWordsDropsTheOldest) {
    TestRig rig;
    Game& g = captioned_round(rig);
    // The x position numbers the captions: the i-th sits at 100 + i. With five too many, those at
    // 100 to 104 are dropped, so the front is at 105 and the back at 100 + CAPTIONS_MAX + 4.
    for (int i = 0; i < CAPTIONS_MAX + 5; ++i) caption_sound(g, CaptionId::Splat, {100.0f + static_cast<float>(i), 1000});
    EXPECT_EQ(static_cast<int>(g.score.captions.size()), CAPTIONS_MAX);
    EXPECT_FLOAT_EQ(g.score.captions.back().p.x, 100.0f + CAPTIONS_MAX + 4);
    EXPECT_FLOAT_EQ(g.score.captions.front().p.x, 105.0f);
}

// Holds the table to the order of CaptionId. An id inserted in the middle of the enum without a
// row at the same place fails here for each row it shifts.
TEST(Captions, EachRowSitsAtItsIdAndHasWords) {
    for (std::size_t i = 0; i < CAPTIONS.size(); ++i) {
        const auto id = static_cast<CaptionId>(i);
        EXPECT_EQ(CAPTIONS[i].id, id) << "row " << i << " is not " << id;
        EXPECT_FALSE(CAPTIONS[i].words.empty()) << id;
    }
}

TEST(Captions, SourcesOutOfViewPutTheirWordAtThatEdge) {
    TestRig rig;
    Game& g = captioned_round(rig);
    // The view now starts at y 600, so the second source below lies 300 past the bottom edge and
    // the third 400 above the top.
    g.round.cam_y = 600;
    struct Case {
        CaptionId id;
        Vec2 source;
        int edge;
    };
    const std::vector<Case> cases = {
        {CaptionId::Splat, {300, 1200}, 0},
        {CaptionId::Gasp, {650, 600 + g.shell.vh + 300}, 1},
        {CaptionId::Slip, {40, 200}, -1},
    };
    for (const Case& c : cases) {
        g.score.captions.clear();
        caption_sound(g, c.id, c.source);
        const Caption& cap = g.score.captions.front();
        Vec2 at;
        // Starts at a value no case expects, so caption_spot has to write edge even when the
        // source is in view and the answer is 0.
        int edge = 5;
        const float w = 200.0f;
        EXPECT_EQ(caption_spot(g, cap, w, at, edge), c.edge != 0) << c.id;
        EXPECT_EQ(edge, c.edge) << c.id;
        // at.x is the middle of the word. A 200 wide word centred on the source at x 40 would
        // begin at -60, so it has to be pushed right to 100 or more.
        EXPECT_GE(at.x - w / 2, 0.0f) << c.id << ": wholly inside the view";
        EXPECT_LE(at.x + w / 2, g.shell.vw) << c.id;
        if (c.edge > 0) {
            EXPECT_LT(at.y, g.shell.vh) << c.id;
        }
        if (c.edge < 0) {
            // at.y is the foot of the word; taking off its pixel size gives its top, which has to
            // stay below the HUD's 184.
            EXPECT_GT(at.y - caption_px(g.settings, cap), 184.0f) << c.id << ": under the HUD";
        }
    }
}

TEST(Captions, DrawnWordsAndArrowsFollowTheirSpots) {
    TestRig rig;
    Game& g = captioned_round(rig);
    RecordingCanvas cv;
    g.pf.canvas = &cv;
    g.round.cam_y = 600;
    // The gasp goes in first so that it is the front caption, whose words are looked up after
    // drawing.
    caption_sound(g, CaptionId::Gasp, {650, 600 + g.shell.vh + 300});
    caption_sound(g, CaptionId::Scream, g.toddler.pp);
    draw_captions(g);
    int words = 0;
    // Counts how many of the row's variants were drawn. Exactly one may be: the one picked when
    // the sound was made.
    for (const auto& w : g.score.captions.front().def->words) words += cv.find(w) ? 1 : 0;
    EXPECT_EQ(words, 1);
    EXPECT_EQ(cv.polys.empty(), false) << "the off-screen word has its arrow";
    cv.clear();
    g.score.captions.clear();
    // The scream alone draws no polygon, which shows that the polygons of the first drawing came
    // from the gasp's arrow.
    caption_sound(g, CaptionId::Scream, g.toddler.pp);
    draw_captions(g);
    EXPECT_TRUE(cv.polys.empty()) << "a word in view needs no arrow";
}

TEST(Captions, ASeededRoundPlaysAndDrawsTheSameWithThem) {
    // Plays 40 seconds at 60 frames a second from a fixed seed with scripted input, so the
    // captions setting is the only difference between two runs. The generator's state is part of
    // the result: one extra random draw made for a caption would change it, even if the score
    // happened to agree.
    auto play = [](bool on) {
        TestRig rig(21);
        Game& g = rig.free_round();
        g.settings.captions_on = on;
        activate(g, Action::Go);
        int shown = 0;
        for (int f = 0; f < 60 * 40; ++f) {
            // Heads right for 90 frames, then up for 90, and so on. The screams come at frames
            // 100, 400 and so on to 2200, eight in all, so there is something to caption.
            rig.keys.down = {f / 90 % 2 ? Key::Up : Key::Right};
            if (f % 300 == 100) do_scream(g);
            if (!g.powers.picking.empty()) activate(g, "boost:" + std::string(name_of(g.powers.picking.front())));
            g.frame(1.0f / 60.0f);
            // Drawing is part of the loop because it too must leave the round's random numbers
            // alone.
            g.draw();
            shown = std::max(shown, static_cast<int>(g.score.captions.size()));
        }
        return std::make_tuple(g.rng.state(), g.score.chaos, g.round.elapsed, g.score.stats.get(Stat::Knocked), shown);
    };
    const auto on = play(true), off = play(false);
    EXPECT_GT(std::get<4>(on), 0) << "the round made some noise";
    EXPECT_EQ(std::get<4>(off), 0);
    EXPECT_EQ(std::get<0>(on), std::get<0>(off));
    EXPECT_EQ(std::get<1>(on), std::get<1>(off));
    EXPECT_EQ(std::get<2>(on), std::get<2>(off));
    EXPECT_EQ(std::get<3>(on), std::get<3>(off));
}
