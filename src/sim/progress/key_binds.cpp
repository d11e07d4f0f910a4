// Which key each control is on: moved on the controls screen, kept in the save.
#include <set>
#include <string>

#include "sim/game.h"
#include "sim/progress/progress.h"
#include "sim/shell/actions.h"
#include "sim/shell/input.h"
#include "ports/config.h"

namespace {
constexpr const char* CONTROLS_SECTION = "controls";
}

Key bound(const InputState& input, Control control) { return input.binds[static_cast<std::size_t>(control)]; }

// The first control on this key. Key::Other is turned away first, as it stands for no particular
// key.
std::optional<Control> control_of(const InputState& input, Key k) {
    if (k == Key::Other) return std::nullopt;
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        if (input.binds[i] == k) return static_cast<Control>(i);
    return std::nullopt;
}

// Each refusal comes before the one write, so a refused key leaves the binds as they were.
bool rebind(Game& g, Control control, Key k) {
    const std::string name(key_name(k));
    if (k == Key::Other || name.empty()) {
        refuse(g, "That key is a mystery to us. Try another!");
        return false;
    }
    if (key_is_fixed(k)) {
        refuse(g, name + " is busy doing its own job.");
        return false;
    }
    const std::optional<Control> other = control_of(g.input, k);
    // Choosing the key the control already has is no clash: it is set again and counts as done.
    if (other && *other != control) {
        refuse(g, name + " already does " + std::string(CONTROLS[static_cast<std::size_t>(*other)].label) + ".");
        return false;
    }
    set_bind(g.input, static_cast<std::size_t>(control), k);
    return true;
}

// Turns a pressed key into the default key of the control it now works, so a control moved from A
// to J reads J as A. A key that is neither bound nor a default passes unchanged.
Key key_out_of_the_box(const Game& g, Key k) {
    if (const std::optional<Control> c = control_of(g.input, k)) {
        // On a boost offer a digit takes its card before any control hears it.
        const char ch = key_char(k);
        if (g.shell.screen == Screen::Play && !g.powers.picking.empty() && ch >= '1' && ch <= '9') return k;
        return CONTROLS[static_cast<std::size_t>(*c)].key;
    }
    // A default key its control has left goes dead here; passed on, it would still read as that
    // control.
    for (const ControlDef& d : CONTROLS)
        if (d.key == k) return Key::Other;
    return k;
}

void reset_controls(Game& g) {
    for (std::size_t i = 0; i < CONTROLS.size(); ++i) set_bind(g.input, i, CONTROLS[i].key);
}

void save_controls(const InputState& input, Config& c) {
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        c.set(CONTROLS_SECTION, std::string(CONTROLS[i].id),
              ConfigValue::of_text(std::string(key_name(input.binds[i]))));
}

void load_controls(Game& g, const Config& c) {
    std::set<Key> seen;
    for (std::size_t i = 0; i < CONTROLS.size(); ++i) {
        const Key k = key_named(c.get_text(CONTROLS_SECTION, std::string(CONTROLS[i].id), ""));
        // The default used in place of a bad entry may be a key another control was saved on; the
        // set then holds fewer keys than there are controls, and all go back to defaults.
        set_bind(g.input, i, k == Key::Other || key_is_fixed(k) ? CONTROLS[i].key : k);
        seen.insert(g.input.binds[i]);
    }
    // A hand-edited clash leaves two controls on one key: none of it can be trusted.
    if (seen.size() != CONTROLS.size()) reset_controls(g);
}
