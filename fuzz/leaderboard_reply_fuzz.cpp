// Any reply from the leaderboard service, to a board fetch, a post, a delete or the update check: the game
// settles it with a status text, keeps only rows the reply really holds, never offers an update from
// elsewhere, and draws the screen that shows it.
//
// Input: the first byte picks the request ('b' board, 'p' post, 'd' delete, 'u' update; any other byte by
// its value modulo 4), then an optional status of up to four digits and a newline (200 without one), then
// the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "sim/game.h"
#include "sim/online/online.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/soft_screen.h"
#include "ports/net.h"
#include "platform/sdl/sdl_canvas.h"

namespace {
constexpr const char* PLAYER = "0123456789abcdef";
constexpr const char* TODAY = "2026-12-30";

// Holds each request until the input's reply is handed to it.
class HeldNet : public Net {
public:
    struct Held {
        std::string method, url, body;
        Done done;
    };
    int request(const std::string& method, const std::string& url, const std::string& body, int,
                Done done) override {
        held_[next_] = {method, url, body, std::move(done)};
        return next_++;
    }
    void cancel(int id) override { held_.erase(id); }
    // Answers the latest request to url's path, as the network would between frames.
    bool answer(const std::string& path, const HttpReply& reply) {
        for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
            if (it->second.url.find(path + "?") == std::string::npos && !ends_with(it->second.url, path)) continue;
            Done done = std::move(it->second.done);
            held_.erase(std::next(it).base());
            done(reply);
            return true;
        }
        return false;
    }
    void clear() { held_.clear(); }

private:
    static bool ends_with(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    std::map<int, Held> held_;
    int next_ = 1;
};

struct Rig {
    HeadlessDevice device;
    RecordingAudio audio;
    SoftScreen screen{720, 1280};
    HeldNet net;
    std::unique_ptr<Game> game;

    Rig() {
        // Text is laid out and tessellated as in the game; nothing is rasterised.
        screen.set_raster(false);
        screen.canvas().set_tessellate(true);
        device.date_override = TODAY;
        Platform pf;
        pf.canvas = &screen.canvas();
        pf.audio = &audio;
        pf.device = &device;
        pf.net = &net;
        game = std::make_unique<Game>(pf);
        game->shell.seeded = true;
        game->shell.seed = 1;
        game->shell.font_path = SKRUMBLE_FONT_PATH;
        game->startup();
    }
    void draw() {
        screen.begin_frame();
        game->draw();
        screen.end_frame();
    }
};

HttpReply reply_of(const std::string& rest) {
    HttpReply r{200, rest, ""};
    const std::size_t nl = rest.find('\n');
    if (nl == std::string::npos || nl == 0 || nl > 4) return r;
    for (std::size_t i = 0; i < nl; ++i)
        if (rest[i] < '0' || rest[i] > '9') return r;
    r.status = std::stoi(rest.substr(0, nl));
    r.body = rest.substr(nl + 1);
    return r;
}

void fail_unless(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    if (size == 0) return 0;
    Game& g = *rig.game;
    rig.net.clear();
    static const std::string kinds = "bpdu";
    const std::size_t at = kinds.find(static_cast<char>(data[0]));
    const int kind = at != std::string::npos ? static_cast<int>(at) : data[0] % 4;
    const HttpReply reply = reply_of(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    // Every input starts from the same player, turned on, looking at today's board.
    g.settings.online_on = true;
    g.online.lb_player = PLAYER;
    g.online.lb_code = "1-2-3";
    g.online.lb_rows.clear();
    g.online.lb_total = 0;
    g.online.lb_pending = PostRequest::None;
    g.online.lb_del_armed = false;
    g.online.lb_view_date = TODAY;
    g.progress.daily_date = TODAY;
    g.online.upd = {};
    g.shell.screen = Screen::Board;

    if (kind == 0) {
        lb_fetch(g);
        fail_unless(rig.net.answer("/api/scores", reply));
        fail_unless(!g.online.lb_status.empty() && g.online.lb_status != "Loading...");
        if (reply.status != 200) fail_unless(g.online.lb_rows.empty());
        rig.draw();
    } else if (kind == 1) {
        lb_post_daily(g, 1234, TODAY);
        fail_unless(rig.net.answer("/api/scores", reply));
        // Whatever came back, the board asks for its rows again.
        fail_unless(g.online.lb_pending == PostRequest::None && g.online.lb_status == "Loading...");
    } else if (kind == 2) {
        lb_delete(g);
        fail_unless(rig.net.answer("/api/scores/delete", reply));
        fail_unless(g.online.lb_pending == PostRequest::None);
        // Only a plain yes forgets the player.
        fail_unless(g.online.lb_player.empty() == (reply.status == 200) &&
                    g.settings.online_on == (reply.status != 200));
        rig.draw();
    } else {
        g.shell.screen = Screen::Title;
        open_channels(g);
        fail_unless(rig.net.answer("/api/version", reply));
        if (!g.online.upd.empty())
            fail_unless(g.online.upd.url.rfind(g.online.api_base + "/", 0) == 0 && reply.status == 200);
        rig.draw();
    }
    return 0;
}
