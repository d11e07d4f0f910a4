/*
 * Turns button presses into text ids and back. A Press pairs an action with an int argument, which
 * for shop items and settings is an index into a table, while the id spells out the entry's own id
 * after the action's name. write_button_id builds that text, and press_named reads it by trying
 * the families that carry an argument, then settings, then plain actions. item_press and item_of
 * share one numbering and must change together.
 */
#include "sim/shell/press.h"

#include <charconv>

#include "content/perks.h"
#include "sim/progress/settings_table.h"

// The index comes from the row's address, so a copy of a row gets -1. Perks are numbered after the
// outfits: with 5 outfits, the third perk is 5 + 2 = 7.
Press item_press(const ShopItem& row) {
    if (&row >= OUTFITS.data() && &row < OUTFITS.data() + OUTFITS.size())
        return {Action::Item, static_cast<int>(&row - OUTFITS.data())};
    if (&row >= PERKS.data() && &row < PERKS.data() + PERKS.size())
        return {Action::Item, static_cast<int>(OUTFITS.size() + static_cast<std::size_t>(&row - PERKS.data()))};
    // Only the tables' own rows make cards.
    return {Action::Item, -1};
}

Press setting_press(const SettingDef& s) { return {Action::Setting, static_cast<int>(&s - SETTINGS.data())}; }

const ShopItem& item_of(Press p) {
    // Static, so the reference handed back outlives the call.
    static const ShopItem none{};
    const auto i = static_cast<std::size_t>(p.arg);
    if (p.arg < 0) return none;
    if (i < OUTFITS.size()) return OUTFITS[i];
    // The subtraction cannot wrap, as i is at least OUTFITS.size() by now.
    if (i - OUTFITS.size() < PERKS.size()) return PERKS[i - OUTFITS.size()];
    return none;
}

// There is no range check: arg must be an index into SETTINGS, as setting_press makes it.
const SettingDef& setting_of(Press p) { return SETTINGS[static_cast<std::size_t>(p.arg)]; }

void write_button_id(std::string& out, Press p) {
    out.assign(name_of(p.action));
    switch (p.action) {
        case Action::Item: out.append(item_of(p).id); break;
        case Action::Tab: out.append(name_of(static_cast<ShopTab>(p.arg))); break;
        case Action::Boost: out.append(name_of(static_cast<Boost>(p.arg))); break;
        case Action::Bind: out.append(name_of(static_cast<Control>(p.arg))); break;
        case Action::Badge: out.append(name_of(static_cast<Badge>(p.arg))); break;
        case Action::Aisle: out.append(name_of(static_cast<Aisle>(p.arg))); break;
        case Action::Setting: out.append(setting_of(p).id); break;
        case Action::Watch: {
            char digits[16];
            // to_chars writes no terminating zero, so the end pointer bounds the append.
            const auto end = std::to_chars(digits, digits + sizeof digits, p.arg).ptr;
            out.append(digits, end);
            break;
        }
        default: break;
    }
}

std::string button_id(Press p) {
    std::string id;
    write_button_id(id, p);
    return id;
}

namespace {
// The argument of a family's id, or nothing when the id names nothing of that family.
std::optional<Press> family_press(Action a, std::string_view arg) {
    switch (a) {
        case Action::Item: {
            // Held by reference because item_press goes by the row's address.
            const ShopItem& row = shop_item(arg);
            if (row.empty()) return std::nullopt;
            return item_press(row);
        }
        case Action::Tab:
            if (const auto t = SHOP_TAB_NAMES.find(arg)) return tab_press(*t);
            return std::nullopt;
        case Action::Boost:
            if (const auto b = boost_named(arg)) return boost_press(*b);
            return std::nullopt;
        case Action::Bind:
            for (std::size_t i = 0; i < CONTROLS.size(); ++i)
                if (CONTROLS[i].id == arg) return bind_press(static_cast<Control>(i));
            return std::nullopt;
        case Action::Watch: {
            int row = 0;
            const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), row);
            // The whole argument must be a number: "12" gives 12, while "12x" and an empty
            // argument are refused.
            if (ec != std::errc{} || end != arg.data() + arg.size()) return std::nullopt;
            return watch_press(row);
        }
        case Action::Badge:
            if (const auto b = badge_named(arg)) return badge_press(*b);
            return std::nullopt;
        case Action::Aisle:
            for (std::size_t i = 0; i < aisles().size(); ++i)
                if (aisles()[i].id == arg) return aisle_press(static_cast<Aisle>(i));
            return std::nullopt;
        default: return std::nullopt;
    }
}
}  // namespace

std::optional<Press> press_named(std::string_view id) {
    // The first family whose name starts the id settles the answer, even when that is nothing, so
    // a setting or plain action whose id began with a family's name would not be reached.
    for (Action a :
         {Action::Item, Action::Tab, Action::Boost, Action::Bind, Action::Watch, Action::Badge, Action::Aisle})
        if (id.starts_with(name_of(a))) return family_press(a, id.substr(name_of(a).size()));
    if (const SettingDef* s = setting_def(id)) return setting_press(*s);
    const std::optional<Action> a = ACTION_NAMES.find(id);
    // An action that needs an argument is refused when named bare.
    if (!a || takes_arg(*a)) return std::nullopt;
    return *a;
}
