// Random input on every device the game takes, fed through the game's own entry points while a
// round is recorded: encoded, decoded and played back, the round goes the same way frame by frame
// and ends on the same round line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/reports.h"
#include "base/rng.h"
#include "main/progress/daily.h"
#include "main/progress/progress.h"
#include "main/shell/input.h"
#include "replay/replay_codec.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"
#include "test_game.h"

namespace {
enum class Hand { Keys, Remapped, Mouse, Touch, Pad, Mixed };

struct Stream {
    const char* name;
    Hand hand;
    bool daily;
    uint64_t seed;
};
void PrintTo(const Stream& s, std::ostream* os) { *os << s.name; }

// What one frame came to, as the live game and the replay both see it.
struct Mark {
    uint64_t rng = 0;
    float x = 0, y = 0, chaos = 0, elapsed = 0;
    Screen screen = Screen::Title;
    bool operator==(const Mark&) const = default;
};
Mark mark_of(const Game& g) {
    return {g.rng.state(), g.toddler.pp.x, g.toddler.pp.y, g.score.chaos, g.round.elapsed, g.shell.screen};
}

InputEvent event(InputEvent::Kind k) {
    InputEvent ev;
    ev.kind = k;
    return ev;
}

// A player's hands: random, but like a person's (the round is left only by finishing it).
class Player {
public:
    Player(TestRig& rig, Hand hand, uint64_t seed) : rig_(rig), g_(rig.g()), hand_(hand) { rng_.reseed(seed); }

    void act() {
        const Hand h = hand_ == Hand::Mixed ? static_cast<Hand>(rng_.below(5)) : hand_;
        if (g_.shell.screen == Screen::Intro) {
            if (rng_.real() < 0.1) go(h);
            return;
        }
        if (g_.shell.screen == Screen::Paused) {
            if (rng_.real() < 0.15) resume(h);
            return;
        }
        if (g_.shell.screen != Screen::Play) return;
        if (!g_.powers.picking.empty()) {
            if (rng_.real() < 0.2) pick(h);
            return;
        }
        switch (h) {
            case Hand::Keys:
            case Hand::Remapped: keys(); break;
            case Hand::Mouse: touch(0); break;
            case Hand::Touch: touch(1 + static_cast<int>(rng_.below(3))); break;
            case Hand::Pad: pad(); break;
            case Hand::Mixed: break;
        }
        if (rng_.real() < 0.002) g_.on_lifecycle(rng_.real() < 0.5 ? Lifecycle::FocusLost : Lifecycle::Back);
    }

    // Elapsed times as the window (whole 1/1024 s), the browser (any float) and a hitch give them.
    float elapsed() {
        const double r = rng_.real();
        if (r < 0.5) return static_cast<float>((rng_.below(24) + 17)) / 1024.0f;
        if (r < 0.97) return static_cast<float>(rng_.range(0.016, 0.05));
        return 0.2f;
    }

private:
    void key(Key k, bool down) {
        InputEvent ev = event(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp);
        ev.key = k;
        if (down) rig_.keys.down.insert(k);
        else rig_.keys.down.erase(k);
        g_.on_input(ev);
    }
    void press(Key k) {
        key(k, true);
        key(k, false);
    }
    void tap(const std::string& id, int index) {
        for (auto it = g_.input.btns.rbegin(); it != g_.input.btns.rend(); ++it) {
            if (it->id != id) continue;
            InputEvent ev = event(InputEvent::Kind::TouchDown);
            ev.index = index;
            ev.pos = it->r.centre();
            g_.on_input(ev);
            ev.kind = InputEvent::Kind::TouchUp;
            g_.on_input(ev);
            return;
        }
    }
    void pad_press(PadButton b) {
        InputEvent ev = event(InputEvent::Kind::PadDown);
        ev.pad = b;
        g_.on_input(ev);
        ev.kind = InputEvent::Kind::PadUp;
        g_.on_input(ev);
    }
    void go(Hand h) {
        if (h == Hand::Pad) pad_press(PadButton::South);
        else if (h == Hand::Mouse || h == Hand::Touch) tap("go", h == Hand::Mouse ? 0 : 1);
        else press(rng_.real() < 0.5 ? bound(g_, "scream") : Key::Enter);
    }
    void resume(Hand h) {
        if (h == Hand::Pad) pad_press(PadButton::Start);
        else if (h == Hand::Mouse || h == Hand::Touch) tap("resume", h == Hand::Mouse ? 0 : 1);
        else press(rng_.real() < 0.5 ? bound(g_, "pause") : Key::Enter);
    }
    void pick(Hand h) {
        const auto n = static_cast<int>(g_.powers.picking.size());
        if (h == Hand::Pad) {
            pad_press(rng_.real() < 0.5 ? PadButton::Right : PadButton::South);
        } else if (h == Hand::Mouse || h == Hand::Touch) {
            tap("boost:" + std::string(name_of(g_.powers.picking[static_cast<std::size_t>(rng_.below(n))])),
                h == Hand::Mouse ? 0 : 2);
        } else {
            // The digits, and now and then a key the offer does not hear.
            const Key keys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Tab, bound(g_, "scream"), Key::Down};
            press(keys[rng_.below(6)]);
        }
    }
    void keys() {
        const Key moves[] = {bound(g_, "left"), bound(g_, "right"), bound(g_, "up"), bound(g_, "down"),
                             Key::Left,         Key::Up};
        if (rng_.real() < 0.08) {
            const Key k = moves[rng_.below(6)];
            key(k, !rig_.keys.down.count(k));
        }
        const double r = rng_.real();
        if (r < 0.02) press(bound(g_, "scream"));
        else if (r < 0.025) key(bound(g_, "brown"), !rig_.keys.down.count(bound(g_, "brown")));
        else if (r < 0.028) press(bound(g_, "pause"));
        else if (r < 0.04) {
            // Keys that do nothing in play, or something only elsewhere.
            const Key idle[] = {Key::Tab, Key::Shift, Key::Ctrl, Key::Q, Key::Z, Key::Num7, Key::Num1, Key::W, Key::P};
            press(idle[rng_.below(9)]);
        }
    }
    void touch(int index) {
        const double r = rng_.real();
        if (!down_ && r < 0.05) {
            down_ = true;
            at_ = {static_cast<float>(rng_.range(0.0, 720.0)), static_cast<float>(rng_.range(200.0, 1280.0))};
            InputEvent ev = event(InputEvent::Kind::TouchDown);
            ev.index = finger_ = index;
            ev.pos = at_;
            g_.on_input(ev);
        } else if (down_ && r < 0.03) {
            down_ = false;
            InputEvent ev = event(InputEvent::Kind::TouchUp);
            ev.index = finger_;
            ev.pos = at_;
            g_.on_input(ev);
        } else if (down_) {
            at_ = at_ + Vec2{static_cast<float>(rng_.range(-30.0, 30.0)), static_cast<float>(rng_.range(-30.0, 30.0))};
            InputEvent ev = event(InputEvent::Kind::TouchMove);
            ev.index = finger_;
            ev.pos = at_;
            g_.on_input(ev);
        }
        if (rng_.real() < 0.01) tap(rng_.real() < 0.5 ? "scream" : "pause", finger_ == 0 ? 0 : 4);
    }
    void pad() {
        const double r = rng_.real();
        if (r < 0.05) {
            InputEvent ev = event(InputEvent::Kind::PadStick);
            ev.pos = {static_cast<float>(rng_.range(-1.0, 1.0)), static_cast<float>(rng_.range(-1.0, 1.0))};
            if (rng_.real() < 0.2) ev.pos = {};
            g_.on_input(ev);
        } else if (r < 0.08) {
            const PadButton dpad[] = {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};
            const PadButton b = dpad[rng_.below(4)];
            const bool down = !(g_.input.pad_dpad & (1u << static_cast<unsigned>(b)));
            InputEvent ev = event(down ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp);
            ev.pad = b;
            g_.on_input(ev);
        } else if (r < 0.1) {
            pad_press(PadButton::South);
        } else if (r < 0.103) {
            pad_press(PadButton::Start);
        } else if (r < 0.11) {
            InputEvent ev = event(east_ ? InputEvent::Kind::PadUp : InputEvent::Kind::PadDown);
            ev.pad = PadButton::East;
            east_ = !east_;
            g_.on_input(ev);
        }
    }

    TestRig& rig_;
    Game& g_;
    Hand hand_;
    Rng rng_;
    bool down_ = false, east_ = false;
    int finger_ = 0;
    Vec2 at_;
};

// The round line without what is the player's rather than the round's (the outfit worn, the
// lifetime totals), which a daily's replay does not hold.
nlohmann::json round_of(const Game& g) {
    nlohmann::json j = nlohmann::json::parse(round_report(g));
    for (const char* k : {"badges", "outfit", "total_chaos", "stickers", "best", "stars_ever", "rounds_played"}) j.erase(k);
    return j;
}

class ReplayStreams : public ::testing::TestWithParam<Stream> {};
}  // namespace

TEST_P(ReplayStreams, PlayBackFrameByFrameToTheSameRoundLine) {
    const Stream& s = GetParam();
    TestRig rig(s.seed);
    Game& g = rig.g();
    // A player with a past: rounds, badges, an outfit, a perk, Assist, and settings of all kinds.
    g.progress.rounds_played = 12;
    g.progress.total_chaos = 987654;
    g.progress.badges["daily"] = "2026-12-01";
    g.shop.owned.insert("dino");
    g.shop.outfit = "dino";
    g.shop.perk = "sticky";
    g.settings.assist_on = s.seed % 2 == 0;
    g.settings.thumb_on = s.seed % 3 == 0;
    g.settings.lefty = s.seed % 5 == 0;
    if (s.hand == Hand::Remapped || s.hand == Hand::Mixed) {
        // Movement on IJKL, the scream on 1 (which the boost offer also takes), pause on O.
        const std::pair<const char*, Key> binds[] = {{"left", Key::J},    {"right", Key::L}, {"up", Key::I},
                                                     {"down", Key::K},    {"scream", Key::Num1},
                                                     {"brown", Key::N},   {"pause", Key::O}};
        for (const auto& [control, k] : binds) ASSERT_TRUE(rebind(g, control, k)) << control;
    }
    ReplayRecorder rec;
    std::string kept;
    rec.on_done = [&](const Replay&, const std::string& bytes, bool) { kept = bytes; };
    g.shell.recorder = &rec;
    g.modes.daily = s.daily;
    g.draw();
    start_round(g);
    Player player(rig, s.hand, s.seed * 7919);
    std::vector<Mark> live;
    const int before = g.progress.rounds_played;
    for (int i = 0; i < 40000 && g.progress.rounds_played == before; ++i) {
        player.act();
        g.frame(player.elapsed());
        g.draw();
        live.push_back(mark_of(g));
    }
    ASSERT_EQ(g.progress.rounds_played, before + 1) << "the round did not finish";
    ASSERT_FALSE(kept.empty()) << "the round was not recorded";

    Replay r;
    std::string error;
    ASSERT_TRUE(decode_replay(kept, r, error)) << error;
    ASSERT_EQ(r.frames.size(), live.size());
    ReplayPlayer p(r);
    for (std::size_t i = 0; i < live.size(); ++i) {
        ASSERT_TRUE(p.step());
        ASSERT_EQ(mark_of(p.game()), live[i]) << "frame " << i << " of " << live.size();
    }
    ASSERT_TRUE(p.finished());
    EXPECT_TRUE(p.matches());
    EXPECT_EQ(round_of(p.game()), round_of(g));
}

INSTANTIATE_TEST_SUITE_P(Hands, ReplayStreams,
                         ::testing::Values(Stream{"keys", Hand::Keys, true, 11}, Stream{"remapped", Hand::Remapped, true, 12},
                                           Stream{"mouse", Hand::Mouse, false, 13}, Stream{"touch", Hand::Touch, true, 14},
                                           Stream{"pad", Hand::Pad, true, 15}, Stream{"mixed", Hand::Mixed, true, 16},
                                           Stream{"mixed_free", Hand::Mixed, false, 17}),
                         [](const auto& info) { return std::string(info.param.name); });
