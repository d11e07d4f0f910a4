// The one frame loop every backend runs: the order within a frame, and who can end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_entry.h"

namespace {
// Log shared by the fakes below, which is how the order across game, host and watchers becomes
// visible. Each test clears it first, as it outlives them.
std::vector<std::string> calls;

struct FakeGame final : GameEntry {
    bool quit = false;
    float w = 0, h = 0;
    void startup() override {}
    void frame(float dt) override { calls.push_back("frame " + std::to_string(static_cast<int>(dt * 1000))); }
    void draw() override { calls.push_back("draw"); }
    void on_input(const InputEvent&) override { calls.push_back("input"); }
    void on_lifecycle(Lifecycle) override {}
    bool quit_requested() const override { return quit; }
    void resize(float vw, float vh) override {
        w = vw;
        h = vh;
        calls.push_back("view");
    }
    std::string probe() const override { return "{}"; }
};

// Stands in for a backend with a fixed 16 ms frame, so logged times are predictable. Its pump
// hands the game one empty event, which shows that input arrives during the pump.
struct FakeHost final : FrameHost {
    bool quit = false;
    bool sized = false;
    void pump(GameEntry& g) override {
        calls.push_back("pump");
        g.on_input({});
    }
    float elapsed() override { return 0.016f; }
    void begin_draw() override { calls.push_back("begin"); }
    void end_draw() override { calls.push_back("end"); }
    bool quitting() const override { return quit; }
    // The size is written either way; the return value tells the loop whether to use it. With
    // sized left false, no "view" entry is expected.
    bool view_size(float& w, float& h) const override {
        w = 720;
        h = 1558;
        return sized;
    }
};

struct Watch final : FrameObserver {
    std::string name;
    int stop_after = -1;  // frames; -1 never
    int seen = 0;
    explicit Watch(std::string n, int stop = -1) : name(std::move(n)), stop_after(stop) {}
    // Returning false ends the loop. seen is counted up first, so stop_after 3 stops on the third
    // frame, and -1 is never matched.
    bool after_frame(const FrameTimes& f) override {
        calls.push_back(name + " " + std::to_string(static_cast<int>(f.dt * 1000)));
        return ++seen != stop_after;
    }
};
}  // namespace

TEST(FrameLoop, AFrameIsInputViewUpdateDrawThenTheWatchersInOrder) {
    calls.clear();
    FakeGame game;
    FakeHost host;
    host.sized = true;
    FrameLoop loop(game, host);
    Watch a("a"), b("b");
    loop.watch(a);
    loop.watch(b);
    EXPECT_TRUE(loop.step());
    EXPECT_EQ(calls, (std::vector<std::string>{"pump", "input", "view", "frame 16", "begin", "draw", "end", "a 16",
                                               "b 16"}));
    // The size must reach the game before its update, hence "view" ahead of "frame 16" above.
    EXPECT_EQ(game.h, 1558.0f);
}

TEST(FrameLoop, TheGameTheHostOrAWatcherEndsIt) {
    struct Case {
        const char* what;
        int watcher_stops;  // after that many frames
        bool game_quits, host_quits;
        int frames;  // frames drawn before the loop ends
        bool later_watcher_ran;
    };
    // A quitting game still gets its frame drawn and watched, while a quitting host ends the loop
    // before anything is drawn.
    const Case cases[] = {
        {"a watcher", 3, false, false, 3, false},
        {"the game", -1, true, false, 1, true},
        {"the host", -1, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        FakeGame game;
        game.quit = c.game_quits;
        FakeHost host;
        host.quit = c.host_quits;
        FrameLoop loop(game, host);
        Watch first("first", c.watcher_stops), last("last");
        loop.watch(first);
        loop.watch(last);
        loop.run();
        EXPECT_TRUE(loop.done());
        // Stepping a finished loop must do nothing. The counts below are taken after this call, so
        // an extra draw would show in them.
        EXPECT_FALSE(loop.step());
        int drawn = 0, last_ran = 0;
        for (const std::string& s : calls) {
            drawn += s == "draw";
            last_ran += s == "last 16";
        }
        EXPECT_EQ(drawn, c.frames);
        // A watcher that stops the loop keeps the later ones from that frame.
        EXPECT_EQ(last_ran, c.later_watcher_ran ? c.frames : std::max(c.frames - 1, 0));
    }
}
