// What every button does: one dispatcher for every tap, by the button's action.
#include <algorithm>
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
// Carries out what a pressed button stands for. Taps and the focus ring arrive at activate with a
// Press, while outside callers give an id that is turned into one first. After the click, actions
// with an argument are handled there and the rest go to run_plain, which switches the screen or
// hands over to the round, party, trip, shop or online code. Deleting scores and resetting
// progress each take two taps, the first only setting a flag.
constexpr float LOW_CLICK = 0.6f;
constexpr float HIGH_CLICK = 1.2f;
constexpr float COPIED_T = 2.5f;
const std::string FIRST_ROUND_FIRST = "Play one normal round first!";

// The plain actions. The settings' taps are in their own table.
void run_plain(Game& g, Action a) {
    switch (a) {
        case Action::Play: {
            // The very first round is the tutorial and skips the aisle choice.
            if (g.progress.rounds_played > 0) {
                // No round starts yet; the card tapped on that screen does it through
                // Action::Aisle.
                g.shell.screen = Screen::Aisles;
                return;
            }
            // Only a developer switch can leave a locked aisle selected; the tutorial never plays there.
            if (!aisle_open(g.progress, aisle_row(g.round.aisle))) choose_aisle(g.round, Aisle::Zindle);
            start_round(g);
            return;
        }
        case Action::Daily: {
            // refuse returns nothing, so returning its call shows the message and leaves in one
            // statement, before the daily can start.
            if (g.progress.rounds_played == 0) return refuse(g, FIRST_ROUND_FIRST);
            start_daily(g);
            return;
        }
        case Action::Badges: {
            g.shell.screen = Screen::Badges;
            // Clears the badge picked on an earlier visit, so the screen opens on its first page
            // with none selected.
            g.progress.badge_sel.reset();
            g.progress.badge_page = 0;
            return;
        }
        case Action::BadgePrev: {
            // At least one page, because % by zero is undefined.
            const int pages = std::max(1, badge_pages(g.shell));
            // In C++ the remainder of a negative number is negative, hence the added pages: from
            // page 0 of 5, -1 % 5 is -1, plus 5 is 4, the last page.
            g.progress.badge_page = ((g.progress.badge_page - 1) % pages + pages) % pages;
            return;
        }
        case Action::BadgeNext: {
            const int pages = std::max(1, badge_pages(g.shell));
            g.progress.badge_page = ((g.progress.badge_page + 1) % pages + pages) % pages;
            return;
        }
        case Action::Party: {
            if (g.progress.rounds_played == 0) return refuse(g, FIRST_ROUND_FIRST);
            g.shell.screen = Screen::PartySetup;
            return;
        }
        case Action::Party2: start_party(g, 2); return;
        case Action::Party3: start_party(g, 3); return;
        case Action::Party4: start_party(g, 4); return;
        case Action::PartyGo: start_round(g); return;
        case Action::PartyNext: {
            // Only the turn moves on here; the next player's round waits for a further press.
            g.modes.party.turn += 1;
            g.shell.screen = Screen::PartyNext;
            return;
        }
        case Action::PartyEnd: {
            g.shell.screen = Screen::PartyEnd;
            // Awarded before saving, so that the save can take in the badge.
            award(g, Badge::Party);
            save_game(g);
            play(g, Sound::Star);
            return;
        }
        case Action::PartyAgain: start_party(g, g.modes.party.players); return;
        case Action::Trip: {
            g.modes.daily = false;
            // The number in the message is read from the Frozen aisle's row, so a change to that
            // row changes the text as well.
            if (!trip_open(g.progress))
                return refuse(g, "Earn " + std::to_string(aisle_row(Aisle::Frozen).stars) + " stars to unlock");
            // A fresh TripRun comes before start_trip, so nothing from an earlier trip carries
            // over.
            g.modes.run = TripRun{};
            start_trip(g);
            return;
        }
        case Action::NextLeg: start_round(g); return;
        case Action::TripQuit: {
            clear_trip(g);
            g.shell.screen = Screen::Title;
            return;
        }
        case Action::Again: start_round(g); return;
        case Action::Shop: {
            g.shell.screen = Screen::Shop;
            // Whatever a tap armed on an earlier visit is disarmed on the way in.
            disarm_shop(g.shop);
            return;
        }
        case Action::ShopPrev: {
            // turn_shop_page is given at least one page, even for an empty shop.
            int pages = std::max(1, shop_pages(g.shop));
            turn_shop_page(g.shop, -1, pages);
            return;
        }
        case Action::ShopNext: {
            int pages = std::max(1, shop_pages(g.shop));
            turn_shop_page(g.shop, 1, pages);
            return;
        }
        case Action::Share: {
            // The device port may be absent. Then only the clipboard is skipped; the note, the
            // card and the click still follow.
            if (g.pf.device) g.pf.device->set_clipboard(share_text(g));
            g.shell.share_t = COPIED_T;
            share_card(g);
            play(g, Sound::Blip, HIGH_CLICK);
            buzz(g, 30);
            return;
        }
        case Action::Go: {
            g.shell.screen = Screen::Play;
            const auto& pool = aisle_pa(name_of(g.round.aisle));
            // An aisle may have no lines of its own, and then there is nothing to pick from.
            if (!pool.empty()) pa_say(g, g.rng.pick(pool), true);
            return;
        }
        // The current screen is passed along so that the board can lead back to it; BoardBack
        // returns through lb_back.
        case Action::Board: open_board(g, g.shell.screen); return;
        case Action::LbOn: {
            // The switch goes on before the fetch, so the fetch already finds the leaderboard
            // enabled.
            lb_switch(g, true);
            lb_fetch(g);
            return;
        }
        case Action::LbOff: {
            lb_switch(g, false);
            // The rows go at once so that no old board stays on show. This removes nothing online;
            // that is LbDelete's job.
            g.online.lb_rows.clear();
            g.online.lb_status = "Off. Nothing more will be sent. Your scores stay up until you delete them.";
            return;
        }
        case Action::Reroll: {
            // The new code is stored and saved before any score is posted under it.
            g.online.lb_code = lb_random_code(g);
            save_game(g);
            play(g, Sound::Blip, HIGH_CLICK);
            // The day's board already shows the old name: move the score over to the new one.
            if (!g.progress.daily_date.empty() && g.progress.daily_date == g.online.lb_view_date)
                lb_post_daily(g, g.progress.daily_score, g.progress.daily_date);
            return;
        }
        case Action::LbDelete: {
            // The first tap only arms the deletion and the second carries it out. The flag is
            // cleared again first, so a later deletion needs two taps too.
            if (!g.online.lb_del_armed) {
                g.online.lb_del_armed = true;
                return;
            }
            g.online.lb_del_armed = false;
            lb_delete(g);
            return;
        }
        case Action::BoardBack: g.shell.screen = g.online.lb_back; return;
        case Action::GhostStop: stop_ghost(g, ""); return;
        case Action::Update: {
            // Needs both a device port and an address to open; without either, the tap does
            // nothing beyond its click.
            if (g.pf.device && !g.online.upd.url.empty()) g.pf.device->open_url(g.online.upd.url);
            return;
        }
        case Action::Settings: {
            g.shell.screen = Screen::Settings;
            // Disarmed on entry, so a reset armed on an earlier visit cannot go off at a single
            // tap. Other ways in, such as AssistOffer and Moves, do the same.
            g.progress.reset_armed = false;
            return;
        }
        case Action::AssistOffer: {
            // From the results' suggestion: the settings with the ring on Assist, the row it means.
            g.shell.screen = Screen::Settings;
            g.progress.reset_armed = false;
            // The focus is kept as a button id, which focused() looks up among the buttons of the
            // last drawn frame. focus_shown has to be set too, because a finger or click that
            // pressed the offer has just hidden the ring.
            g.input.focus = "assist";
            g.input.focus_shown = true;
            return;
        }
        case Action::Moves: {
            g.shell.screen = Screen::Moves;
            g.progress.reset_armed = false;
            return;
        }
        case Action::Back: return_to_title(g); return;
        case Action::Controls: {
            g.shell.screen = Screen::Controls;
            // Opens the screen with no control waiting for its new key.
            g.input.binding.reset();
            return;
        }
        case Action::ControlsBack: back(g); return;
        case Action::ControlsReset: {
            reset_controls(g);
            // A rebind still waiting is dropped as well, so the next key does not overwrite a
            // control just restored.
            g.input.binding.reset();
            save_game(g);
            return;
        }
        case Action::Home: return_to_title(g); return;
        case Action::Quit: return_to_title(g); return;
        case Action::Reset: {
            // Works like LbDelete: the first tap arms, the second wipes. Saving after
            // reset_progress makes the wipe last beyond this session.
            if (!g.progress.reset_armed) {
                g.progress.reset_armed = true;
                return;
            }
            reset_progress(g);
            save_game(g);
            g.progress.reset_armed = false;
            return;
        }
        case Action::Scream: do_scream(g); return;
        // Only the press comes through here. A finger's release goes from release_touch to
        // brown_let_go, matched by brown_idx.
        case Action::Brown: brown_press(g); return;
        case Action::Pause: {
            // The end countdown cannot be paused: the round is already decided.
            if (g.round.end_t > 0.0f) return;
            g.shell.screen = Screen::Paused;
            // Forgets the finger on the joystick, so a touch from before the pause does not go on
            // steering after it.
            g.input.joy_idx = -1;
            return;
        }
        case Action::Resume: g.shell.screen = Screen::Play; return;
        // Actions with an argument are dealt with in activate, so none of them has work to do
        // here.
        default: return;
    }
}
}  // namespace

// The click comes before the action is looked at, so even a press that is then refused is heard.
void activate(Game& g, Press p) {
    play(g, Sound::Blip, 1.0f);
    switch (p.action) {
        case Action::Item: {
            const ShopItem& item = item_of(p);
            // A press can resolve to no shop item, and then only the click happens.
            if (!item.empty()) shop_tap(g, item);
            return;
        }
        case Action::Tab:
            open_shop_tab(g.shop, static_cast<ShopTab>(p.arg));
            return;
        case Action::Boost: {
            const Boost b = static_cast<Boost>(p.arg);
            // Takes a boost only if it is among those on offer now, since a press can also come
            // from an id naming any boost.
            if (std::find(g.powers.picking.begin(), g.powers.picking.end(), b) != g.powers.picking.end())
                pick_boost(g, b);
            return;
        }
        case Action::Bind: {
            const Control control = static_cast<Control>(p.arg);
            // Tapping the control that is already waiting cancels the rebind; tapping another
            // moves the wait to that one.
            g.input.binding = g.input.binding == control ? std::nullopt : std::optional<Control>(control);
            return;
        }
        case Action::Watch: lb_watch(g, p.arg); return;
        case Action::Badge: g.progress.badge_sel = static_cast<Badge>(p.arg); return;
        case Action::Aisle: {
            g.modes.daily = false;
            const Aisle a = static_cast<Aisle>(p.arg);
            // A locked aisle leaves before anything is chosen or saved, so the previous aisle
            // stays selected.
            if (!aisle_open(g.progress, aisle_row(a))) {
                // Locked cards only click low; the card itself says how many stars are missing.
                play(g, Sound::Blip, LOW_CLICK);
                return;
            }
            // The order matters: the choice must be set before it is saved, and before the round
            // starts in it.
            choose_aisle(g.round, a);
            save_game(g);
            start_round(g);
            return;
        }
        case Action::Setting: tap_setting(g, setting_of(p)); return;
        default: run_plain(g, p.action);
    }
}

bool activate(Game& g, std::string_view id) {
    // An unknown id gives no Press, so not even the click plays. True means only that the id names
    // a button: a press that ends in a refusal or on a locked card returns true as well.
    const std::optional<Press> p = press_named(id);
    if (p) activate(g, *p);
    return p.has_value();
}
