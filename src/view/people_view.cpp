// Everyone on the floor, back to front: loose groceries, shoppers, Mum and her
// cart, the toddler, the mop-bot, the cashier and Dad.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "view/atlas/atlas_cells.h"
#include "content/assist_rules.h"
#include "content/overlay_layout.h"
#include "content/palette.h"
#include "content/store_layout.h"
#include "content/toddler_rules.h"
#include "view/crude/art.h"
#include "view/crude/kit.h"
#include "view/crude/outfit_art.h"
#include "sim/game.h"
#include "sim/progress/settings.h"
#include "sim/round/hazards.h"
#include "view/draw.h"
#include "ports/canvas.h"

using namespace crude;

namespace {
// Compared with an item's age in draw_loose_item: full size up to age 22.5, half size at 23.25,
// then held at a twentieth of its size from about 23.9 on.
constexpr float DEBRIS_LIFE = 24.0f;
// The "!" over Mum as she looks up.
constexpr float MUM_MARK_SIZE = 72.0f;
constexpr float PI = 3.14159265f;
// How far past the drawn band a shopper's feet may stand with some of them still in view: the
// band's own margin already covers a figure's height, these are to spare.
constexpr float SHOPPER_SHOWS_ABOVE_BAND = 40.0f, SHOPPER_SHOWS_BELOW_BAND = 80.0f;

// Picks the drawing function in the switch of draw_actors; the order of the names plays no part in
// who stands in front.
enum class Actor { Item, Shopper, Mum, Toddler, Mop, Cashier, Dad };

// One figure to draw. y is the feet's height in world units and the sort key; i indexes
// g.round.items or g.crowd.shoppers, depending on kind, and is a plain 0 for the rest. The indices
// hold only for the call that filled the list.
struct Entry {
    float y;
    Actor kind;
    int i;
};

// Sign for a frame's x scale. Straight up, straight down and leans as small as -0.1 count as
// facing right, so a figure moving vertically doesn't flicker between sides.
float facing(Vec2 dir) { return dir.x < -0.1f ? -1.0f : 1.0f; }
}  // namespace

// Painter's order: everyone is listed by the height of their feet, sorted, and drawn from the top
// of the screen down, so whoever stands lower covers those behind. y0 and y1 bound the visible
// band in world units, before off is added.
void draw_actors(Game& g, Vec2 off, float y0, float y1) {
    // Reused between frames, so a steady frame does not allocate.
    static thread_local std::vector<Entry> order;
    order.clear();
    // Room for everyone who could be listed, made once the round's lists have theirs.
    order.reserve(g.round.items.capacity() + g.crowd.shoppers.capacity() + 5);
    for (int i = 0; i < static_cast<int>(g.round.items.size()); ++i) {
        const Item& it = g.round.items[static_cast<std::size_t>(i)];
        // Items still on a shelf are left out here. Skipping loose ones outside the band has no
        // side effect, since drawing them takes nothing from g.rng.
        if (!it.shelf && it.alive && it.p.y > y0 && it.p.y < y1) order.push_back({it.p.y, Actor::Item, i});
    }
    // Shoppers outside the band are listed too, because draw_shopper may have to draw a random
    // number for them even when nothing is painted.
    for (int i = 0; i < static_cast<int>(g.crowd.shoppers.size()); ++i)
        if (g.crowd.shoppers[static_cast<std::size_t>(i)].state != ShopperState::Gone)
            order.push_back({g.crowd.shoppers[static_cast<std::size_t>(i)].p.y, Actor::Shopper, i});
    order.push_back({g.mum.p.y, Actor::Mum, 0});
    order.push_back({g.toddler.pp.y, Actor::Toddler, 0});
    order.push_back({g.crowd.mop.p.y, Actor::Mop, 0});
    if (g.round.aisle == Aisle::Checkout) order.push_back({CASHIER_P.y, Actor::Cashier, 0});
    if (g.crowd.dad.present) order.push_back({DAD_P.y, Actor::Dad, 0});
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.y < b.y; });

    for (const Entry& e : order) {
        switch (e.kind) {
            case Actor::Item: draw_loose_item(g, g.round.items[static_cast<std::size_t>(e.i)], off); break;
            case Actor::Shopper: {
                const Shopper& s = g.crowd.shoppers[static_cast<std::size_t>(e.i)];
                // The margin is wider below because a figure rises from its feet: with a band of
                // 1000 to 2000, feet between 960 and 2080 count as in sight.
                draw_shopper(g, s, off, s.p.y > y0 - SHOPPER_SHOWS_ABOVE_BAND && s.p.y < y1 + SHOPPER_SHOWS_BELOW_BAND);
                break;
            }
            case Actor::Mum: draw_mum(g, off); break;
            case Actor::Toddler: draw_toddler(g, off); break;
            case Actor::Mop: draw_mop(g, off); break;
            case Actor::Cashier: draw_cashier(g, off); break;
            case Actor::Dad: draw_dad(g, off); break;
        }
    }
}

void draw_loose_item(Game& g, const Item& it, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    // Old debris shrinks away through its last second and a half.
    float f = std::clamp((DEBRIS_LIFE - it.age) / 1.5f, 0.05f, 1.0f);
    {
        // The shadow gets neither the item's height z nor its turn, so it stays flat on the floor
        // while the body lifts off it. It shrinks by the same f.
        CanvasFrame ground(cv, off + it.p, 0.0f, f, f);
        shadow(cv, 11.0f);
    }
    // Squash widens as it flattens: sq 0.2 gives 1.3 across and 0.7 up, both times f.
    CanvasFrame body(cv, off + it.p - Vec2{0, it.z}, it.rot, f * (1.0f + 1.5f * it.sq), f * (1.0f - 1.5f * it.sq));
    // From the atlas, as on the shelves: a late round has dozens lying about.
    auto row = g.shell.atlas_tex ? g.shell.atlas_row.find(it.kind) : g.shell.atlas_row.end();
    // Without a texture the row was set to end() above, so this one test covers both a missing
    // atlas and a kind the atlas lacks; either way the item is drawn by hand instead.
    if (row != g.shell.atlas_row.end())
        draw_atlas_item(cv, g.shell.atlas_tex, row->second, it.salt, {}, 1.0f);
    else item(cv, it.kind, it.salt);
}

void draw_mop(Game& g, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    CanvasFrame f(cv, off + g.crowd.mop.p);
    shadow(cv, 22.0f);
    mopbot(cv, g.crowd.mop.spin, g.crowd.mop.busy > 0.0f);
}

void draw_dad(Game& g, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    {
        // The seat has its own frame, so it misses the 1.15 scale of the figure, and it comes
        // first so that Dad covers it.
        CanvasFrame seat(cv, off + DAD_P + Vec2{0, 10});
        box(cv, {-34, -16, 68, 18}, hex(0x8a5a2b), 3.0f, 1020);
    }
    CanvasFrame f(cv, off + DAD_P, 0.0f, 1.15f, 1.15f);
    shadow(cv, 22.0f);
    // The gaze for any state not named below, sleep among them. Dad's frame is not mirrored, so
    // his direction goes in with its sign, unlike the shoppers'.
    Vec2 look{0.2f, -0.2f};
    if (g.crowd.dad.state == DadState::Sports)
        look = {0, 1};
    else if (g.crowd.dad.state == DadState::Warn || g.crowd.dad.state == DadState::Look)
        look = g.crowd.dad.dir;
    shopper(cv, Look{hex(0x4a6fa5), Hat::Cap}, 0.0f, ShopperState::Browse, look, 1021);
    // The "z" climbs 30 units from -110 to -140, then jumps back, once every 1.5 units of the
    // shell clock.
    if (g.crowd.dad.state == DadState::Sleep)
        text(cv, {14, -110 - std::fmod(20.0f * g.shell.t, 30.0f)}, "z", 26, WHITE);
}

void draw_cashier(Game& g, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    {
        CanvasFrame till(cv, off + CASHIER_P + Vec2{-70, 0});
        box(cv, {-30, -40, 60, 40}, GREY, 3.5f, 920);
        box(cv, {-20, -58, 40, 20}, DARK, 3.0f, 921);
        text(cv, {-20, -42}, "$$$", 18, GREEN, 40);
    }
    CanvasFrame f(cv, off + CASHIER_P);
    shadow(cv, 20.0f);
    // The gaze swings between -0.4 and 0.4 sideways with the cashier hazard's phase while it keeps
    // pointing down the screen.
    shopper(cv, Look{hex(0xc0392b), Hat::Apron}, 0.0f, ShopperState::Browse,
            {0.4f * std::sin(0.7f * g.hazards.cashier.ph), 1.0f}, 930);
}

void draw_shopper(Game& g, const Shopper& s, Vec2 off, bool in_sight) {
    Vec2 shiver;
    // This must stay ahead of the in_sight return. The draw then happens for a frozen shopper
    // wherever they stand, so the numbers later users of g.rng get don't depend on how much of the
    // store is in view.
    if (s.state == ShopperState::Frozen) shiver = {static_cast<float>(g.rng.range(-2.0, 2.0)), 0.0f};
    if (!in_sight) return;
    Canvas& cv = *g.pf.canvas;
    {
        CanvasFrame f(cv, off + s.p);
        shadow(cv, 18.0f);
    }
    float fl = facing(s.dir);
    // The frame's negative x scale already turns the figure, so the gaze goes in unsigned: dir.x
    // of -0.8 becomes 0.8, and the mirror makes it point left again.
    Vec2 look{std::fabs(s.dir.x), s.dir.y};
    if (s.ty->kind == ShopperKind::Tyler) {
        // Another toddler, in a bandit's mask.
        bool walking = s.state == ShopperState::Walk || s.state == ShopperState::Flee || s.state == ShopperState::Leave;
        // Outside the walking states the phase is held at 0, so the legs stand still. The shiver
        // moves the body but not the shadow drawn above.
        CanvasFrame f(cv, off + s.p + shiver, s.rot, 0.9f * fl, 0.9f);
        toddler(cv, walking ? s.ph : 0.0f, 40.0f, s.state == ShopperState::Slip, false, look);
        // The mask goes over the finished face, inside the same frame, so it turns and flips with
        // the head. The return below keeps Tyler from also being drawn as a grown-up.
        box(cv, {-14, -66, 28, 9}, RED, 2.5f, s.salt);
        box(cv, {-22, -62, 10, 5}, RED, 2.0f, s.salt + 1);
        return;
    }
    {
        CanvasFrame f(cv, off + s.p + shiver, s.rot, fl, 1.0f);
        shopper(cv, *s.ty, s.ph, s.state, look, s.salt);
    }
    if (s.state == ShopperState::Restock) {
        // The thing in hand is the first item of the section being restocked. A job with no
        // section, or an empty one, leaves the hands bare.
        auto sec = g.round.sections.find(s.job);
        if (sec == g.round.sections.end() || sec->second.empty()) return;
        // Outside the mirrored body frame, so the signed dir.x chooses the side: up to 26 units
        // left or right, bobbing between 52 and 68 above the feet.
        CanvasFrame f(cv, off + s.p + Vec2{26 * s.dir.x, -60 + 8 * std::sin(9.0f * g.shell.t)},
                      0.4f * std::sin(7.0f * g.shell.t));
        item(cv, sec->second.front().kind, 900);
    }
}

void draw_mum(Game& g, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    // The cart sits 46 units along its direction and 8 lower: pointing straight up, (0, -1), it
    // lands 38 units above her feet.
    Vec2 cp = g.mum.p + g.mum.cart * 46.0f + Vec2{0, 8};
    // The cart ahead of her (up the screen) stands behind her.
    bool cart_behind = g.mum.cart.y < 0.0f;
    if (cart_behind) {
        CanvasFrame f(cv, off + cp);
        cart(cv);
    }
    {
        CanvasFrame f(cv, off + g.mum.p);
        shadow(cv, 24.0f);
    }
    {
        float fl = facing(g.mum.dir);
        // A slip lays her on her side with a quarter turn about her feet.
        CanvasFrame f(cv, off + g.mum.p, g.mum.state == MumState::Slip ? PI / 2 : 0.0f, 1.1f * fl, 1.1f);
        // The last value is the swing of a whip of the head or arm art: it shakes fast, up to 12
        // times whip either way, and is nothing while whip is 0.
        crude::mum(cv, g.mum.state, g.mum.ph, {std::fabs(g.mum.dir.x), g.mum.dir.y},
                   std::sin(22.0f * g.shell.t) * g.mum.whip * 12.0f);
    }
    // A cart straight to the side has y of 0 and so lands here, in front of her.
    if (!cart_behind) {
        CanvasFrame f(cv, off + cp);
        cart(cv);
    }
    // Back to plain world units: the mark is neither mirrored when she faces left nor tipped over
    // when she slips.
    CanvasFrame world(cv, off);
    Vec2 mark = g.mum.p + Vec2{-60, -200};
    if (g.mum.state == MumState::Warn)
        text(cv, mark, "!", MUM_MARK_SIZE, YELLOW, 120);
    else if ((g.mum.state == MumState::Look || g.mum.state == MumState::Hunt) && g.mum.seen > 0.0f)
        text(cv, mark, "!!", MUM_MARK_SIZE, RED, 120);
}

// Uses the size draw_mum draws with, so what is prepared is what gets shown; "!!" is made of the
// same character.
bool prepare_mum_mark_text(Game& g) { return g.pf.canvas->prepare_text("!", MUM_MARK_SIZE, TEXT_OUTLINE); }

namespace {
// How far a Code Brown building up shakes the toddler sideways: 1 to 4 units as it grows.
float brown_shake(const ToddlerState& toddler) {
    // Half way through the hold gives 2.5. Both the jitter in draw_toddler and the margin in
    // toddler_reach come from here, which keeps the drawing inside its bounds.
    return 1.0f + 3.0f * std::clamp(toddler.brown_hold / BROWN_HOLD, 0.0f, 1.0f);
}
}  // namespace

// A positive result means wider and shorter, a negative one narrower and taller. The first
// matching state wins: stomp, Code Brown, scream, then walking or standing. It takes no random
// numbers, so toddler_reach and draw_toddler get the same value within a frame.
float toddler_squash(const Game& g) {
    // One full wave over half a unit of stomp_t: 0.375 left gives 0.18, a squat, and 0.125 gives
    // -0.18, a stretch.
    if (g.toddler.stomp_t > 0.0f) return -0.18f * std::sin(g.toddler.stomp_t / 0.5f * 2.0f * PI);
    // Zero already counts as holding; only a negative value means no Code Brown is building. The
    // wobble grows from 0.04 to 0.12.
    if (g.toddler.brown_hold >= 0.0f) {
        float k = std::clamp(g.toddler.brown_hold / BROWN_HOLD, 0.0f, 1.0f);
        return (0.04f + 0.08f * k) * std::sin(50.0f * g.shell.t);
    }
    if (g.toddler.scream_t > 0.0f) return 0.08f * std::sin(40.0f * g.shell.t);
    return g.toddler.pv.length() > 30.0f ? 0.05f * std::sin(2.0f * g.toddler.walk_ph) : 0.02f * std::sin(3.0f * g.shell.t);
}

// Both outputs are set even when there is no spin. The width swings from 1 through 0 to -1, which
// narrows the figure and then mirrors it, so it seems to turn on the spot.
void toddler_spin(const Game& g, float& angle, float& width) {
    angle = 0.0f;
    width = 1.0f;
    if (g.powers.spin_t > 0.0f) {
        angle = 0.5f * std::sin(22.0f * g.shell.t);
        width = std::cos(22.0f * g.shell.t);
    }
}

// Returns a box relative to the feet, not a place in the world. It has to follow the transform in
// draw_toddler: a change to the squash, spin or shake there needs the same change here.
Rect toddler_reach(const Game& g) {
    // Its art squashed and spun about its feet as it is drawn this frame, and shaken sideways.
    const float sq = toddler_squash(g);
    float angle = 0.0f, width = 1.0f;
    toddler_spin(g, angle, width);
    // Stretch counts but shrinking doesn't: with sq at -0.18 and no spin the width stays 1 and the
    // height becomes 1.18. The absolute value is there because the spin's width can be negative.
    const float sx = std::max(1.0f, std::fabs((1.0f + sq) * width)), sy = std::max(1.0f, 1.0f - sq);
    const float cs = std::cos(angle), sn = std::sin(angle);
    const Rect& d = TODDLER_DRAWN;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    // Scaled first, then turned, about the feet. The extremes of the four corners bound the whole
    // turned box.
    for (Vec2 q : {Vec2{d.x, d.y}, Vec2{d.right(), d.y}, Vec2{d.right(), d.bottom()}, Vec2{d.x, d.bottom()}}) {
        q = {q.x * sx, q.y * sy};
        const Vec2 t{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
        x0 = std::min(x0, t.x), x1 = std::max(x1, t.x), y0 = std::min(y0, t.y), y1 = std::max(y1, t.y);
    }
    // Same precedence as the jitter in draw_toddler, at its largest: Code Brown first, then the 3
    // units of pushing. It widens only x, as the jitter is sideways.
    const float shake = g.toddler.brown_hold >= 0.0f ? brown_shake(g.toddler) : g.toddler.pushing ? 3.0f : 0.0f;
    // What is drawn round its feet unturned (its ring, a power's circle) stays inside the unturned box.
    x0 = std::min(x0, d.x) - shake, x1 = std::max(x1, d.right()) + shake;
    y0 = std::min(y0, d.y), y1 = std::max(y1, d.bottom());
    return {x0, y0, x1 - x0, y1 - y0};
}

void draw_toddler(Game& g, Vec2 off) {
    Canvas& cv = *g.pf.canvas;
    {
        // Ring and shadow use the bare position, so they hold still while the body shakes. The
        // wider dark ring goes first and shows as an edge round the coloured one.
        CanvasFrame f(cv, off + g.toddler.pp);
        float rx = 30.0f + 3.0f * std::sin(5.0f * g.shell.t);
        foot_ring(cv, rx, at(INK, 0.6f), 9.0f);
        foot_ring(cv, rx, g.mum.angel ? PINK : YELLOW, 5.0f);
        shadow(cv, 18.0f);
    }
    const float sq = toddler_squash(g);
    Vec2 jit;
    if (g.toddler.brown_hold >= 0.0f) {
        jit = {static_cast<float>(g.rng.range(-1.0, 1.0)) * brown_shake(g.toddler), 0.0f};
    } else if (g.toddler.pushing) {
        jit = {3.0f * std::sin(40.0f * g.shell.t), 0.0f};
    }
    Vec2 look = g.mum.angel ? Vec2{0, -0.8f} : Vec2{0.6f * g.toddler.pface, 0.2f};
    if (g.powers.power)
        cv.arc(off + g.toddler.pp, 34.0f + 3.0f * std::sin(10.0f * g.shell.t), 0.0f, 2.0f * PI, 5.0f,
               at(power_row(*g.powers.power).col, 0.9f), 32);
    float angle = 0.0f, factor = 1.0f;
    toddler_spin(g, angle, factor);

    // Above the head and outside the toddler's own flip and squash, so it always reads.
    if (g.toddler.chew_t > 0.0f && assist_in_play(g))
        cv.text(std::string(ASSIST_CHEWING), off + g.toddler.pp + Vec2{0, -118}, 28, YELLOW, TextAlign::Centre, 6, INK);

    // Facing, squash and spin multiply into one x scale: facing left (-1) with sq 0.05 and no spin
    // gives -1.05 across and 0.95 up. Everything below is in this frame and moves with the body.
    CanvasFrame f(cv, off + g.toddler.pp + jit, angle, g.toddler.pface * (1.0f + sq) * factor, 1.0f - sq);
    const std::optional<Outfit> outfit = g.shop.outfit;
    // The outfit comes in two layers with the body between them, all on one walking phase so that
    // they stay in step.
    outfit_back(cv, outfit, g.toddler.walk_ph);
    toddler(cv, g.toddler.walk_ph, g.toddler.belly, g.toddler.scream_t > 0.0f, g.toddler.sugar_t > 0.0f, look);
    outfit_front(cv, outfit, g.toddler.walk_ph, g.toddler.scream_t > 0.0f);
    if (g.toddler.gag_self > 0.0f) {
        cv.disc({-6, -66}, 5.0f, at(STINK, 0.8f));
        cv.disc({8, -72}, 4.0f, at(STINK, 0.8f));
    }
    if (g.toddler.chew_t > 0.0f)
        for (int k = 0; k < 4; ++k) cv.disc({-8.0f + 5.0f * k, -50.0f + 3.0f * (k % 2)}, 2.5f, BROWN);
    if (g.mum.angel) cv.arc({0, -92}, 14.0f, 0.0f, 2.0f * PI, 4.0f, YELLOW, 20);
    // The background-coloured sheet fades whatever has been painted before it, so the order
    // matters: the ice cubes and freezer tint below keep their strength.
    if (g.powers.power == Power::Pacifier) {
        blob(cv, {0, -52}, 7.0f, PINK, 2.0f, 975);
        cv.arc({0, -46}, 5.0f, 0.0f, PI, 3.0f, SKY, 10);
        // Half there: a draught, not a toddler.
        cv.rect({-26, -90, 52, 92}, at(BG, 0.45f));
    }
    if (g.toddler.brainfreeze_t > 0.0f)
        for (int k = 0; k < 3; ++k)
            box(cv, {-22.0f + 14.0f * k, -100.0f - 8.0f * (k % 2), 11, 11}, at(SKY, 0.85f), 2.0f, 960 + k);
    if (in_freezer(g)) {
        cv.rect({-24, -86, 48, 88}, {0.85f, 0.95f, 1.0f, 0.45f});
        cv.text("brrr", {-20, -92}, 20, SKY);
    }
}
