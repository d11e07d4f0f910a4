// What every button does: one dispatcher for every tap, keyed by the button's id.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/pa_lines.h"
#include "main/game.h"
#include "main/progress/settings_table.h"
#include "platform/device.h"

namespace {
// Turns a button's id into its effect. press_button() hands the id to activate(), which tries the
// prefixes that carry an argument, then the settings, and last the table of plain ids. Most plain
// actions just set the screen or call one Game method. Destructive ones take two taps, with a flag
// on Game remembering the first.
constexpr float LOW_CLICK = 0.6f;
constexpr float HIGH_CLICK = 1.2f;
constexpr float COPIED_T = 2.5f;
const std::string FIRST_ROUND_FIRST = "Play one normal round first!";

// Writes rest only on a match: "tab_x" with "tab_" gives "x". An id shorter than the prefix simply
// fails to match.
bool take_prefix(const std::string& id, const char* prefix, std::string& rest) {
    std::string p(prefix);
    if (id.compare(0, p.size(), p) != 0) return false;
    rest = id.substr(p.size());
    return true;
}

using Action = std::function<void(Game&)>;

// The plain ids. The settings' taps are in their own table.
const std::map<std::string, Action>& plain_actions() {
    // Built on the first call and kept. The actions capture nothing and get the game as an
    // argument, so the table holds no state of its own.
    static const std::map<std::string, Action> table = {
        {"play",
         [](Game& g) {
             // The very first round is the tutorial and skips the aisle choice.
             if (g.rounds_played > 0) {
                 g.screen = Screen::Aisles;
                 return;
             }
             // Only a developer switch can leave a locked aisle selected; the tutorial never plays there.
             if (!g.aisle_open(g.aisle_def(g.aisle))) g.aisle = Aisle::Zindle;
             g.start_round();
         }},
        {"daily",
         [](Game& g) {
             // refuse() returns nothing, so returning its call just leaves the action early.
             if (g.rounds_played == 0) return g.refuse(FIRST_ROUND_FIRST);
             g.start_daily();
         }},
        {"badges",
         [](Game& g) {
             g.screen = Screen::Badges;
             g.badge_sel.clear();
         }},
        {"party",
         [](Game& g) {
             if (g.rounds_played == 0) return g.refuse(FIRST_ROUND_FIRST);
             g.screen = Screen::PartySetup;
         }},
        {"party_2", [](Game& g) { g.start_party(2); }},
        {"party_3", [](Game& g) { g.start_party(3); }},
        {"party_4", [](Game& g) { g.start_party(4); }},
        {"party_go", [](Game& g) { g.start_round(); }},
        {"party_next",
         [](Game& g) {
             // The turn moves on before the card opens, since draw_party_next() names the player
             // from it.
             g.party.turn += 1;
             g.screen = Screen::PartyNext;
         }},
        {"party_end",
         [](Game& g) {
             g.screen = Screen::PartyEnd;
             // Awarded before the save, so the save is made after the award.
             g.award("party");
             g.save_game();
             g.play("star");
         }},
        {"party_again", [](Game& g) { g.start_party(g.party.players); }},
        {"trip",
         [](Game& g) {
             // Cleared even when the trip is then refused, so the daily mode does not stay on.
             g.daily = false;
             if (!g.trip_open())
                 return g.refuse("Earn " + std::to_string(g.aisle_def(Aisle::Frozen).stars) + " stars to unlock");
             // A fresh run, so nothing from an earlier trip carries over.
             g.run = TripRun{};
             g.start_trip();
         }},
        {"next_leg", [](Game& g) { g.start_round(); }},
        {"trip_quit",
         [](Game& g) {
             g.clear_trip();
             g.screen = Screen::Title;
         }},
        {"again", [](Game& g) { g.start_round(); }},
        {"shop",
         [](Game& g) {
             g.screen = Screen::Shop;
             g.shop_armed.clear();
         }},
        {"shop_prev",
         [](Game& g) {
             int pages = std::max(1, g.shop_pages());
             // In C++ -1 % 3 is -1, so pages is added before the second modulo: from page 0 of 3
             // this gives 2. The minimum of 1 above avoids a modulo by zero.
             g.shop_page = ((g.shop_page - 1) % pages + pages) % pages;
             // Whatever was armed on this page does not stay armed on another.
             g.shop_armed.clear();
         }},
        {"shop_next",
         [](Game& g) {
             int pages = std::max(1, g.shop_pages());
             g.shop_page = ((g.shop_page + 1) % pages + pages) % pages;
             g.shop_armed.clear();
         }},
        {"share",
         [](Game& g) {
             if (g.pf.device) g.pf.device->set_clipboard(g.share_text());
             g.share_t = COPIED_T;
             g.share_card();
             g.play("blip", HIGH_CLICK);
             g.buzz(30);
         }},
        {"go",
         [](Game& g) {
             g.screen = Screen::Play;
             const auto& pool = aisle_pa(name_of(g.aisle));
             // An aisle without lines of its own stays silent, as there is nothing to pick from.
             if (!pool.empty()) g.pa_say(g.rng.pick(pool), true);
         }},
        {"board", [](Game& g) { g.open_board(g.screen); }},
        {"lb_on",
         [](Game& g) {
             g.lb_switch(true);
             g.lb_fetch();
         }},
        {"lb_off",
         [](Game& g) {
             g.lb_switch(false);
             g.lb_rows.clear();
             g.lb_status = "Off. Nothing more will be sent. Your scores stay up until you delete them.";
         }},
        {"reroll",
         [](Game& g) {
             g.lb_code = g.lb_random_code();
             g.save_game();
             g.play("blip", HIGH_CLICK);
             // The day's board already shows the old name: move the score over to the new one.
             if (!g.daily_date.empty() && g.daily_date == g.lb_view_date)
                 g.lb_post_daily(g.daily_score, g.daily_date);
         }},
        {"lb_delete",
         [](Game& g) {
             // The first tap only arms; the second disarms and deletes.
             if (!g.lb_del_armed) {
                 g.lb_del_armed = true;
                 return;
             }
             g.lb_del_armed = false;
             g.lb_delete();
         }},
        {"board_back", [](Game& g) { g.screen = g.lb_back; }},
        {"ghost_stop", [](Game& g) { g.stop_ghost(""); }},
        {"update",
         [](Game& g) {
             if (g.pf.device && !g.upd.url.empty()) g.pf.device->open_url(g.upd.url);
         }},
        {"settings",
         [](Game& g) {
             g.screen = Screen::Settings;
             // Opening the settings disarms the reset, so one tap there can never wipe progress on
             // the strength of an earlier visit.
             g.reset_armed = false;
         }},
        {"moves",
         [](Game& g) {
             g.screen = Screen::Moves;
             g.reset_armed = false;
         }},
        {"back", [](Game& g) { g.return_to_title(); }},
        {"controls",
         [](Game& g) {
             g.screen = Screen::Controls;
             g.binding.clear();
         }},
        {"controls_back", [](Game& g) { g.back(); }},
        {"controls_reset",
         [](Game& g) {
             g.reset_controls();
             g.binding.clear();
             g.save_game();
         }},
        {"home", [](Game& g) { g.return_to_title(); }},
        {"quit", [](Game& g) { g.return_to_title(); }},
        {"reset",
         [](Game& g) {
             if (!g.reset_armed) {
                 g.reset_armed = true;
                 return;
             }
             g.reset_progress();
             // Saved at once, so the old progress does not come back from the save file.
             g.save_game();
             g.reset_armed = false;
         }},
        {"scream", [](Game& g) { g.do_scream(); }},
        {"brown", [](Game& g) { g.brown_press(); }},
        {"pause",
         [](Game& g) {
             // The end countdown cannot be paused: the round is already decided.
             if (g.end_t > 0.0f) return;
             g.screen = Screen::Paused;
             // Lets go of the stick. press_touch() gives it to a new finger only while joy_idx is
             // negative.
             g.joy_idx = -1;
         }},
        {"resume", [](Game& g) { g.screen = Screen::Play; }},
    };
    return table;
}
}  // namespace

// The order matters: an id that starts with one of these prefixes never reaches the settings or
// the plain table. An id that nothing knows just clicks.
void Game::activate(const std::string& id) {
    play("blip", 1.0f);
    std::string arg;
    if (take_prefix(id, "item:", arg)) {
        shop_tap(arg);
        return;
    }
    if (take_prefix(id, "tab_", arg)) {
        shop_tab = shop_tab_named(arg);
        shop_page = 0;
        shop_armed.clear();
        return;
    }
    if (take_prefix(id, "boost:", arg)) {
        const std::optional<Boost> b = boost_named(arg);
        // Only a boost on offer right now can be taken; an unknown name or one no longer offered
        // does nothing.
        if (b && std::find(picking.begin(), picking.end(), *b) != picking.end()) pick_boost(*b);
        return;
    }
    if (take_prefix(id, "bind:", arg)) {
        // Tapping the control that is already waiting for a key cancels the wait.
        binding = binding == arg ? "" : arg;
        return;
    }
    if (take_prefix(id, "watch:", arg)) {
        // atoi gives 0 for text that is not a number.
        lb_watch(std::atoi(arg.c_str()));
        return;
    }
    if (take_prefix(id, "badge:", arg)) {
        badge_sel = arg;
        return;
    }
    if (take_prefix(id, "aisle:", arg)) {
        daily = false;
        const AisleDef& a = aisle_def(arg);
        if (!aisle_open(a)) {
            // Locked cards only click low; the card itself says how many stars are missing.
            play("blip", LOW_CLICK);
            return;
        }
        aisle = aisle_named(a.id);
        // The choice is saved before the round starts, so it is kept even if the round is never
        // finished.
        save_game();
        start_round();
        return;
    }
    if (const SettingDef* setting = setting_def(id)) {
        tap_setting(*this, *setting);
        return;
    }
    auto it = plain_actions().find(id);
    if (it != plain_actions().end()) it->second(*this);
}
