// Mum's step, her browsing and the moment she looks up.
#include <algorithm>
#include <cmath>

#include "content/assist_rules.h"
#include "content/mum_lines.h"
#include "content/mum_rules.h"
#include "content/pa_lines.h"
#include "main/game.h"

// Steps Mum through her states and holds the rules for browsing and looking up. Each update lowers
// suspicion, then runs the one handler for the state she was in. Browsing leads to a hunt at full
// suspicion, or to a warning and then a look when her timer runs out; the other states lead back
// to browsing. Slicks are checked last, and only in the two states in which she walks.
void Game::update_mum(float dt) {
    mum.line_t -= dt;
    mum.whip = std::max(0.0f, mum.whip - 1.5f * dt);

    // Kept from before the decay: suspicion tops out at 100 and loses a little each update, so a
    // test after the decay would miss the full mark outside the finale.
    const float s0 = suspicion;
    suspicion = finale ? 100.0f : std::clamp(suspicion - 2.0f * dt, 0.0f, 100.0f);

    const Vec2 mp = mum.p;
    const MumState state = mum.state;
    if (state == MumState::Browse) {
        mum_browse(dt, mp, s0);
    } else if (state == MumState::Warn) {
        mum_warn(dt);
    } else if (state == MumState::Look) {
        mum_look(dt);
    } else if (state == MumState::Hunt) {
        mum_hunt(dt, mp);
    } else {
        mum_rest(dt);
    }

    // A bust stops the round; she stays as she is.
    if (end_t > 0.0f) return;
    if (mum.state == MumState::Browse || mum.state == MumState::Hunt) {
        if (Slick* sl = slick_at(mum.p)) {
            mum_trip();
            use_slick(*sl);
        }
    }
}

void Game::mum_browse(float dt, Vec2 mp, float s0) {
    mum.timer -= dt;
    walk_route(mum, MUM_WALK, dt);
    // The pause only runs once she has arrived, so she stands a while between walks.
    if (mum.route.empty()) {
        mum.pause -= dt;
        if (mum.pause <= 0.0f) {
            route_into(mp, mum_point(), mum.route);
            mum.pause = static_cast<float>(rng.range(1.0, 3.0));
        }
    }

    // line_t goes on falling after a line ends, so this asks for more than six seconds of silence.
    if (mum.line_t < -6.0f && rng.real() < dt * 0.3) {
        // Lines of chat_arc are spoken in order, and each is passed once used. After the last,
        // only the random browsing lines remain.
        if (chat_i < static_cast<int>(chat_arc.size()) && rng.real() < 0.5) {
            mum_say(chat_arc[static_cast<std::size_t>(chat_i)]);
            ++chat_i;
        } else {
            mum_say(rng.pick(MUM_BROWSE));
        }
    }

    // Full suspicion sends her hunting, but not in the first moments of a round.
    if (s0 >= 100.0f && (elapsed > 25.0f || finale)) {
        mum.state = MumState::Hunt;
        mum.timer = HUNT_LEN;
        // An empty route makes mum_hunt plan a path to the toddler on its first step.
        mum.route.clear();
        mum_say(rng.pick(MUM_HUNT));
        pa_say(rng.pick(PA_HUNT), true);
        play("warn", 0.8f);
        caption_sound("mum_hunt", mum.p);
        return;
    }
    if (mum.timer <= 0.0f) mum_looks_up(mp);
}

void Game::mum_looks_up(Vec2 mp) {
    mum.state = MumState::Warn;
    // More suspicion means less warning: 0.9 seconds at 0, 0.7 at 50 and 0.5 at 100.
    mum.timer = std::lerp(0.9f, 0.5f, suspicion / 100.0f);
    mum.whip = 1.0f;
    if (tut) {
        ++tut_looks;
        if (tut_looks == 1) mum.timer = 1.6f;
    }
    if (assist_in_play()) mum.timer *= ASSIST_WARN;
    Vec2 to = pp - mp;
    // If she is practically on top of the toddler, a fixed direction stands in for the missing
    // one.
    Vec2 aim = to.length() > 1.0f ? to.unit() : Vec2{0, -1};
    // The aim is off by up to 0.35 either way. mum_look sweeps around this base, so it must stay
    // put for the whole look.
    mum.base = rotated(aim, static_cast<float>(rng.range(-0.35, 0.35)));
    mum.dir = mum.base;
    // With the hiccups her look-up comes out as a hiccup half the time.
    bool hic = twist == Twist::Hiccups && rng.real() < 0.5;
    mum_say(hic ? rng.pick(HIC) : rng.pick(MUM_LOOK));
    play("warn", 1.0f);
    // The word stays up until she is looking: without sound, the warning is the word.
    caption_sound("mum_look", mum.p, mum.timer + 0.3f);
}

void Game::mum_warn(float dt) {
    mum.timer -= dt;
    if (mum.timer > 0.0f) return;
    mum.state = MumState::Look;
    mum.timer = LOOK_LEN;
    // Starting the sweep clock at zero makes the look begin exactly along the base direction.
    // Clearing the two flags allows each look its own bonuses.
    mum.lt = 0.0f;
    mum.denied = false;
    mum.close = false;
}

void Game::mum_say(std::string_view line) {
    mum.line.assign(line);
    mum.line_t = SPEECH_LEN;
}

// Seconds until the next look, shortened by each factor in turn. A draw of 6 at half time is
// multiplied by 0.775 to give 4.65, and suspicion of 50 takes that by 0.8 to 3.72, before any
// upgrade or twist.
float Game::next_look() {
    float k = static_cast<float>(rng.range(5.0, 8.0));
    k *= std::lerp(1.0f, 0.55f, std::clamp(elapsed / round_len(), 0.0f, 1.0f));
    k *= std::lerp(1.0f, 0.6f, suspicion / 100.0f);
    if (std::find(mum_ups.begin(), mum_ups.end(), "phone") != mum_ups.end()) k *= 0.7f;
    if (twist == Twist::Hiccups) k *= 0.65f;
    return k;
}

Vec2 Game::mum_point() {
    if (aisle == Aisle::Checkout) {
        float x = 535.0f + static_cast<float>(rng.range(-60.0, 60.0));
        float y = static_cast<float>(rng.range(1520.0, 1960.0));
        return {x, y};
    }
    return lane_point();
}
