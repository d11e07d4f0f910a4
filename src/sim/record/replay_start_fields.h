#pragma once
// The start record's fields, each declared once: its name, where ReplayStart keeps it and where
// the game keeps it. The recorder's capture, the feed's restore and the codec's writer and reader
// all walk this one list, so no field is copied on one side and forgotten on another. The list's
// order is the file's order and the restore's: the save first, since loading it resets much.
#include <string>

#include "base/boil.h"
#include "content/aisles.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/shell/screen.h"
#include "sim/record/replay.h"

// What of the save a replay holds (replay_save.cpp): for a daily only the settings that change
// its rules; for a free round all but the online identity and the key bindings.
Config replay_save(const Game& g);
// Loads a replay's save into a game on a MemoryConfigStore, as start-up would have.
void load_replay_save(Game& g, const Config& save);

// A field the game keeps as it is: at(game) is the game's own variable, const or not.
template <class T, class At>
struct PlainField {
    T ReplayStart::*m;
    At at;
    void capture(const Game& g, ReplayStart& s) const { s.*m = at(g); }
    void restore(const ReplayStart& s, Game& g) const { at(g) = s.*m; }
};
template <class T, class At>
PlainField<T, At> plain(T ReplayStart::*m, At at) {
    return {m, at};
}

// A field the game keeps in another form (an enum kept by name, the generator by its state).
template <class T, class Get, class Set>
struct ConvertedField {
    T ReplayStart::*m;
    Get get;
    Set set;
    void capture(const Game& g, ReplayStart& s) const { s.*m = get(g); }
    void restore(const ReplayStart& s, Game& g) const { set(g, s.*m); }
};
template <class T, class Get, class Set>
ConvertedField<T, Get, Set> converted(T ReplayStart::*m, Get get, Set set) {
    return {m, get, set};
}

// f(name, field) for every field in order; field.m is its member of ReplayStart.
template <class F>
void each_start_field(F&& f) {
    using S = ReplayStart;
    f("save", converted(&S::save, replay_save, load_replay_save));
    f("daily", plain(&S::daily, [](auto& g) -> auto& { return g.modes.daily; }));
    // The replay's device gives the date back (ReplayDevice).
    f("date", converted(&S::date, [](const Game& g) { return today(g); }, [](Game&, const std::string&) {}));
    f("aisle", converted(&S::aisle, [](const Game& g) { return std::string(name_of(g.round.aisle)); },
                         [](Game& g, const std::string& v) { g.round.aisle = aisle_named(v); }));
    // A daily sets the perk aside; the record then holds none. A name no perk has plays as none.
    f("perk", converted(&S::perk,
                        [](const Game& g) { return std::string(g.modes.daily ? "" : name_or_none(g.shop.perk)); },
                        [](Game& g, const std::string& v) { g.shop.perk = perk_named(v); }));
    f("rng", converted(&S::rng_state, [](const Game& g) { return g.rng.state(); },
                       [](Game& g, uint64_t v) { g.rng.set_state(v); }));
    // The view as the platform gave it, and as the shell read it at start-up.
    f("view_w", converted(&S::view_w, [](const Game& g) { return g.pf.view_w; },
                          [](Game& g, float v) { g.pf.view_w = g.shell.vw = v; }));
    f("view_h", converted(&S::view_h, [](const Game& g) { return g.pf.view_h; },
                          [](Game& g, float v) { g.pf.view_h = g.shell.vh = v; }));
    f("t", plain(&S::t, [](auto& g) -> auto& { return g.shell.t; }));
    f("boil_t", plain(&S::boil_t, [](auto& g) -> auto& { return g.shell.boil_t; }));
    f("boil", plain(&S::boil, [](auto&) -> auto& { return crude::boil; }));
    f("share_t", plain(&S::share_t, [](auto& g) -> auto& { return g.shell.share_t; }));
    f("shake", plain(&S::shake, [](auto& g) -> auto& { return g.shell.shake; }));
    f("screen", converted(&S::screen, [](const Game& g) { return std::string(name_of(g.shell.screen)); },
                          [](Game& g, const std::string& v) { g.shell.screen = screen_named(v); }));
    f("btn_down", plain(&S::btn_down, [](auto& g) -> auto& { return g.input.btn_down; }));
    f("btn_t", plain(&S::btn_t, [](auto& g) -> auto& { return g.input.btn_t; }));
    f("joy_idx", plain(&S::joy_idx, [](auto& g) -> auto& { return g.input.joy_idx; }));
    f("joy_o", plain(&S::joy_o, [](auto& g) -> auto& { return g.input.joy_o; }));
    f("joy_p", plain(&S::joy_p, [](auto& g) -> auto& { return g.input.joy_p; }));
    f("hands", converted(&S::hands, [](const Game& g) { return static_cast<int>(g.input.hands); },
                         [](Game& g, int v) { g.input.hands = static_cast<Hands>(v); }));
    f("pad_stick", plain(&S::pad_stick, [](auto& g) -> auto& { return g.input.pad_stick; }));
    f("pad_dpad", converted(&S::pad_dpad, [](const Game& g) { return static_cast<int>(g.input.pad_dpad); },
                            [](Game& g, int v) { g.input.pad_dpad = static_cast<unsigned>(v); }));
    f("focus", plain(&S::focus, [](auto& g) -> auto& { return g.input.focus; }));
    f("focus_shown", plain(&S::focus_shown, [](auto& g) -> auto& { return g.input.focus_shown; }));
    f("shift_held", plain(&S::shift_held, [](auto& g) -> auto& { return g.input.shift_held; }));
}
