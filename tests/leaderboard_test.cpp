// The game's side of the leaderboard and the update check: the reply rules on canned bodies,
// and posting, fetching and deleting against a real skrumble-board on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/base64.h"
#include "board_process.h"
#include "content/lb_words.h"
#include "content/rules_version.h"
#include "view/menus/menus.h"
#include "sim/online/online.h"
#include "sim/shell/actions.h"
#include "platform/desktop/curl_net.h"
#include "ports/version.h"
#include "sim/record/replay_codec.h"
#include "test_game.h"

using nlohmann::json;

namespace {
// The one text for a failed transfer, a bad status and a reply that breaks the rules alike.
constexpr const char* UNREACHABLE = "Couldn't reach the leaderboard. No internet?";

// The you key is left out unless it is true, so the game also has to read rows without it, as rows
// of other players.
json row(int rank, const std::string& name, int score, bool you = false) {
    json r = {{"rank", rank}, {"name", name}, {"score", score}};
    if (you) r["you"] = true;
    return r;
}

// Every request settles (each has its own 10 s time-out, so this never hangs).
void settle(CurlNet& net) {
    // Longer than one request's own time-out, and on the steady clock, which a change of the
    // system time doesn't move.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // The count is read again after each pump, so a request that a reply's handler sends, such as
    // a fetch after a post, is waited for as well.
    while (net.in_flight() > 0 && std::chrono::steady_clock::now() < until) {
        net.wait(20);
        net.pump();
    }
}

// A game on the headless platform with a real HTTP client, its save in dir, talking to api.
struct OnlineRig {
    HeadlessDevice device;
    NullCanvas canvas;
    RecordingAudio audio;
    CurlNet net;
    TomlConfigStore config;
    // Declared last and so destroyed first, while the canvas, audio, device, config and net it was
    // given pointers to still exist.
    std::unique_ptr<Game> game;

    // Everything the start-up depends on is set before startup() runs. The constructor returns
    // only when the requests made there have settled, so a test can read the outcome of the update
    // check straight away.
    OnlineRig(const std::string& dir, const std::string& api, const std::string& feature = "") : config(dir) {
        device.feature = feature;
        Platform pf;
        pf.canvas = &canvas;
        pf.audio = &audio;
        pf.device = &device;
        pf.config = &config;
        pf.net = &net;
        // Gives the game the same day text the tests use to name the daily board, so both sides
        // speak of one board.
        device.date_override = local_date_text();
        game = std::make_unique<Game>(pf);
        game->shell.seeded = true;
        game->shell.seed = 7;
        // Must come before startup(), which already asks this address about a newer version.
        game->online.api_base = api;
        game->startup();
        settle(net);
    }
    Game& g() { return *game; }
};

// Plain http is fine here because the service is on loopback, the one place the net policy lets it
// go.
std::string api_of(const BoardService& s) { return "http://127.0.0.1:" + std::to_string(s.port()); }
}  // namespace

// 0.15 is newer than 0.9 because 15 is more than 9, though as text it would sort first. A missing
// part counts as zero, so 1.0 equals 1 and 1.2 equals 1.2.0, and an empty version is newer than
// nothing. The v and the suffix in v2-beta don't hide its 2.
TEST(VersionNewer, ComparesPartByPartAsNumbers) {
    struct Case {
        const char *a, *b;
        bool newer;
    };
    for (const Case& c : {Case{"0.15", "0.9", true}, Case{"0.9", "0.15", false}, Case{"1.0", "1", false},
                          Case{"1.2", "1.2.0", false}, Case{"1.2.1", "1.2", true}, Case{"", "0", false},
                          Case{"", "0.1.0", false}, Case{"v2-beta", "1.9", true}, Case{"0.2.0", "0.1.0", true},
                          Case{"0.1.0", "0.1.0", false}})
        EXPECT_EQ(version_newer(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

// The host decides, not how the URL's text begins: a longer name that starts with the loopback
// address is refused, and so is a user name before the host. The whole 127 block counts as
// loopback, but 128 doesn't. Schemes other than http and https are refused even on loopback, and
// https doesn't excuse a host with a space in it.
TEST(NetPolicy, PlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://board.skrumble.example/api/version", true},
                          Case{"http://127.0.0.1:8080/api/scores", true}, Case{"http://127.9.9.9/x", true},
                          Case{"http://localhost:1/x", true}, Case{"http://[::1]:8080/x", true},
                          Case{"http://board.skrumble.example/x", false}, Case{"http://127.0.0.1.nip.io/x", false},
                          Case{"http://128.0.0.1/x", false}, Case{"http://evil@127.0.0.1/x", false},
                          Case{"ftp://127.0.0.1/x", false}, Case{"https://a b/x", false}, Case{"file:///etc", false}})
        EXPECT_EQ(net_url_allowed(c.url), c.allowed) << c.url;
}

TEST(LeaderboardReply, RowsAndStatusFollowTheReply) {
    json ten = json::array();
    // Scores run from 4990 down to 4900, so the fourth row has the 4960 that the case with the own
    // row in the top repeats.
    for (int i = 1; i <= 10; ++i) ten.push_back(row(i, "Player " + std::to_string(i), 5000 - i * 10));
    json mine_in_top = ten;
    // Index 3 is rank 4. With the player marked inside the ten, the separate own row must not be
    // added again: ten rows, and the last one is someone else's.
    mine_in_top[3]["you"] = true;
    // Twelve tied at the top: the player is twelfth, outside the ten rows, yet ranked 1.
    json tied = json::array();
    // Rank 1 would suggest that the player is among the ten, so rank can't decide whether the own
    // row is added. None of these rows is marked as the player's, so it has to come as the
    // eleventh.
    for (int i = 0; i < 10; ++i) tied.push_back(row(1, "Tied " + std::to_string(i), 700));
    // What the game should hold after the reply. last_is_you counts only when rows isn't zero.
    struct Case {
        const char* what;
        HttpReply reply;
        size_t rows;
        bool last_is_you;
        std::string status;
    };
    auto ok = [](const json& j) { return HttpReply{200, j.dump(), ""}; };
    // The status 500 case carries a body that would be good under 200, so the status alone must
    // refuse it. The oversized numbers are picked to look harmless if cut to 32 bits: 4294967301
    // would become a score of 5, and 4294967296 a rank of 0. The largest int, 2147483647, is still
    // accepted.
    const Case cases[] = {
        {"own row far down", ok({{"top", ten}, {"total", 50}, {"you", row(37, "Me", 90, true)}}), 11, true,
         "50 players today"},
        {"own row in the top", ok({{"top", mine_in_top}, {"total", 50}, {"you", row(4, "Player 4", 4960, true)}}),
         10, false, "50 players today"},
        {"tied outside the top", ok({{"top", tied}, {"total", 12}, {"you", row(1, "Me", 700, true)}}), 11, true,
         "12 players today"},
        {"one player", ok({{"top", {row(1, "Me", 10, true)}}, {"total", 1}, {"you", row(1, "Me", 10, true)}}), 1,
         true, "1 player today"},
        {"empty", ok({{"top", json::array()}, {"total", 0}, {"you", nullptr}}), 0, false,
         "Nobody yet today. Be the first!"},
        {"not json", HttpReply{200, "<html>hello</html>", ""}, 0, false, UNREACHABLE},
        {"an array", HttpReply{200, "[1,2]", ""}, 0, false, UNREACHABLE},
        {"status 500", HttpReply{500, ok({{"top", ten}, {"total", 50}, {"you", nullptr}}).body, ""}, 0, false,
         UNREACHABLE},
        {"no total", ok({{"top", ten}, {"you", nullptr}}), 0, false, UNREACHABLE},
        {"bad row", ok({{"top", {{{"rank", "1"}, {"name", "x"}, {"score", 1}}}}, {"total", 1}, {"you", nullptr}}), 0,
         false, UNREACHABLE},
        {"transfer failed", HttpReply{}, 0, false, UNREACHABLE},
        // Numbers past the game's int would show as other numbers.
        {"score past int",
         ok({{"top", {{{"rank", 1}, {"name", "x"}, {"score", 4294967301LL}}}}, {"total", 1}, {"you", nullptr}}), 0,
         false, UNREACHABLE},
        {"total past int", ok({{"top", ten}, {"total", 9223372036854775807LL}, {"you", nullptr}}), 0, false,
         UNREACHABLE},
        {"rank past int", ok({{"top", ten}, {"total", 50}, {"you", {{"rank", 4294967296LL}, {"name", "Me"}, {"score", 9}}}}),
         0, false, UNREACHABLE},
        {"the last rank an int holds", ok({{"top", {row(2147483647, "Me", 5, true)}}, {"total", 1}, {"you", nullptr}}),
         1, true, "1 player today"},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.g();
        // A row from an earlier fetch, so the cases that expect no rows also prove that a failed
        // reply clears the old ones.
        g.online.lb_rows = {LbRow{1, "stale", 1, false}};
        on_lb_board(g, c.reply);
        ASSERT_EQ(g.online.lb_rows.size(), c.rows) << c.what;
        // back() on an empty vector is undefined, so the last row is looked at only when there is
        // one.
        if (c.rows) {
            EXPECT_EQ(g.online.lb_rows.back().you, c.last_is_you) << c.what;
        }
        EXPECT_EQ(g.online.lb_status, c.status) << c.what;
    }
}

// A post the service refused says why in a line of its own; the board's status stays the board's.
TEST(LeaderboardReply, ARefusedRunIsToldOnTheBoard) {
    TestRig rig;
    Game& g = rig.g();
    const HttpReply board{200, json{{"top", {row(1, "Someone", 900)}}, {"total", 1}, {"you", nullptr}}.dump(), ""};
    // The post and the board in view are given the same day, so the line about the post belongs to
    // the board being shown.
    g.online.lb_view_date = g.online.lb_post_date = "2026-12-30";
    // No request was sent, so the pending post that the reply answers is set by hand, here and
    // again before the second reply.
    g.online.lb_pending = PostRequest::Post;
    // The error text from the body ends up in the player's line, after "Not on the board: " and
    // with a full stop added.
    on_lb_posted(g, HttpReply{422, R"({"error":"the replay gives another score"})", ""});
    // The board's reply comes after the post's, as a refresh would, and must leave the post's line
    // standing.
    on_lb_board(g, board);
    EXPECT_EQ(g.online.lb_status, "1 player today");
    EXPECT_EQ(lb_post_line(g.online), "Not on the board: the replay gives another score.");
    g.online.lb_pending = PostRequest::Post;
    on_lb_posted(g, HttpReply{200, "{}", ""});
    on_lb_board(g, board);
    EXPECT_EQ(g.online.lb_status, "1 player today");
    EXPECT_EQ(lb_post_line(g.online), "Your run is on the board.");
}

// This rig has no HTTP client, so each request fails inside the call that makes it and the texts
// can be read without settling.
TEST(LeaderboardOffline, NoClientMeansFailureTextsAndNothingSent) {
    TestRig rig;
    Game& g = rig.g();
    open_board(g, Screen::Title);
    EXPECT_TRUE(g.online.lb_status.empty()) << "an off board fetches nothing";
    activate(g, Action::LbOn);
    // Turning the board on makes the 16-character player id at once, whether or not the service
    // can be reached.
    EXPECT_EQ(g.online.lb_player.size(), 16u);
    EXPECT_EQ(g.online.lb_status, UNREACHABLE);
    activate(g, Action::LbDelete);
    // The first activation only arms the delete; this one tries it.
    activate(g, Action::LbDelete);
    EXPECT_EQ(g.online.lb_status, "Couldn't delete right now. Try again with internet.");
    // A delete that failed leaves the board on, so the player can try again.
    EXPECT_TRUE(g.settings.online_on);
}

// Starts a real service for each test with a database of its own, since gtest builds a new fixture
// every time. The service's files and the game's save are in separate directories.
class LeaderboardService : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // its service.
        ASSERT_FALSE(dir_.path.empty());
        ASSERT_TRUE(service_.start({"--db", dir_.file("board.db"), "--version-file", dir_.file("notice.json")}));
    }
    // Asks the service directly, past the game, so a test can tell what is stored from what the
    // game merely shows.
    json board_json() {
        HttpAnswer a = http_get(service_.port(), "/api/scores?game=aisle-zindle-skrumble&board=daily:" +
                                                     local_date_text() + "&limit=10");
        return a.json();
    }
    ScratchDir dir_;
    ScratchDir save_;
    // Declared after the directories, so it is destroyed before the one that holds its database.
    BoardService service_;
};

TEST_F(LeaderboardService, TurningOnPostsTodaysGoThenRerollAndDeletion) {
    OnlineRig rig(save_.path, api_of(service_));
    Game& g = rig.g();
    const std::string today = local_date_text();
    // Someone else is on the board already.
    ASSERT_EQ(http_post(service_.port(), "/api/scores",
                        json{{"game", "aisle-zindle-skrumble"}, {"board", "daily:" + today},
                             {"player", "00000000000000aa"}, {"name_code", "0-0-1"}, {"score", 9000},
                             {"version", "0.1.0"}, {"meta", "Fresh Produce"}}
                            .dump())
                  .status,
              200);
    // A daily score already made today, before the board was on. Turning it on has to post this
    // without another round.
    g.progress.daily_date = today;
    g.progress.daily_score = 4321;
    open_board(g, Screen::Title);
    activate(g, Action::LbOn);
    settle(rig.net);
    ASSERT_EQ(g.online.lb_player.size(), 16u);
    // Both rows are here only if the post went through before the fetch was answered; settle()
    // waits for the two of them.
    ASSERT_EQ(g.online.lb_rows.size(), 2u) << g.online.lb_status;
    EXPECT_EQ(g.online.lb_status, "2 players today");
    EXPECT_EQ(g.online.lb_rows[0].name, "Sticky Toddler 1");
    EXPECT_EQ(g.online.lb_rows[1].score, 4321);
    // 4321 is below the other player's 9000, hence second.
    EXPECT_EQ(g.online.lb_rows[1].rank, 2);
    EXPECT_EQ(g.online.lb_rows[1].name, lb_name(g.online.lb_code));
    EXPECT_TRUE(g.online.lb_rows[1].you);

    // A zero total is never posted.
    lb_post_daily(g, 0, today);
    // Read without settling first, as a request that had been sent would still be counted here.
    EXPECT_EQ(rig.net.in_flight(), 0);

    // A new name moves the day's score over to it.
    std::string old_code = g.online.lb_code;
    while (g.online.lb_code == old_code) activate(g, Action::Reroll);
    settle(rig.net);
    json b = board_json();
    // Still two rows: the new name replaced the old one and wasn't added as a third player.
    ASSERT_EQ(b["top"].size(), 2u);
    EXPECT_EQ(b["top"][1]["name"], lb_name(g.online.lb_code));
    EXPECT_EQ(g.online.lb_rows.at(1).name, lb_name(g.online.lb_code));

    // Two taps delete: the service forgets the player, the phone forgets its id.
    activate(g, Action::LbDelete);
    EXPECT_EQ(rig.net.in_flight(), 0) << "the first tap only arms";
    activate(g, Action::LbDelete);
    // Read before settle(), while the answer is still to come; the text changes only when a reply
    // is pumped.
    EXPECT_EQ(g.online.lb_status, "Deleting...");
    settle(rig.net);
    EXPECT_EQ(g.online.lb_status, "Deleted. The leaderboard is off, and this phone has forgotten its old ID.");
    EXPECT_FALSE(g.settings.online_on);
    EXPECT_TRUE(g.online.lb_player.empty());
    EXPECT_TRUE(g.online.lb_rows.empty());
    // Only this player's row is gone; the other player's remains.
    EXPECT_EQ(board_json()["total"], 1);
    // Reads the save from disk, because an id cleared only in memory would be back at the next
    // start.
    std::ifstream saved(save_.file("save.cfg"));
    std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("player = \"\""), std::string::npos) << text;
}

TEST_F(LeaderboardService, AStoppedServiceShowsTheFailureTextsWithoutHanging) {
    OnlineRig rig(save_.path, api_of(service_));
    Game& g = rig.g();
    open_board(g, Screen::Settings);
    activate(g, Action::LbOn);
    settle(rig.net);
    // This player has no score today, and a zero is never posted, so the board is reached but
    // empty.
    EXPECT_EQ(g.online.lb_status, "Nobody yet today. Be the first!");
    service_.stop();
    // Started after the stop, so it times the failed fetch and the failed delete together.
    auto t0 = std::chrono::steady_clock::now();
    lb_fetch(g);
    settle(rig.net);
    EXPECT_EQ(g.online.lb_status, UNREACHABLE);
    EXPECT_TRUE(g.online.lb_rows.empty());
    activate(g, Action::LbDelete);
    activate(g, Action::LbDelete);
    settle(rig.net);
    EXPECT_EQ(g.online.lb_status, "Couldn't delete right now. Try again with internet.");
    EXPECT_TRUE(g.settings.online_on);
    // The id must outlive a failed delete: without it a later try couldn't name the player to
    // remove.
    EXPECT_FALSE(g.online.lb_player.empty());
    // Five seconds is under the 10 s time-out of one request, so waiting out even one would fail
    // this.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5)) << "a refused connection fails at once";
}

// A notice shows only if its version is newer and its URL is under the service's own address. In
// the prefix case an address ending in port 8080 becomes 80800: the text still starts with ours,
// but it is another place, so comparing beginnings isn't enough.
TEST_F(LeaderboardService, TheUpdateNoticeComesOnlyForANewerVersionUnderOurAddress) {
    const std::string api = api_of(service_);
    struct Case {
        const char* what;
        json notice;
        bool shown;
    };
    const Case cases[] = {
        {"newer", {{"version", "99.0"}, {"title", "Melons!"}, {"url", api + "/get"}}, true},
        {"older", {{"version", "0.0.1"}, {"url", api + "/get"}}, false},
        {"same", {{"version", SKRUMBLE_VERSION}, {"url", api + "/get"}}, false},
        {"elsewhere", {{"version", "99.0"}, {"url", "https://elsewhere.example/get"}}, false},
        {"prefix only", {{"version", "99.0"}, {"url", api + "0/get"}}, false},
    };
    for (const Case& c : cases) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the wait starts. The wait sleeps for at most 3000 times 20 ms, a minute,
        // and then lets the checks below fail.
        std::ofstream(dir_.file("notice.json")) << c.notice.dump();
        // The service reads the file again when it changes; wait until it answers with it.
        for (int i = 0; i < 3000 && http_get(service_.port(), "/api/version?game=aisle-zindle-skrumble").json() != c.notice; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // A new save for each case, so nothing from the last notice carries over.
        ScratchDir save;
        OnlineRig rig(save.path, api);
        EXPECT_EQ(!rig.g().online.upd.empty(), c.shown) << c.what;
        if (c.shown) {
            // The caption's wording follows the hands in use, so they are fixed before it is
            // compared.
            rig.g().input.hands = Hands::Touch;
            EXPECT_EQ(update_caption(rig.g()), "NEW v99.0: Melons!  \u00b7  TAP TO UPDATE");
            activate(rig.g(), Action::Update);
            EXPECT_EQ(rig.device.opened_url, api + "/get");
        }
    }
    // An app-store build never asks, even with a newer version waiting.
    std::ofstream(dir_.file("notice.json")) << cases[0].notice.dump();
    for (int i = 0; i < 3000 && http_get(service_.port(), "/api/version?game=aisle-zindle-skrumble").status != 200; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ScratchDir save;
    // The feature name is what makes this a store build; it is on the device before the game
    // starts.
    OnlineRig store_build(save.path, api, "play");
    EXPECT_TRUE(store_build.g().online.upd.empty());
}

// A fetched run that can't be shown says "another version" only when its rules are another's.
TEST(LeaderboardGhost, AnUnplayableRunSaysWhyInTheRightWords) {
    // Encodes an otherwise default replay, so the cases differ only in rules, version and damage.
    auto file = [](int rules, const std::string& version) {
        Replay r;
        r.rules = rules;
        r.version = version;
        return encode_replay(r);
    };
    // An intact file of this build, which the damaged cases shorten by its last two bytes.
    const std::string ours = file(RULES_VERSION, SKRUMBLE_VERSION);
    // Only the rules number may put the blame on another version. The damaged file marked 9.9.9
    // has our rules, so it gets the same words as a damaged file of our own build.
    struct Case {
        const char* what;
        std::string bytes;
        std::string status;
    } cases[] = {
        {"other rules", file(RULES_VERSION + 1, SKRUMBLE_VERSION),
         "Sticky Toddler 1's run was played on another version of the game, so it can't be shown here."},
        {"another build of these rules, damaged", file(RULES_VERSION, "9.9.9").substr(0, ours.size() - 2),
         "Sticky Toddler 1's run couldn't be read here, so it can't be shown."},
        {"these rules, damaged", ours.substr(0, ours.size() - 2),
         "Sticky Toddler 1's run couldn't be read here, so it can't be shown."},
        {"not a replay at all", "hello", "Sticky Toddler 1's run couldn't be read here, so it can't be shown."},
    };
    for (const Case& c : cases) {
        TestRig rig;
        Game& g = rig.g();
        g.shell.screen = Screen::Board;
        // Set by hand, as no fetch was made; the failure texts name the run's owner from it.
        g.online.ghost_name = "Sticky Toddler 1";
        // The reply itself is good, with status 200 and valid base64, so what fails is the replay
        // inside.
        on_lb_ghost(g, HttpReply{200, json{{"replay", base64_encode(c.bytes)}}.dump(), ""});
        EXPECT_EQ(g.shell.screen, Screen::Board) << c.what;
        EXPECT_EQ(g.online.lb_status, c.status) << c.what;
    }
}
