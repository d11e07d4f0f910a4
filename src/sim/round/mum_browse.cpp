// Mum's step, her browsing and the moment she looks up.
#include <algorithm>
#include <cmath>

#include "content/assist_rules.h"
#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/pa_lines.h"
#include "sim/game.h"
#include "sim/progress/settings.h"
#include "sim/round/geometry.h"
#include "sim/round/mess.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/sound.h"

// Runs one step of Mum: it lets her suspicion fade, hands the step to the state she is in, then
// checks whether a slick underfoot trips her. Browsing walks her between stops until her timer
// runs out and mum_looks_up starts the warning, after which mum_warn opens the look; full
// suspicion turns browsing into a hunt instead. The states share one timer, so each change of
// state must set it for the state that follows.
void update_mum(Game& g, float dt) {
    g.mum.line_t -= dt;
    g.mum.whip = std::max(0.0f, g.mum.whip - 1.5f * dt);

    // Taken before the fade, because the hunt test in mum_browse needs a full 100: after one step
    // of 0.02 s a suspicion of 100 already reads 99.96.
    const float s0 = g.mum_watch.suspicion;
    g.mum_watch.suspicion = g.modes.finale ? 100.0f : std::clamp(g.mum_watch.suspicion - 2.0f * dt, 0.0f, 100.0f);

    const Vec2 mp = g.mum.p;
    const MumState state = g.mum.state;
    if (state == MumState::Browse) {
        mum_browse(g, dt, mp, s0);
    } else if (state == MumState::Warn) {
        mum_warn(g, dt);
    } else if (state == MumState::Look) {
        mum_look(g, dt);
    } else if (state == MumState::Hunt) {
        mum_hunt(g, dt, mp);
    } else {
        mum_rest(g, dt);
    }

    // A bust stops the round; she stays as she is.
    if (g.round.end_t > 0.0f) return;
    // Reads the state afresh, since the step above may have changed it. Only the two states that
    // walk her can trip.
    if (g.mum.state == MumState::Browse || g.mum.state == MumState::Hunt) {
        if (Slick* sl = slick_at(g, g.mum.p)) {
            mum_trip(g);
            use_slick(g, *sl);
        }
    }
}

void mum_browse(Game& g, float dt, Vec2 mp, float s0) {
    g.mum.timer -= dt;
    walk_route(g, g.mum, MUM_WALK, dt);
    if (g.mum.route.empty()) {
        g.mum.pause -= dt;
        // The pause runs only while she has no route. The next pause is drawn as she sets off and
        // spent on arrival.
        if (g.mum.pause <= 0.0f) {
            route_into(g.round, mp, mum_point(g), g.mum.route);
            g.mum.pause = static_cast<float>(g.rng.range(1.0, 3.0));
        }
    }

    // line_t keeps falling below zero, so this asks for six seconds of quiet after a line runs
    // out. Scaling the chance by dt keeps it near 0.3 a second at any frame rate.
    if (g.mum.line_t < -6.0f && g.rng.real() < dt * 0.3) {
        if (g.mum_watch.chat_i < static_cast<int>(g.mum_watch.chat_arc.size()) && g.rng.real() < 0.5) {
            mum_say(g, g.mum_watch.chat_arc[static_cast<std::size_t>(g.mum_watch.chat_i)]);
            ++g.mum_watch.chat_i;
        } else {
            mum_say(g, g.rng.pick(MUM_BROWSE));
        }
    }

    // Full suspicion sends her hunting, but not in the first moments of a round.
    if (s0 >= 100.0f && (g.round.elapsed > 25.0f || g.modes.finale)) {
        g.mum.state = MumState::Hunt;
        g.mum.timer = HUNT_LEN;
        g.mum.route.clear();
        mum_say(g, g.rng.pick(MUM_HUNT));
        pa_say(g, g.rng.pick(PA_HUNT), true);
        play(g, Sound::Warn, 0.8f);
        caption_sound(g, CaptionId::MumHunt, g.mum.p);
        return;
    }
    if (g.mum.timer <= 0.0f) mum_looks_up(g, mp);
}

void mum_looks_up(Game& g, Vec2 mp) {
    g.mum.state = MumState::Warn;
    // Less warning the more suspicious she is: 0.9 s at 0, 0.7 s at 50, 0.5 s at 100. The first
    // tutorial look replaces this with 1.6 s, and the assist factor then scales whichever was set.
    g.mum.timer = std::lerp(0.9f, 0.5f, g.mum_watch.suspicion / 100.0f);
    g.mum.whip = 1.0f;
    if (g.round.tut) {
        ++g.round.tut_looks;
        if (g.round.tut_looks == 1) g.mum.timer = 1.6f;
    }
    if (assist_in_play(g)) g.mum.timer *= ASSIST_WARN;
    Vec2 to = g.toddler.pp - mp;
    // Almost on top of the toddler there is no useful direction, so she faces up the screen
    // instead.
    Vec2 aim = to.length() > 1.0f ? to.unit() : Vec2{0, -1};
    g.mum.base = rotated(aim, static_cast<float>(g.rng.range(-0.35, 0.35)));
    g.mum.dir = g.mum.base;
    // With the hiccups her look-up comes out as a hiccup half the time.
    bool hic = g.modes.twist == Twist::Hiccups && g.rng.real() < 0.5;
    mum_say(g, hic ? g.rng.pick(HIC) : g.rng.pick(MUM_LOOK));
    play(g, Sound::Warn, 1.0f);
    // The word stays up until she is looking: without sound, the warning is the word.
    caption_sound(g, CaptionId::MumLook, g.mum.p, g.mum.timer + 0.3f);
}

void mum_warn(Game& g, float dt) {
    g.mum.timer -= dt;
    if (g.mum.timer > 0.0f) return;
    g.mum.state = MumState::Look;
    g.mum.timer = LOOK_LEN;
    // The sweep restarts from its centre, and clearing both flags lets each look pay one Deniable!
    // and one close call.
    g.mum.lt = 0.0f;
    g.mum.denied = false;
    g.mum.close = false;
}

void mum_say(Game& g, std::string_view line) {
    g.mum.line.assign(line);
    g.mum.line_t = SPEECH_LEN;
}

// The factors multiply: a draw of 6 s, halfway through the round (0.775) and at suspicion 50
// (0.8), gives 3.72 s.
float next_look(Game& g) {
    float k = static_cast<float>(g.rng.range(5.0, 8.0));
    k *= std::lerp(1.0f, 0.55f, std::clamp(g.round.elapsed / round_len(g.modes), 0.0f, 1.0f));
    k *= std::lerp(1.0f, 0.6f, g.mum_watch.suspicion / 100.0f);
    if (std::find(g.mum_watch.mum_ups.begin(), g.mum_watch.mum_ups.end(), "phone") != g.mum_watch.mum_ups.end()) k *= 0.7f;
    if (g.modes.twist == Twist::Hiccups) k *= 0.65f;
    return k;
}

Vec2 mum_point(Game& g) {
    if (g.round.aisle == Aisle::Checkout) {
        float x = 535.0f + static_cast<float>(g.rng.range(-60.0, 60.0));
        float y = static_cast<float>(g.rng.range(1520.0, 1960.0));
        return {x, y};
    }
    return lane_point(g);
}
