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
#include "sim/progress/modes.h"
#include "sim/progress/progress.h"
#include "sim/round/hazards.h"
#include "sim/round/mess.h"
#include "sim/round/powerups.h"
#include "sim/round/toddler.h"
#include "sim/shell/shell.h"
#include "sim/shell/input.h"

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

void choose_aisle(RoundState& r, Aisle a) { r.aisle = a; }

bool aisle_open(const ProgressState& progress, const AisleDef& a) { return progress.stars_ever >= a.stars; }

bool fair(const ModeState& modes) { return modes.daily || !modes.party.empty(); }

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

std::optional<Perk> perk_in_play(const Game& g) { return fair(g.modes) ? std::nullopt : g.shop.perk; }

bool assist_in_play(const Game& g) { return g.settings.assist_on && !fair(g.modes); }

float speed_in_play(const Game& g) {
    return fair(g.modes) ? GAME_SPEEDS.back() : GAME_SPEEDS[static_cast<std::size_t>(g.settings.speed)];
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

namespace {
// The tutorial's first lesson: Mum looks up soon, and the shelf nearest the toddler is the one taught.
void aim_tutorial(Game& g) {
    g.mum.timer = 15.0f;
    float best = 1e30f;
    g.round.tut_sec = -1;
    for (const auto& [id, slots] : g.round.sections) {
        float d = dist(restock_spot(g.round, id), g.toddler.pp);
        if (d < best) {
            best = d;
            g.round.tut_sec = id;
        }
    }
}

// Dad comes on a trip's second leg, and now and then to a free round once a few are played.
void send_dad_maybe(Game& g) {
    bool dad_comes = false;
    if (!g.modes.run.empty()) {
        dad_comes = g.modes.run.leg == 1;
    } else if (!fair(g.modes) && g.progress.rounds_played >= 3 && !g.round.tut) {
        dad_comes = g.rng.real() < 0.35;
    }
    if (dad_comes && g.round.aisle != Aisle::Checkout) {
        g.crowd.dad.present = true;
        g.crowd.dad.p = {598, 1100};
        g.crowd.dad.dir = {-1, 0};
        g.crowd.dad.state = DadState::Sports;
        g.crowd.dad.timer = static_cast<float>(g.rng.range(6.0, 10.0));
    }
}

// A trip's leg takes its own goal lists; the finale starts with Mum already hunting.
void set_up_trip_leg(Game& g) {
    if (!g.modes.run.empty()) g.score.list_i = 3 * g.modes.run.leg;
    if (g.modes.finale) {
        g.mum.p = {535, 300};
        g.mum_watch.suspicion = 100.0f;
        g.mum.state = MumState::Hunt;
        g.mum.timer = 7.0f;
        mum_say(g, FINALE_MUM[g.rng.pick_index(FINALE_MUM.size())]);
    }
}

}  // namespace

// The steps of a round's set-up. The daily and the party reseed the shared generator; after that
// the draws come in this order: the PA's first wait, the goals, Mum's chat, the fog, the store,
// Dad, the finale's line and the first two shoppers. Seeded rounds depend on that order.
void start_round(Game& g) {
    // The screen the round was started from is gone: a tap before the intro card is drawn
    // finds no button of it.
    forget_buttons(g.input);
    if (ReplayRecorder* recorder = round_recorder(g.shell)) recorder->begin(g);
    reset_progress_for_round(g.progress);
    set_up_round_mode(g);
    show_screen(g.shell, Screen::Intro);
    reset_round(g.round, speed_in_play(g), g.progress.rounds_played == 0 && !fair(g.modes));
    reset_score(g.score, g.rng);
    reset_toddler(g.toddler);
    reset_crowd(g.crowd);
    pick_goals(g);
    reset_watch(g.mum_watch, g.rng, !g.modes.run.empty());
    reset_powers(g.powers, !g.modes.run.empty() && g.modes.run.leg != 0);
    reset_mess(g.mess);
    reset_hazards(g.hazards, g.rng, g.round.aisle == Aisle::Frozen);
    build_store(g);
    reset_mum(g.mum);
    if (g.round.tut) aim_tutorial(g);
    send_dad_maybe(g);
    set_up_trip_leg(g);
    make_round_room(g);
    spawn_shopper(g);
    spawn_shopper(g);
    keep_setup_hash(g.modes, setup_digest(g));
    g.round.cam_y = std::clamp(g.toddler.pp.y - g.shell.vh * 0.5f, camera_top(g), std::max(0.0f, 2200.0f - g.shell.vh));
    let_go_of_stick(g.input);
    // The ring starts afresh on the round's own cards, so a replay's keys find it where the round's did.
    restart_focus(g.input);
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
