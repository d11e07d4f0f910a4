// What every button does: one dispatcher for every tap, keyed by the button's id.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/pa_lines.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/progress/badge_awards.h"
#include "sim/progress/daily.h"
#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/progress/settings_table.h"
#include "sim/progress/shop.h"
#include "sim/progress/trip.h"
#include "sim/round/powerups.h"
#include "sim/round/round.h"
#include "sim/round/score_steps.h"
#include "sim/round/toddler.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "sim/shell/sound.h"
#include "ports/device.h"

namespace {
constexpr float LOW_CLICK = 0.6f;
constexpr float HIGH_CLICK = 1.2f;
constexpr float COPIED_T = 2.5f;
const std::string FIRST_ROUND_FIRST = "Play one normal round first!";

bool take_prefix(const std::string& id, const char* prefix, std::string& rest) {
    std::string p(prefix);
    if (id.compare(0, p.size(), p) != 0) return false;
    rest = id.substr(p.size());
    return true;
}

using Action = std::function<void(Game&)>;

// The plain ids. The settings' taps are in their own table.
const std::map<std::string, Action>& plain_actions() {
    static const std::map<std::string, Action> table = {
        {"play",
         [](Game& g) {
             // The very first round is the tutorial and skips the aisle choice.
             if (g.progress.rounds_played > 0) {
                 g.shell.screen = Screen::Aisles;
                 return;
             }
             // Only a developer switch can leave a locked aisle selected; the tutorial never plays there.
             if (!aisle_open(g, aisle_row(g.round.aisle))) g.round.aisle = Aisle::Zindle;
             start_round(g);
         }},
        {"daily",
         [](Game& g) {
             if (g.progress.rounds_played == 0) return refuse(g, FIRST_ROUND_FIRST);
             start_daily(g);
         }},
        {"badges",
         [](Game& g) {
             g.shell.screen = Screen::Badges;
             g.progress.badge_sel.reset();
             g.progress.badge_page = 0;
         }},
        {"badge_prev",
         [](Game& g) {
             const int pages = std::max(1, badge_pages(g));
             g.progress.badge_page = ((g.progress.badge_page - 1) % pages + pages) % pages;
         }},
        {"badge_next",
         [](Game& g) {
             const int pages = std::max(1, badge_pages(g));
             g.progress.badge_page = ((g.progress.badge_page + 1) % pages + pages) % pages;
         }},
        {"party",
         [](Game& g) {
             if (g.progress.rounds_played == 0) return refuse(g, FIRST_ROUND_FIRST);
             g.shell.screen = Screen::PartySetup;
         }},
        {"party_2", [](Game& g) { start_party(g, 2); }},
        {"party_3", [](Game& g) { start_party(g, 3); }},
        {"party_4", [](Game& g) { start_party(g, 4); }},
        {"party_go", [](Game& g) { start_round(g); }},
        {"party_next",
         [](Game& g) {
             g.modes.party.turn += 1;
             g.shell.screen = Screen::PartyNext;
         }},
        {"party_end",
         [](Game& g) {
             g.shell.screen = Screen::PartyEnd;
             award(g, Badge::Party);
             save_game(g);
             play(g, "star");
         }},
        {"party_again", [](Game& g) { start_party(g, g.modes.party.players); }},
        {"trip",
         [](Game& g) {
             g.modes.daily = false;
             if (!trip_open(g))
                 return refuse(g, "Earn " + std::to_string(aisle_row(Aisle::Frozen).stars) + " stars to unlock");
             g.modes.run = TripRun{};
             start_trip(g);
         }},
        {"next_leg", [](Game& g) { start_round(g); }},
        {"trip_quit",
         [](Game& g) {
             clear_trip(g);
             g.shell.screen = Screen::Title;
         }},
        {"again", [](Game& g) { start_round(g); }},
        {"shop",
         [](Game& g) {
             g.shell.screen = Screen::Shop;
             g.shop.shop_armed.clear();
         }},
        {"shop_prev",
         [](Game& g) {
             int pages = std::max(1, shop_pages(g));
             g.shop.shop_page = ((g.shop.shop_page - 1) % pages + pages) % pages;
             g.shop.shop_armed.clear();
         }},
        {"shop_next",
         [](Game& g) {
             int pages = std::max(1, shop_pages(g));
             g.shop.shop_page = ((g.shop.shop_page + 1) % pages + pages) % pages;
             g.shop.shop_armed.clear();
         }},
        {"share",
         [](Game& g) {
             if (g.pf.device) g.pf.device->set_clipboard(share_text(g));
             g.shell.share_t = COPIED_T;
             share_card(g);
             play(g, "blip", HIGH_CLICK);
             buzz(g, 30);
         }},
        {"go",
         [](Game& g) {
             g.shell.screen = Screen::Play;
             const auto& pool = aisle_pa(name_of(g.round.aisle));
             if (!pool.empty()) pa_say(g, g.rng.pick(pool), true);
         }},
        {"board", [](Game& g) { open_board(g, g.shell.screen); }},
        {"lb_on",
         [](Game& g) {
             lb_switch(g, true);
             lb_fetch(g);
         }},
        {"lb_off",
         [](Game& g) {
             lb_switch(g, false);
             g.online.lb_rows.clear();
             g.online.lb_status = "Off. Nothing more will be sent. Your scores stay up until you delete them.";
         }},
        {"reroll",
         [](Game& g) {
             g.online.lb_code = lb_random_code(g);
             save_game(g);
             play(g, "blip", HIGH_CLICK);
             // The day's board already shows the old name: move the score over to the new one.
             if (!g.progress.daily_date.empty() && g.progress.daily_date == g.online.lb_view_date)
                 lb_post_daily(g, g.progress.daily_score, g.progress.daily_date);
         }},
        {"lb_delete",
         [](Game& g) {
             if (!g.online.lb_del_armed) {
                 g.online.lb_del_armed = true;
                 return;
             }
             g.online.lb_del_armed = false;
             lb_delete(g);
         }},
        {"board_back", [](Game& g) { g.shell.screen = g.online.lb_back; }},
        {"ghost_stop", [](Game& g) { stop_ghost(g, ""); }},
        {"update",
         [](Game& g) {
             if (g.pf.device && !g.online.upd.url.empty()) g.pf.device->open_url(g.online.upd.url);
         }},
        {"settings",
         [](Game& g) {
             g.shell.screen = Screen::Settings;
             g.progress.reset_armed = false;
         }},
        {"assist_offer",
         [](Game& g) {
             // From the results' suggestion: the settings with the ring on Assist, the row it means.
             g.shell.screen = Screen::Settings;
             g.progress.reset_armed = false;
             g.input.focus = "assist";
             g.input.focus_shown = true;
         }},
        {"moves",
         [](Game& g) {
             g.shell.screen = Screen::Moves;
             g.progress.reset_armed = false;
         }},
        {"back", [](Game& g) { return_to_title(g); }},
        {"controls",
         [](Game& g) {
             g.shell.screen = Screen::Controls;
             g.input.binding.clear();
         }},
        {"controls_back", [](Game& g) { back(g); }},
        {"controls_reset",
         [](Game& g) {
             reset_controls(g);
             g.input.binding.clear();
             save_game(g);
         }},
        {"home", [](Game& g) { return_to_title(g); }},
        {"quit", [](Game& g) { return_to_title(g); }},
        {"reset",
         [](Game& g) {
             if (!g.progress.reset_armed) {
                 g.progress.reset_armed = true;
                 return;
             }
             reset_progress(g);
             save_game(g);
             g.progress.reset_armed = false;
         }},
        {"scream", [](Game& g) { do_scream(g); }},
        {"brown", [](Game& g) { brown_press(g); }},
        {"pause",
         [](Game& g) {
             // The end countdown cannot be paused: the round is already decided.
             if (g.round.end_t > 0.0f) return;
             g.shell.screen = Screen::Paused;
             g.input.joy_idx = -1;
         }},
        {"resume", [](Game& g) { g.shell.screen = Screen::Play; }},
    };
    return table;
}
}  // namespace

void activate(Game& g, const std::string& id) {
    play(g, "blip", 1.0f);
    std::string arg;
    if (take_prefix(id, "item:", arg)) {
        shop_tap(g, arg);
        return;
    }
    if (take_prefix(id, "tab_", arg)) {
        g.shop.shop_tab = shop_tab_named(arg);
        g.shop.shop_page = 0;
        g.shop.shop_armed.clear();
        return;
    }
    if (take_prefix(id, "boost:", arg)) {
        const std::optional<Boost> b = boost_named(arg);
        if (b && std::find(g.powers.picking.begin(), g.powers.picking.end(), *b) != g.powers.picking.end())
            pick_boost(g, *b);
        return;
    }
    if (take_prefix(id, "bind:", arg)) {
        g.input.binding = g.input.binding == arg ? "" : arg;
        return;
    }
    if (take_prefix(id, "watch:", arg)) {
        lb_watch(g, std::atoi(arg.c_str()));
        return;
    }
    if (take_prefix(id, "badge:", arg)) {
        // An id no badge has (typed by hand) selects nothing new.
        if (const std::optional<Badge> b = badge_named(arg)) g.progress.badge_sel = b;
        return;
    }
    if (take_prefix(id, "aisle:", arg)) {
        g.modes.daily = false;
        const AisleDef& a = aisle_row(arg);
        if (!aisle_open(g, a)) {
            // Locked cards only click low; the card itself says how many stars are missing.
            play(g, "blip", LOW_CLICK);
            return;
        }
        g.round.aisle = aisle_named(a.id);
        save_game(g);
        start_round(g);
        return;
    }
    if (const SettingDef* setting = setting_def(id)) {
        tap_setting(g, *setting);
        return;
    }
    auto it = plain_actions().find(id);
    if (it != plain_actions().end()) it->second(g);
}
