/*
 * Sets up a fresh round and the shop it is played in. start_round settles the aisle, seed and
 * twist first, clears lists left from the last round, and then calls build_store, which reads
 * those choices through shelf_kind and new_item. One fixed table of shelf faces is walked by
 * for_each_slot, so the shelved items and the answer of stocked_kinds follow the same rule.
 * build_store also writes the sections plan that refill later copies back. The draws share one
 * rng, so in a seeded round the order of the steps is part of the result.
 */
#include <algorithm>

#include "content/mum_lines.h"
#include "main/game.h"
#include "replay/replay_recorder.h"

namespace {
// One side of a shelf: slots run along x from y0 to y1, both ends included, and stock picks the
// list in AI->stock.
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

// Unit vector from c towards p; display items use it to face outwards from the middle of their
// pile.
Vec2 away_from(Vec2 c, Vec2 p) { return (p - c).unit(); }

// Every shelf slot of the aisle in store order: the face, its number among the aisle's faces,
// the slot's height and its section on the face.
template <class Visit>
void for_each_slot(bool checkout, Visit visit) {
    // Counts only the faces visited, so the numbers have no gap: at the checkout, table rows 4 and
    // 5 are skipped and row 6 becomes face 4.
    int fi = 0;
    for (int f = 0; f < 8; ++f) {
        if (checkout && (f == 4 || f == 5)) continue;
        const Face& face = FACES[f];
        // Slots stand 30 apart and a section spans 240, so eight slots share one. A wall face has
        // 60 slots in sections 0 to 7, the last with only 4; an island side has 16 slots in two
        // sections.
        for (float y = face.y0; y <= face.y1; y += 30.0f) visit(face, fi, y, static_cast<int>((y - face.y0) / 240.0f));
        ++fi;
    }
}
}  // namespace

const AisleDef& Game::aisle_def(const std::string& id) const { return aisle_row(id); }
const AisleDef& Game::aisle_def(Aisle a) const { return aisle_row(a); }

bool Game::aisle_open(const AisleDef& a) const { return stars_ever >= a.stars; }

// Daily and party rounds are played on a given seed and twist, so perk_in_play and assist_in_play
// switch the player's own advantages off there.
bool Game::fair() const { return daily || !party.empty(); }

ItemKind Game::shelf_kind(int stock, int fi, int si) const {
    const auto& list = AI->stock[static_cast<std::size_t>(stock)];
    // Swaps sections in a checkerboard: on face 1, sections 1, 3, 5 and 7 become bananas, while 0,
    // 2, 4 and 6 keep their usual stock.
    if (twist == Twist::Bananas && (si + fi) % 2 == 0) return ItemKind::Banana;
    // The list starts over when a face has more sections than kinds: with 3 kinds, section 7 gets
    // entry 1. The list must not be empty.
    return list[static_cast<std::size_t>(si) % list.size()];
}

std::set<ItemKind, ItemKindByName> Game::stocked_kinds() const {
    std::set<ItemKind, ItemKindByName> kinds;
    for_each_slot(aisle == Aisle::Checkout,
                  [&](const Face& face, int fi, float, int si) { kinds.insert(shelf_kind(face.stock, fi, si)); });
    // The end displays: the aisle's top display and the melon bin.
    kinds.insert(AI->top);
    kinds.insert(ItemKind::Melon);
    return kinds;
}

std::optional<Perk> Game::perk_in_play() const { return fair() ? std::nullopt : perk_named(perk); }

bool Game::assist_in_play() const { return assist_on && !fair(); }

Item Game::new_item(Vec2 p, ItemKind kind, Vec2 face) {
    Item it;
    it.p = p;
    it.kind = kind;
    it.face = face;
    // Each item takes one draw, so making one more or one fewer shifts the later draws of a seeded
    // round.
    it.salt = rng.integer() % 997;
    return it;
}

void Game::build_store() {
    const bool checkout = aisle == Aisle::Checkout;
    shelves = {LEFT_WALL, RIGHT_WALL, TOP_GONDOLA, BOTTOM_GONDOLA};
    if (!checkout) shelves.push_back(MIDDLE_GONDOLA);
    items.clear();
    sections.clear();

    for_each_slot(checkout, [this](const Face& face, int fi, float y, int si) {
        Item it = new_item({face.x, y}, shelf_kind(face.stock, fi, si), face.facing);
        // A face has at most eight sections, so ten ids per face keep them apart: face 2, section
        // 1 is 21.
        it.sec = fi * 10 + si;
        // Copied out before the item is moved away below; refill rebuilds the section from this
        // plan.
        sections[it.sec].push_back({it.p, it.kind, it.face});
        items.push_back(std::move(it));
    });

    displays.clear();
    const bool produce = aisle == Aisle::Produce;
    // An item's disp is an index into displays, so this one has to stay first and the melon bin
    // second.
    displays.push_back({produce ? Rect{290, 26, 140, 116} : Rect{318, 40, 84, 84}, false});
    if (produce) {
        // A pile of 10 melons in rows of 4, 3, 2 and 1, each row half a step to the right and 26
        // higher.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4 - row; ++col) {
                Vec2 p{315.0f + 30.0f * col + 15.0f * row, 120.0f - 26.0f * row};
                Item it = new_item(p, ItemKind::Melon, away_from({360, 90}, p));
                it.disp = 0;
                items.push_back(std::move(it));
            }
    } else {
        const ItemKind top = AI->top;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                Vec2 p{330.0f + 20.0f * col + 6.0f * (row % 2), 56.0f + 26.0f * row};
                Item it = new_item(p, top, away_from({360, 82}, p));
                it.disp = 0;
                items.push_back(std::move(it));
            }
    }
    // Display items go into no section plan, so the restock crew, which works from sections, does
    // not refill them.
    displays.push_back({Rect{318, 2110, 84, 70}, false});
    for (int k = 0; k < 6; ++k) {
        // Two rows of three: k = 4 is the second column of the second row, at 360, 2156.
        Vec2 p{338.0f + 22.0f * (k % 3), 2130.0f + 26.0f * (k / 3)};
        Item it = new_item(p, ItemKind::Melon, away_from({360, 2145}, p));
        it.disp = 1;
        items.push_back(std::move(it));
    }

    solids = shelves;
    for (const Display& d : displays) solids.push_back(d.r);
}

void Game::start_round() {
    // Comes before anything is changed, so the recorder is handed the state the round starts from.
    if (recorder) recorder->begin(*this);
    // 1. Mode and seeding.
    new_badges.clear();
    twist.reset();
    daily_run_date.clear();
    daily_scored = false;
    if (daily) {
        const std::string d = today();
        daily_run_date = d;
        // True only if daily_date sorts before today's date; with today's already stored it stays
        // false.
        daily_scored = daily_date < d;
        aisle = daily_aisle(d);
        // The seed has to be set before the draws below, or two runs of the same day would differ.
        rng.reseed(daily_seed(d));
        twist = daily_twist(d);
    } else if (!party.empty()) {
        aisle = party.aisle;
        rng.reseed(party.seed);
        twist = party.twist;
    }
    // 2. Trip leg.
    if (!run.empty()) {
        // On a trip the leg decides the aisle, whatever was set above. The clamp keeps a leg past
        // the end inside the list, and leg 2, the third, is the finale.
        aisle = run.legs[static_cast<std::size_t>(std::clamp(run.leg, 0, static_cast<int>(run.legs.size()) - 1))];
        finale = run.leg == 2;
    } else {
        finale = false;
    }
    // shelf_kind, stocked_kinds and build_store read the stock through this pointer, so it must
    // follow the last change of aisle.
    AI = &aisle_def(aisle);
    // 3.
    screen = Screen::Intro;
    // 4.
    elapsed = chaos = combo_t = end_t = 0.0f;
    combo = 0;
    outcome = Outcome::None;
    stats.clear();
    // Entered by name at zero, so these counters are in the table even if nothing in the round
    // raises them.
    for (const char* name : {"knocked", "eaten", "slips", "frozen", "browns", "screams", "tattles", "splats",
                             "spotted", "topples", "deniable", "close", "restocks", "cleaned", "goals", "bowls",
                             "viral"})
        stats[name] = 0;
    // 5.
    stars = 0;
    list_i = 0;
    recent.clear();
    pa = PaLine{};
    pa_high = hints_low = how_to_high = false;
    pa_idle = static_cast<float>(rng.range(22.0, 30.0));
    stamps.clear();
    slowmo = 0.0f;
    // 6.
    sweep_cd = 0.0f;
    charge = 0.0f;
    charge_sec = -1;
    pushing = false;
    chew_t = 0.0f;
    brown_hold = -1.0f;
    brown_idx = -1;
    restock_q.clear();
    empty_t.clear();
    restock_scan = 0.0f;
    // 7.
    pick_goals();
    // 8.
    hitstop = 0.0f;
    stomp_t = 0.0f;
    chat_arc = GROUP_CHAT[rng.pick_index(GROUP_CHAT.size())];
    chat_i = 0;
    // 9.
    tut = rounds_played == 0;
    tut_looks = 0;
    tut_warned = false;
    noodle_used = false;
    bust_reason = BustReason::None;
    alarm_by_tattle = false;
    // 10.
    if (run.empty()) strikes = 0;
    timeout_t = 0.0f;
    gag_self = 0.0f;
    // 11.
    if (fair()) tut = false;
    // 12.
    prizes.clear();
    dominoes.clear();
    // check_section_clear drops nothing while this is above zero, so bare sections give no prize
    // until 6 seconds have been counted off.
    prize_cd = 6.0f;
    power.reset();
    power_t = 0.0f;
    powers_taken.clear();
    // 13.
    if (run.empty() || run.leg == 0) boosts.clear();
    // 14.
    picking.clear();
    tiers_hit.clear();
    crimes.clear();
    last_crime = "existing";
    damages = 0.0f;
    wrecked.clear();
    // 15.
    spin_run = spin_t = spin_cd = 0.0f;
    stats["powers"] = 0;
    stats["boosts"] = 0;
    // 16.
    skate_acc = belt_acc = mist_acc = scan_cd = brainfreeze_t = 0.0f;
    hid_this_hunt = false;
    // 17.
    mist = Mist{};
    cashier = Cashier{};
    // 18.
    fog.clear();
    if (aisle == Aisle::Frozen) {
        // Five draws per blob, made in this aisle only; their order matters for a seeded round.
        for (int i = 0; i < 14; ++i) {
            FogBlob b;
            b.p.x = static_cast<float>(rng.range(0.0, 720.0));
            b.p.y = static_cast<float>(rng.range(0.0, 2200.0));
            b.r = static_cast<float>(rng.range(90.0, 170.0));
            b.v.x = static_cast<float>(rng.range(-14.0, 14.0));
            b.v.y = static_cast<float>(rng.range(-6.0, 6.0));
            fog.push_back(b);
        }
    }
    // 19.
    pp = {185, 1900};
    pv = {0, 0};
    belly = scream_cd = scream_t = guilty_t = sugar_t = suspicion = 0.0f;
    // 20.
    slicks.clear();
    clouds.clear();
    flours.clear();
    rings.clear();
    pops.clear();
    captions.clear();
    parts.clear();
    shoppers.clear();
    // 21.
    build_store();
    // 22.
    mum = Mum{};
    // 23.
    if (tut) {
        mum.timer = 15.0f;
        float best = 1e30f;
        tut_sec = -1;
        // Finds the section whose restock spot is nearest the start point. It needs pp and the
        // sections from build_store; on a tie the first one met wins.
        for (const auto& [id, slots] : sections) {
            float d = dist(restock_spot(id), pp);
            if (d < best) {
                best = d;
                tut_sec = id;
            }
        }
    }
    // 24, 25.
    mop = Mop{};
    dad = Dad{};
    // 26.
    bool dad_comes = false;
    if (!run.empty()) {
        dad_comes = run.leg == 1;
    } else if (!fair() && rounds_played >= 3 && !tut) {
        // The draw is made only once the tests above have passed, so daily and party rounds never
        // spend it.
        dad_comes = rng.real() < 0.35;
    }
    if (dad_comes && aisle != Aisle::Checkout) {
        dad.present = true;
        dad.p = {598, 1100};
        dad.dir = {-1, 0};
        dad.state = DadState::Sports;
        dad.timer = static_cast<float>(rng.range(6.0, 10.0));
    }
    // 27.
    if (!run.empty()) list_i = 3 * run.leg;
    // Must follow the reset of mum, which would wipe it out: the last leg opens with Mum already
    // hunting at full suspicion.
    if (finale) {
        mum.p = {535, 300};
        suspicion = 100.0f;
        mum.state = MumState::Hunt;
        mum.timer = 7.0f;
        mum_say(FINALE_MUM[rng.pick_index(FINALE_MUM.size())]);
    }
    // 28.
    make_round_room();
    // The first shoppers come after make_round_room, which fills the pool of walker records and
    // gives the lists their capacity.
    spawn_t = 2.0f;
    spawn_shopper();
    spawn_shopper();
    // Taken once the store, the goals and the first two shoppers are in place.
    setup_hash = setup_digest();
    // 29.
    cam_y = std::clamp(pp.y - vh * 0.5f, 0.0f, std::max(0.0f, 2200.0f - vh));
    // 30.
    joy_idx = -1;
    reset_armed = false;
    // 31.
    if (tut) activate("go");
}

// The order decides: a finale is also a trip, so it is asked first, and a player's first round
// counts as a trip, not a tutorial, when it is part of one.
std::string Game::round_mode() const {
    if (daily) return "daily";
    if (!party.empty()) return "party";
    if (finale) return "finale";
    if (!run.empty()) return "trip";
    if (tut) return "tutorial";
    return "free";
}
