// Which key each control is on: moved on the controls screen, kept in the save.
#include <set>
#include <string>

#include "main/game.h"
#include "platform/config.h"

namespace {
// Looks up keys by control and controls by key over binds, where slot i belongs to CONTROLS[i] and
// i is also the Control's value. rebind and load_controls both keep two controls off one key, so
// control_of can stop at its first match.
constexpr const char* CONTROLS_SECTION = "controls";
}

Key Game::bound(std::string_view control) const {
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        if (CONTROLS[i].id == control) return binds[i];
    return Key::Other;
}

std::optional<Control> Game::control_of(Key k) const {
    // bound answers Other for an unknown id, so Other must never match a control.
    if (k == Key::Other) return std::nullopt;
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        if (binds[i] == k) return static_cast<Control>(i);
    return std::nullopt;
}

bool Game::rebind(std::string_view control, Key k) {
    const std::string name(key_name(k));
    if (k == Key::Other || name.empty()) {
        refuse("That key is a mystery to us. Try another!");
        return false;
    }
    if (key_is_fixed(k)) {
        refuse(name + " is busy doing its own job.");
        return false;
    }
    // Choosing the key a control already has is no clash: it is written again and counts as
    // success.
    const std::optional<Control> other = control_of(k);
    if (other && name_of(*other) != control) {
        refuse(name + " already does " + std::string(CONTROLS[static_cast<std::size_t>(*other)].label) + ".");
        return false;
    }
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        if (CONTROLS[i].id == control) binds[i] = k;
    return true;
}

void Game::reset_controls() {
    for (std::size_t i = 0; i < CONTROLS.size(); ++i) binds[i] = CONTROLS[i].key;
}

void Game::save_controls(Config& c) const {
    for (std::size_t i = 0; i < CONTROLS.size(); ++i)
        c.set(CONTROLS_SECTION, std::string(CONTROLS[i].id), ConfigValue::of_text(std::string(key_name(binds[i]))));
}

void Game::load_controls(const Config& c) {
    std::set<Key> seen;
    for (std::size_t i = 0; i < CONTROLS.size(); ++i) {
        const Key k = key_named(c.get_text(CONTROLS_SECTION, std::string(CONTROLS[i].id), ""));
        // The default put in here can itself clash: if one control was saved on another's default
        // key and that other's entry reads as Other, both land on it and seen ends one short.
        binds[i] = k == Key::Other || key_is_fixed(k) ? CONTROLS[i].key : k;
        seen.insert(binds[i]);
    }
    // A hand-edited clash leaves two controls on one key: none of it can be trusted.
    if (seen.size() != CONTROLS.size()) reset_controls();
}
