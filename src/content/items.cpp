/*
 * Describes how each grocery kind scores, feeds, breaks, rolls and sounds, one row per kind. Two
 * helpers fill in the fields that their rows have in common, and item_def picks a row by the
 * enum's value, so the rows must keep ItemKind's order.
 */
#include "content/items.h"

namespace {
using K = ItemKind;
constexpr Color NONE{0, 0, 0, 0};

// For items that land whole: no splat, a bounce of 0.4 and no sideways kick.
ItemDef plain(ItemKind k, uint32_t col, int pts, int edible, float fric, Sound snd) {
    return {k, hex(col), pts, edible, false, NONE, 0.0f, fric, 0.4f, false, snd};
}
// For items that break on landing, which are never edible. The splat radius r comes before the
// friction, and swapping these two floats would still compile: eggs pass 26 and then 4.
ItemDef breaks(ItemKind k, uint32_t col, int pts, uint32_t scol, float r, float fric, Sound snd) {
    return {k, hex(col), pts, 0, true, hex(scol), r, fric, 0.4f, false, snd};
}
}  // namespace

const std::vector<ItemDef>& items_table() {
    // Built once, on the first call, so start-up code in other files can use it whatever the
    // initialisation order. Balls is written out in full because its 0.85 bounce and own_bounce
    // flag are fixed to other values in both helpers.
    static const std::vector<ItemDef> table = {
        plain(K::Cereal, 0xff8c1a, 10, 0, 5.0f, Sound::Rattle),
        plain(K::Can, 0xe8322e, 8, 0, 1.4f, Sound::Clang),
        plain(K::Crisps, 0xffe14d, 10, 14, 4.0f, Sound::Crinkle),
        plain(K::Cookies, 0xc58b4a, 12, 18, 4.0f, Sound::Rattle),
        plain(K::Banana, 0xffe14d, 8, 12, 3.0f, Sound::Fwump),
        plain(K::Candy, 0xff8fc8, 6, 8, 3.0f, Sound::Rattle),
        plain(K::Roll, 0xffffff, 6, 0, 1.0f, Sound::Fwump),
        breaks(K::Eggs, 0xf4efe0, 18, 0xffd23f, 26.0f, 4.0f, Sound::Crack),
        breaks(K::Jam, 0x8e2a6b, 15, 0xc2337a, 22.0f, 4.0f, Sound::Squelch),
        breaks(K::Milk, 0xffffff, 14, 0xdff4ff, 34.0f, 4.0f, Sound::Glug),
        breaks(K::Flour, 0xf2efe6, 16, 0xffffff, 30.0f, 4.0f, Sound::Fwump),
        breaks(K::Honey, 0xf0a81c, 14, 0xf5b82e, 44.0f, 3.0f, Sound::Squelch),
        {K::Balls, hex(0x4dd0ff), 9, 0, false, NONE, 0.0f, 0.35f, 0.85f, true, Sound::Boing},
        breaks(K::Melon, 0x3cb043, 40, 0xff5a6e, 42.0f, 2.0f, Sound::Thoomp),
        breaks(K::Icecream, 0xffb3d1, 22, 0xffc9de, 30.0f, 4.0f, Sound::Squelch),
        plain(K::Lolly, 0xff5a6e, 10, 10, 2.0f, Sound::Rattle),
        plain(K::Peas, 0x5fbf3a, 12, 0, 0.5f, Sound::Rattle),
        plain(K::Fish, 0x3a7bd5, 14, 0, 1.0f, Sound::Clang),
        plain(K::Apple, 0xe8322e, 12, 10, 0.8f, Sound::Thoomp),
        plain(K::Orange, 0xff8c1a, 14, 0, 0.7f, Sound::Thoomp),
        breaks(K::Tomato, 0xff3b30, 24, 0xe0302a, 22.0f, 2.0f, Sound::Squelch),
        plain(K::Grapes, 0x9b5de5, 10, 12, 3.0f, Sound::Fwump),
        plain(K::Lettuce, 0x7ed957, 14, 0, 3.0f, Sound::Fwump),
        plain(K::Choc, 0x6b3a1e, 14, 16, 4.0f, Sound::Rattle),
        plain(K::Gum, 0x4dd0e1, 10, 6, 3.0f, Sound::Rattle),
        plain(K::Mag, 0xff6fb5, 16, 0, 0.6f, Sound::Fwump),
        breaks(K::Soda, 0xff8c1a, 24, 0xc96a1b, 30.0f, 2.0f, Sound::Glug),
    };
    return table;
}

ItemKind item_kind_named(std::string_view name) { return ITEM_KIND_NAMES.find(name).value_or(ItemKind::Cereal); }

const ItemDef& item_def(ItemKind kind) {
    const auto& t = items_table();
    const auto i = static_cast<std::size_t>(kind);
    // The enum's type is unsigned, so the upper bound is the only check needed; with 27 rows, Soda
    // at 26 is the last.
    return t[i < t.size() ? i : 0];
}
