// Each of the round's areas as a round starts. Those that draw from the shared generator say so
// in their header: start_round calls them in the order the set-up draws.
#include "base/rng.h"
#include "content/mum_lines.h"
#include "sim/round/crowd.h"
#include "sim/round/crowd_state.h"
#include "sim/round/hazard_state.h"
#include "sim/round/hazards.h"
#include "sim/round/mess.h"
#include "sim/round/mess_state.h"
#include "sim/round/mum.h"
#include "sim/round/mum_watch.h"
#include "sim/round/power_state.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/round_state.h"
#include "sim/round/score_state.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/round/toddler_state.h"

// r.aisle must be chosen beforehand, since AI is looked up from it and build_store stocks the
// shelves through AI. The items, sections, displays and cam_y keep their old values here; later
// steps of start_round replace them.
void reset_round(RoundState& r, float speed, bool tut) {
    r.AI = &aisle_row(r.aisle);
    r.elapsed = r.end_t = 0.0f;
    r.speed = speed;
    r.outcome = Outcome::None;
    r.tut = tut;
    r.tut_looks = 0;
    r.tut_warned = false;
    r.spawn_t = 2.0f;
}

// The spent_pops and spent_stamps pools are left alone; make_round_room tops them up, which makes
// good the records dropped by the clears below.
void reset_score(ScoreState& s, Rng& rng) {
    s.chaos = s.combo_t = 0.0f;
    s.combo = 0;
    s.stats.reset();
    s.stars = 0;
    s.list_i = 0;
    s.recent.clear();
    s.pa = PaLine{};
    s.pa_high = s.hints_low = s.how_to_high = false;
    s.pa_idle = static_cast<float>(rng.range(22.0, 30.0));
    s.stamps.clear();
    s.slowmo = 0.0f;
    s.hitstop = 0.0f;
    s.tiers_hit.clear();
    s.pops.clear();
    s.badge_pops.clear();
    s.captions.clear();
    s.parts.clear();
}

void reset_toddler(ToddlerState& t) {
    t.sweep_cd = 0.0f;
    t.charge = 0.0f;
    t.charge_sec = -1;
    t.pushing = false;
    t.chew_t = 0.0f;
    t.brown_hold = -1.0f;
    t.brown_idx = -1;
    t.stomp_t = 0.0f;
    t.gag_self = 0.0f;
    t.skate_acc = t.belt_acc = t.scan_cd = t.brainfreeze_t = 0.0f;
    // Has to be set before aim_tutorial, which measures the nearest section from this point, and
    // before start_round places the camera around it.
    t.pp = {185, 1900};
    t.pv = {0, 0};
    t.belly = t.scream_cd = t.scream_t = t.guilty_t = t.sugar_t = 0.0f;
}

void reset_crowd(CrowdState& c) {
    c.restock_q.clear();
    c.empty_t.clear();
    c.restock_scan = 0.0f;
    c.shoppers.clear();
    c.mop = Mop{};
    c.dad = Dad{};
}

void reset_watch(MumWatch& w, Rng& rng, bool keep_strikes) {
    // The draw is made whether or not strikes are kept, so a trip leg and a free round use the
    // generator alike here.
    w.chat_arc = GROUP_CHAT[rng.pick_index(GROUP_CHAT.size())];
    w.chat_i = 0;
    w.noodle_used = false;
    w.bust_reason = BustReason::None;
    w.alarm_by_tattle = false;
    if (!keep_strikes) w.strikes = 0;
    w.timeout_t = 0.0f;
    w.crimes.clear();
    w.last_crime = "existing";
    w.suspicion = 0.0f;
}

// start_round keeps the boosts only after a trip's first leg, while it keeps strikes on every leg.
void reset_powers(PowerState& p, bool keep_boosts) {
    p.prizes.clear();
    p.dominoes.clear();
    p.prize_cd = 6.0f;
    p.power.reset();
    p.power_t = 0.0f;
    p.powers_taken.clear();
    if (!keep_boosts) p.boosts.clear();
    p.picking.clear();
    p.spin_run = p.spin_t = p.spin_cd = 0.0f;
}

void reset_mess(MessState& m) {
    m.damages = 0.0f;
    m.wrecked.clear();
    m.slicks.clear();
    m.clouds.clear();
    m.flours.clear();
    m.rings.clear();
}

void reset_hazards(HazardState& h, Rng& rng, bool fog) {
    h.mist_acc = 0.0f;
    h.hid_this_hunt = false;
    h.mist = Mist{};
    h.cashier = Cashier{};
    h.fog.clear();
    // Without fog the generator is left untouched. With it, 14 blobs take five range draws each,
    // 70 in all, ahead of the store's draws, so changing their count or order changes what a
    // seeded round gets afterwards.
    if (!fog) return;
    for (int i = 0; i < 14; ++i) {
        FogBlob b;
        b.p.x = static_cast<float>(rng.range(0.0, 720.0));
        b.p.y = static_cast<float>(rng.range(0.0, 2200.0));
        b.r = static_cast<float>(rng.range(90.0, 170.0));
        b.v.x = static_cast<float>(rng.range(-14.0, 14.0));
        b.v.y = static_cast<float>(rng.range(-6.0, 6.0));
        h.fog.push_back(b);
    }
}

// Runs before aim_tutorial and set_up_trip_leg, whose changes to her timer, place and state would
// be lost if this came after them.
void reset_mum(Mum& m) { m = Mum{}; }
