// A scored daily's post that fails for a passing reason is sent again; a refusal never is.
// Canned replies on a client that holds every request; the real service is in
// replay_service_test.cpp.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/post_rules.h"
#include "sim/online/online.h"
#include "ports/net.h"
#include "test_game.h"

using nlohmann::json;

namespace {
// Both the device's date and the date of the posted go, so the board is still open unless a test
// moves the clock.
constexpr const char* DAY = "2026-12-30";

// Takes every request and answers none: the test hands the replies over itself.
struct HeldNet : Net {
    // Counts POST requests other than deletions. The tests compare it to tell whether a run was
    // sent again.
    int posts = 0;
    int deletes = 0;
    // The Done callback is dropped, so a reply reaches the game only when a test calls
    // PostRig::answer.
    int request(const std::string& method, const std::string& url, const std::string&, int, Done) override {
        if (method == "POST") ++(url.find("/delete") != std::string::npos ? deletes : posts);
        // Ids start at 1 and rise, so no two requests share one.
        return ++ids;
    }
    void cancel(int) override {}
    int ids = 0;
};

// A game on a held network. The Platform carries plain pointers to the members above game, so game
// is declared last and destroyed first. Without a directory no config store is attached.
struct PostRig {
    HeadlessDevice device;
    NullCanvas canvas;
    HeldNet net;
    std::unique_ptr<TomlConfigStore> config;
    std::unique_ptr<Game> game;
    explicit PostRig(const std::string& dir = "") {
        Platform pf;
        pf.canvas = &canvas;
        pf.device = &device;
        pf.net = &net;
        if (!dir.empty()) {
            config = std::make_unique<TomlConfigStore>(dir);
            pf.config = config.get();
        }
        // Set before startup, so the game never sees the real date.
        device.date_override = DAY;
        game = std::make_unique<Game>(pf);
        game->shell.seeded = true;
        game->startup();
    }
    Game& g() { return *game; }
    // Today's scored go, posted as finishing it does.
    void post_todays_go() {
        Game& gm = *game;
        gm.settings.online_on = true;
        // A game restored from a save may already have a player; only a fresh one gets a new
        // identity.
        if (gm.online.lb_player.empty()) lb_new_identity(gm);
        gm.progress.daily_date = DAY;
        gm.progress.daily_score = 4321;
        gm.online.lb_view_date = DAY;
        lb_post_daily(gm, 4321, DAY);
    }
    // Calls the reply handler directly, so a test decides between which frames the reply lands.
    void answer(const HttpReply& r) { on_lb_posted(*game, r); }
    // Runs frames of dt until a post goes out or the game time is used up; the seconds it took.
    float until_sent(float most, float dt = 0.25f) {
        // Compared with the count at entry, so earlier posts don't matter. A result below most
        // means a post went out. At or above it, time ran out or the post left in the very last
        // frame, which is why callers often check net.posts too. The result is a multiple of dt.
        const int before = net.posts;
        float t = 0;
        while (net.posts == before && t < most) {
            game->frame(dt);
            t += dt;
        }
        return t;
    }
};

// Status 0 stands for a connection that never answered and is the only one given an error text. A
// retry_after of -1 means the reply named no wait.
HttpReply reply(int status, const std::string& body, int retry_after = -1) {
    HttpReply r{status, body, status ? "" : "connection refused"};
    r.retry_after = retry_after;
    return r;
}
}  // namespace

TEST(PostRetry, EachReplyIsSettledOrSentAgainAndTheBoardSaysWhich) {
    struct Case {
        const char* what;
        HttpReply r;
        PostState state;
        // A wait may run up to a quarter over its base: a Retry-After of 30 allows 30 to 37.5 s,
        // so that case's expected line stops after the digit 3. A named wait above
        // POST_RETRY_LONGEST is cut to it before the quarter is added.
        float wait_min, wait_max;  // below 0: nothing planned
        std::string line;
    } cases[] = {
        {"taken", reply(200, R"({"ok":true})"), PostState::Sent, -1, -1, "Your run is on the board."},
        {"unknown rules", reply(422, R"({"error":"update the game to post"})"), PostState::Refused, -1, -1,
         "Not on the board: update the game to post."},
        {"another score", reply(422, R"({"error":"the replay gives another score."})"), PostState::Refused, -1, -1,
         "Not on the board: the replay gives another score."},
        {"a refusal without words", reply(422, "<html>no</html>"), PostState::Refused, -1, -1,
         "Not on the board: the board couldn't check it."},
        {"control bytes are dropped", reply(422, json{{"error", "bad\n\x1b[2Jrun"}}.dump()), PostState::Refused, -1,
         -1, "Not on the board: bad[2Jrun."},
        {"a long reason is cut at a word", reply(422, json{{"error", "far " + std::string(200, 'o') + " away"}}.dump()),
         PostState::Refused, -1, -1, "Not on the board: far..."},
        {"a malformed post", reply(400, R"({"error":"score is missing"})"), PostState::Refused, -1, -1,
         "Not on the board: score is missing."},
        {"busy with its wait", reply(503, R"({"error":"resting"})", 30), PostState::Busy, 30, 30 * 1.25f,
         "The board is busy. Trying again in 3"},
        {"busy without one", reply(503, ""), PostState::Busy, POST_RETRY_FIRST, POST_RETRY_FIRST * 1.25f,
         "The board is busy. Trying again in "},
        {"a wait past the longest", reply(503, "", 86400), PostState::Busy, POST_RETRY_LONGEST,
         POST_RETRY_LONGEST * 1.25f, "The board is busy. Trying again in "},
        {"too many requests", reply(429, "", 2), PostState::Busy, 2, 2.5f, "The board is busy. Trying again in "},
        {"a proxy whose service is down", reply(502, ""), PostState::Busy, POST_RETRY_FIRST,
         POST_RETRY_FIRST * 1.25f, "The board is busy. Trying again in "},
        {"no answer", reply(0, ""), PostState::Offline, POST_RETRY_FIRST, POST_RETRY_FIRST * 1.25f,
         "Couldn't send your run. Trying again in "},
    };
    for (const Case& c : cases) {
        PostRig rig;
        Game& g = rig.g();
        rig.post_todays_go();
        EXPECT_EQ(lb_post_line(g.online), "Checking your run...") << c.what;
        rig.answer(c.r);
        EXPECT_EQ(g.online.lb_post_state, c.state) << c.what;
        // rfind from position 0 can match only at the start, so this is a prefix test and the
        // varying seconds after it are left out.
        EXPECT_EQ(lb_post_line(g.online).rfind(c.line, 0), 0u) << c.what << ": " << lb_post_line(g.online);
        if (c.wait_min < 0) {
            EXPECT_LT(g.online.lb_retry_t, 0.0f) << c.what;
            EXPECT_TRUE(g.online.lb_owed.empty()) << c.what;
            // Settled for good: however long the game runs, it is never sent again.
            EXPECT_GE(rig.until_sent(2 * POST_RETRY_LONGEST, 1.0f), 2 * POST_RETRY_LONGEST) << c.what;
            EXPECT_EQ(rig.net.posts, 1) << c.what;
        } else {
            EXPECT_GE(g.online.lb_retry_t, c.wait_min) << c.what;
            EXPECT_LE(g.online.lb_retry_t, c.wait_max) << c.what;
            // The date stays owed while the retry waits, so the save can carry it over a restart.
            EXPECT_EQ(g.online.lb_owed, DAY) << c.what;
            // The half second is two of until_sent's frames, room for the wait to run out between
            // frames. A named wait of 2 s must be sent again within 2.5 + 0.5 = 3 s.
            EXPECT_LE(rig.until_sent(c.wait_max + 1), c.wait_max + 0.5f) << c.what;
            EXPECT_EQ(rig.net.posts, 2) << c.what;
        }
    }
}

TEST(PostRetry, TheBackOffGrowsAndStopsAfterItsTries) {
    PostRig rig;
    Game& g = rig.g();
    rig.post_todays_go();
    // Zero makes the first lower bound zero, as there is no earlier wait to compare with.
    float last = 0;
    // Each turn fails the post in flight and waits for the next. After the loop POST_TRIES posts
    // have gone out and the last is still unanswered.
    for (int send = 1; send < POST_TRIES; ++send) {
        rig.answer(reply(0, ""));
        ASSERT_EQ(g.online.lb_post_state, PostState::Offline) << "send " << send;
        const float took = rig.until_sent(POST_RETRY_LONGEST * 2);
        // Waits double, but the last one may have had the full extra quarter and this one none,
        // and 0.8 is 1 / 1.25. With a base of 10 s, 12.5 s can be followed by 20 s, which is 12.5
        // * 2 * 0.8. Past the longest wait there is no more growth to ask for.
        EXPECT_GE(took, std::min(last * 2 * 0.8f, POST_RETRY_LONGEST)) << "send " << send;
        EXPECT_LE(took, POST_RETRY_LONGEST * 1.25f + 1) << "send " << send;
        last = took;
        ASSERT_EQ(rig.net.posts, send + 1);
    }
    // The last try failed too: nothing more this run, and the date stays owed for the next start.
    rig.answer(reply(503, ""));
    EXPECT_EQ(g.online.lb_post_state, PostState::Later);
    EXPECT_EQ(g.online.lb_owed, DAY);
    // Three times the longest wait outlasts any retry that could be planned, and one-second frames
    // keep the long run short.
    EXPECT_GE(rig.until_sent(3 * POST_RETRY_LONGEST, 1.0f), 3 * POST_RETRY_LONGEST);
    EXPECT_EQ(rig.net.posts, POST_TRIES);
}

// Deleting or switching off while a post waits: it is forgotten, and the deletion is not cancelled.
TEST(PostRetry, DeletingOrSwitchingOffForgetsTheOwedPost) {
    for (const char* how : {"delete", "off"}) {
        PostRig rig;
        Game& g = rig.g();
        rig.post_todays_go();
        // The named wait of 1 s would bring a second post within about 1.25 s, so the 60 s below
        // are ample to show that none comes.
        rig.answer(reply(503, "", 1));
        if (std::string(how) == "delete")
            lb_delete(g);
        else
            lb_switch(g, false);
        EXPECT_TRUE(g.online.lb_owed.empty()) << how;
        EXPECT_GE(rig.until_sent(60), 60) << how;
        // A request to a /delete address has its own counter, so only a resent run could raise
        // this one.
        EXPECT_EQ(rig.net.posts, 1) << how;
    }
}

TEST(PostRetry, ABoardThatClosedIsNotSentTo) {
    PostRig rig;
    Game& g = rig.g();
    rig.post_todays_go();
    // Three days on, the service takes no more posts for that date.
    rig.device.date_override = "2027-01-02";
    // With the board open, status 0 would plan a retry. The date moved after the post left, so the
    // handler has to look at the clock when the reply lands.
    rig.answer(reply(0, ""));
    EXPECT_EQ(g.online.lb_post_state, PostState::Closed);
    EXPECT_TRUE(g.online.lb_owed.empty());
    EXPECT_GE(rig.until_sent(60), 60);
}

// The owed date lives in the save: a restart sends it again, and a damaged entry sends nothing.
TEST(PostRetry, ARestartSendsTheOwedPostAndADamagedEntryNothing) {
    struct Case {
        const char* what;
        std::string owed;  // written over the save's entry; "" keeps what the game saved
        bool sent;
    } cases[] = {
        {"as saved", "", true},
        {"not a date", "2026-13-45", false},
        {"another day", "2026-12-29", false},
        {"text in its place", "\"; rm -rf /", false},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        {
            PostRig rig(dir.path);
            rig.post_todays_go();
            rig.answer(reply(0, ""));
            // The inner scope ends the first game before its save is read and edited.
            ASSERT_EQ(rig.g().online.lb_owed, DAY) << c.what;
        }
        if (!c.owed.empty()) {
            std::ifstream in(dir.file("save.cfg"));
            std::stringstream all;
            all << in.rdbuf();
            std::string text = all.str();
            const std::string key = "owed = \"" + std::string(DAY) + "\"";
            // Replacing at npos would throw, so a save laid out differently stops here and prints
            // its text.
            ASSERT_NE(text.find(key), std::string::npos) << text;
            // json's dump adds the quotes and escapes the one inside the damaged text, so the file
            // still parses and only the value is wrong.
            text.replace(text.find(key), key.size(), "owed = " + json(c.owed).dump());
            // The temporary stream closes at the end of the statement, so the whole file is
            // written before the next game opens it.
            std::ofstream(dir.file("save.cfg"), std::ios::trunc) << text;
        }
        PostRig again(dir.path);
        again.g().online.lb_view_date = DAY;
        // Four frames fit in the second, and a post in one of the first three counts as sent. One
        // made during startup would already be in the starting count.
        const bool sent = again.until_sent(1) < 1;
        EXPECT_EQ(sent, c.sent) << c.what;
        if (sent) {
            EXPECT_EQ(lb_post_line(again.g().online), "Checking your run...") << c.what;
        }
    }
}

// The header's name matches in any case and spaces around the number are ignored. A date, a
// negative number, one too big for an int, or another header that merely ends in the same words
// gives -1, as when the header is absent.
TEST(RetryAfter, ReadsDelaySecondsFromTheHeaderLines) {
    struct Case {
        const char* head;
        int seconds;
    } cases[] = {
        {"HTTP/1.1 503 Service Unavailable\r\nRetry-After: 30\r\n\r\n", 30},
        {"HTTP/1.1 503 x\r\nretry-after:5\r\n", 5},
        {"HTTP/1.1 503 x\r\nRETRY-AFTER:  7 \r\n", 7},
        {"HTTP/1.1 503 x\r\nRetry-After: Wed, 21 Oct 2015 07:28:00 GMT\r\n", -1},
        {"HTTP/1.1 503 x\r\nRetry-After: -3\r\n", -1},
        {"HTTP/1.1 503 x\r\nRetry-After: 99999999999999\r\n", -1},
        {"HTTP/1.1 503 x\r\nX-Retry-After: 4\r\n", -1},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(retry_after_of(c.head), c.seconds) << c.head;
}
