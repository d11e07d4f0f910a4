#include <algorithm>

#include "content/mum_lines.h"
#include "content/setting_levels.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/progress/settings.h"
#include "sim/round/crowd.h"
#include "sim/round/mum.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/shell/actions.h"
#include "sim/record/replay_recorder.h"

namespace {
struct Face {
    float x;
    Vec2 facing;
    float y0;
    float y1;
    int stock;
};

// Indices follow the order faces are numbered in; the middle island's pair is dropped in the checkout aisle.
constexpr Face FACES[] = {
    {56, {1, 0}, 215, 1985, 0},  {664, {-1, 0}, 215, 1985, 1}, {312, {-1, 0}, 275, 725, 2},
    {408, {1, 0}, 275, 725, 2},  {312, {-1, 0}, 875, 1325, 3}, {408, {1, 0}, 875, 1325, 3},
    {312, {-1, 0}, 1475, 1925, 2}, {408, {1, 0}, 1475, 1925, 2},
};

constexpr Rect LEFT_WALL{0, 200, 70, 1800};
constexpr Rect RIGHT_WALL{650, 200, 70, 1800};
constexpr Rect TOP_GONDOLA{300, 260, 120, 480};
constexpr Rect BOTTOM_GONDOLA{300, 1460, 120, 480};
constexpr Rect MIDDLE_GONDOLA{300, 860, 120, 480};

Vec2 away_from(Vec2 c, Vec2 p) { return (p - c).unit(); }

// Every shelf slot of the aisle in store order: the face, its number among the aisle's faces,
// the slot's height and its section on the face.
template <class Visit>
void for_each_slot(bool checkout, Visit visit) {
    int fi = 0;
    for (int f = 0; f < 8; ++f) {
        if (checkout && (f == 4 || f == 5)) continue;
        const Face& face = FACES[f];
        for (float y = face.y0; y <= face.y1; y += 30.0f) visit(face, fi, y, static_cast<int>((y - face.y0) / 240.0f));
        ++fi;
    }
}
}  // namespace

bool aisle_open(const Game& g, const AisleDef& a) { return g.progress.stars_ever >= a.stars; }

bool fair(const Game& g) { return g.modes.daily || !g.modes.party.empty(); }

ItemKind shelf_kind(const Game& g, int stock, int fi, int si) {
    const auto& list = g.round.AI->stock[static_cast<std::size_t>(stock)];
    if (g.modes.twist == Twist::Bananas && (si + fi) % 2 == 0) return ItemKind::Banana;
    return list[static_cast<std::size_t>(si) % list.size()];
}

std::set<ItemKind, ItemKindByName> stocked_kinds(const Game& g) {
    std::set<ItemKind, ItemKindByName> kinds;
    for_each_slot(g.round.aisle == Aisle::Checkout,
                  [&](const Face& face, int fi, float, int si) { kinds.insert(shelf_kind(g, face.stock, fi, si)); });
    // The end displays: the aisle's top display and the melon bin.
    kinds.insert(g.round.AI->top);
    kinds.insert(ItemKind::Melon);
    return kinds;
}

std::optional<Perk> perk_in_play(const Game& g) { return fair(g) ? std::nullopt : perk_named(g.shop.perk); }

bool assist_in_play(const Game& g) { return g.settings.assist_on && !fair(g); }

float speed_in_play(const Game& g) {
    return fair(g) ? GAME_SPEEDS.back() : GAME_SPEEDS[static_cast<std::size_t>(g.settings.speed)];
}

Item new_item(Game& g, Vec2 p, ItemKind kind, Vec2 face) {
    Item it;
    it.p = p;
    it.kind = kind;
    it.face = face;
    it.salt = g.rng.integer() % 997;
    return it;
}

void build_store(Game& g) {
    const bool checkout = g.round.aisle == Aisle::Checkout;
    g.round.shelves = {LEFT_WALL, RIGHT_WALL, TOP_GONDOLA, BOTTOM_GONDOLA};
    if (!checkout) g.round.shelves.push_back(MIDDLE_GONDOLA);
    g.round.items.clear();
    g.round.sections.clear();

    for_each_slot(checkout, [&g](const Face& face, int fi, float y, int si) {
        Item it = new_item(g, {face.x, y}, shelf_kind(g, face.stock, fi, si), face.facing);
        it.sec = fi * 10 + si;
        g.round.sections[it.sec].push_back({it.p, it.kind, it.face});
        g.round.items.push_back(std::move(it));
    });

    g.round.displays.clear();
    const bool produce = g.round.aisle == Aisle::Produce;
    g.round.displays.push_back({produce ? Rect{290, 26, 140, 116} : Rect{318, 40, 84, 84}, false});
    if (produce) {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4 - row; ++col) {
                Vec2 p{315.0f + 30.0f * col + 15.0f * row, 120.0f - 26.0f * row};
                Item it = new_item(g, p, ItemKind::Melon, away_from({360, 90}, p));
                it.disp = 0;
                g.round.items.push_back(std::move(it));
            }
    } else {
        const ItemKind top = g.round.AI->top;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                Vec2 p{330.0f + 20.0f * col + 6.0f * (row % 2), 56.0f + 26.0f * row};
                Item it = new_item(g, p, top, away_from({360, 82}, p));
                it.disp = 0;
                g.round.items.push_back(std::move(it));
            }
    }
    g.round.displays.push_back({Rect{318, 2110, 84, 70}, false});
    for (int k = 0; k < 6; ++k) {
        Vec2 p{338.0f + 22.0f * (k % 3), 2130.0f + 26.0f * (k / 3)};
        Item it = new_item(g, p, ItemKind::Melon, away_from({360, 2145}, p));
        it.disp = 1;
        g.round.items.push_back(std::move(it));
    }

    g.round.solids = g.round.shelves;
    for (const Display& d : g.round.displays) g.round.solids.push_back(d.r);
}

void start_round(Game& g) {
    // The screen the round was started from is gone: a tap before the intro card is drawn
    // finds no button of it.
    g.input.btns.clear();
    if (g.shell.recorder) g.shell.recorder->begin(g);
    // 1. Mode and seeding.
    g.progress.new_badges.clear();
    g.modes.twist.reset();
    g.modes.daily_run_date.clear();
    g.modes.daily_scored = false;
    if (g.modes.daily) {
        const std::string d = today(g);
        g.modes.daily_run_date = d;
        g.modes.daily_scored = g.progress.daily_date < d;
        g.round.aisle = daily_aisle(d);
        g.rng.reseed(daily_seed(d));
        g.modes.twist = daily_twist(d);
    } else if (!g.modes.party.empty()) {
        g.round.aisle = g.modes.party.aisle;
        g.rng.reseed(g.modes.party.seed);
        g.modes.twist = g.modes.party.twist;
    }
    // 2. Trip leg.
    if (!g.modes.run.empty()) {
        g.round.aisle = g.modes.run.legs[static_cast<std::size_t>(
            std::clamp(g.modes.run.leg, 0, static_cast<int>(g.modes.run.legs.size()) - 1))];
        g.modes.finale = g.modes.run.leg == 2;
    } else {
        g.modes.finale = false;
    }
    g.round.AI = &aisle_row(g.round.aisle);
    // 3.
    g.shell.screen = Screen::Intro;
    // 4.
    g.round.elapsed = g.score.chaos = g.score.combo_t = g.round.end_t = 0.0f;
    g.round.speed = speed_in_play(g);
    g.score.combo = 0;
    g.round.outcome = Outcome::None;
    g.score.stats.clear();
    for (const char* name : {"knocked", "eaten", "slips", "frozen", "browns", "screams", "tattles", "splats",
                             "spotted", "topples", "deniable", "close", "restocks", "cleaned", "goals", "bowls",
                             "viral"})
        g.score.stats[name] = 0;
    // 5.
    g.score.stars = 0;
    g.score.list_i = 0;
    g.score.recent.clear();
    g.score.pa = PaLine{};
    g.score.pa_high = g.score.hints_low = g.score.how_to_high = false;
    g.score.pa_idle = static_cast<float>(g.rng.range(22.0, 30.0));
    g.score.stamps.clear();
    g.score.slowmo = 0.0f;
    // 6.
    g.toddler.sweep_cd = 0.0f;
    g.toddler.charge = 0.0f;
    g.toddler.charge_sec = -1;
    g.toddler.pushing = false;
    g.toddler.chew_t = 0.0f;
    g.toddler.brown_hold = -1.0f;
    g.toddler.brown_idx = -1;
    g.crowd.restock_q.clear();
    g.crowd.empty_t.clear();
    g.crowd.restock_scan = 0.0f;
    // 7.
    pick_goals(g);
    // 8.
    g.score.hitstop = 0.0f;
    g.toddler.stomp_t = 0.0f;
    g.mum_watch.chat_arc = GROUP_CHAT[g.rng.pick_index(GROUP_CHAT.size())];
    g.mum_watch.chat_i = 0;
    // 9.
    g.round.tut = g.progress.rounds_played == 0;
    g.round.tut_looks = 0;
    g.round.tut_warned = false;
    g.mum_watch.noodle_used = false;
    g.mum_watch.bust_reason = BustReason::None;
    g.mum_watch.alarm_by_tattle = false;
    // 10.
    if (g.modes.run.empty()) g.mum_watch.strikes = 0;
    g.mum_watch.timeout_t = 0.0f;
    g.toddler.gag_self = 0.0f;
    // 11.
    if (fair(g)) g.round.tut = false;
    // 12.
    g.powers.prizes.clear();
    g.powers.dominoes.clear();
    g.powers.prize_cd = 6.0f;
    g.powers.power.reset();
    g.powers.power_t = 0.0f;
    g.powers.powers_taken.clear();
    // 13.
    if (g.modes.run.empty() || g.modes.run.leg == 0) g.powers.boosts.clear();
    // 14.
    g.powers.picking.clear();
    g.score.tiers_hit.clear();
    g.mum_watch.crimes.clear();
    g.mum_watch.last_crime = "existing";
    g.mess.damages = 0.0f;
    g.mess.wrecked.clear();
    // 15.
    g.powers.spin_run = g.powers.spin_t = g.powers.spin_cd = 0.0f;
    g.score.stats["powers"] = 0;
    g.score.stats["boosts"] = 0;
    // 16.
    g.toddler.skate_acc = g.toddler.belt_acc = g.hazards.mist_acc = g.toddler.scan_cd = g.toddler.brainfreeze_t = 0.0f;
    g.hazards.hid_this_hunt = false;
    // 17.
    g.hazards.mist = Mist{};
    g.hazards.cashier = Cashier{};
    // 18.
    g.hazards.fog.clear();
    if (g.round.aisle == Aisle::Frozen) {
        for (int i = 0; i < 14; ++i) {
            FogBlob b;
            b.p.x = static_cast<float>(g.rng.range(0.0, 720.0));
            b.p.y = static_cast<float>(g.rng.range(0.0, 2200.0));
            b.r = static_cast<float>(g.rng.range(90.0, 170.0));
            b.v.x = static_cast<float>(g.rng.range(-14.0, 14.0));
            b.v.y = static_cast<float>(g.rng.range(-6.0, 6.0));
            g.hazards.fog.push_back(b);
        }
    }
    // 19.
    g.toddler.pp = {185, 1900};
    g.toddler.pv = {0, 0};
    g.toddler.belly = g.toddler.scream_cd = g.toddler.scream_t = g.toddler.guilty_t = g.toddler.sugar_t =
        g.mum_watch.suspicion = 0.0f;
    // 20.
    g.mess.slicks.clear();
    g.mess.clouds.clear();
    g.mess.flours.clear();
    g.mess.rings.clear();
    g.score.pops.clear();
    g.score.badge_pops.clear();
    g.score.captions.clear();
    g.score.parts.clear();
    g.crowd.shoppers.clear();
    // 21.
    build_store(g);
    // 22.
    g.mum = Mum{};
    // 23.
    if (g.round.tut) {
        g.mum.timer = 15.0f;
        float best = 1e30f;
        g.round.tut_sec = -1;
        for (const auto& [id, slots] : g.round.sections) {
            float d = dist(restock_spot(g, id), g.toddler.pp);
            if (d < best) {
                best = d;
                g.round.tut_sec = id;
            }
        }
    }
    // 24, 25.
    g.crowd.mop = Mop{};
    g.crowd.dad = Dad{};
    // 26.
    bool dad_comes = false;
    if (!g.modes.run.empty()) {
        dad_comes = g.modes.run.leg == 1;
    } else if (!fair(g) && g.progress.rounds_played >= 3 && !g.round.tut) {
        dad_comes = g.rng.real() < 0.35;
    }
    if (dad_comes && g.round.aisle != Aisle::Checkout) {
        g.crowd.dad.present = true;
        g.crowd.dad.p = {598, 1100};
        g.crowd.dad.dir = {-1, 0};
        g.crowd.dad.state = DadState::Sports;
        g.crowd.dad.timer = static_cast<float>(g.rng.range(6.0, 10.0));
    }
    // 27.
    if (!g.modes.run.empty()) g.score.list_i = 3 * g.modes.run.leg;
    if (g.modes.finale) {
        g.mum.p = {535, 300};
        g.mum_watch.suspicion = 100.0f;
        g.mum.state = MumState::Hunt;
        g.mum.timer = 7.0f;
        mum_say(g, FINALE_MUM[g.rng.pick_index(FINALE_MUM.size())]);
    }
    // 28.
    make_round_room(g);
    g.round.spawn_t = 2.0f;
    spawn_shopper(g);
    spawn_shopper(g);
    g.modes.setup_hash = setup_digest(g);
    // 29.
    g.round.cam_y = std::clamp(g.toddler.pp.y - g.shell.vh * 0.5f, camera_top(g), std::max(0.0f, 2200.0f - g.shell.vh));
    // 30.
    g.input.joy_idx = -1;
    g.progress.reset_armed = false;
    // The ring starts afresh on the round's own cards, so a replay's keys find it where the round's did.
    g.input.focus.clear();
    // 31.
    if (g.round.tut) activate(g, Action::Go);
}

std::string round_mode(const Game& g) {
    if (g.modes.daily) return "daily";
    if (!g.modes.party.empty()) return "party";
    if (g.modes.finale) return "finale";
    if (!g.modes.run.empty()) return "trip";
    if (g.round.tut) return "tutorial";
    return "free";
}
