/*
 * Lists the movable controls with their starting keys, and turns keys into text and back. Keys
 * called by a word come from NAMED, while letters and digits go through key_char and key_of_char.
 */
#include "content/controls.h"

#include <cstddef>
#include <string>

// Rows must keep the order of Control, because name_of uses the enum's value as the index.
const std::array<ControlDef, 7> CONTROLS = {{
    {"left", "Waddle left", Key::A},
    {"right", "Waddle right", Key::D},
    {"up", "Waddle up", Key::W},
    {"down", "Waddle down", Key::S},
    {"scream", "Scream", Key::Space},
    {"brown", "Code Brown (hold)", Key::B},
    {"pause", "Pause", Key::P},
}};

std::string_view name_of(Control c) { return CONTROLS[static_cast<std::size_t>(c)].id; }

bool key_is_fixed(Key k) {
    return k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down || k == Key::Enter ||
           k == Key::Escape || k == Key::F11 || k == Key::Other;
}

namespace {
constexpr struct {
    Key key;
    std::string_view name, label;
} NAMED[] = {
    {Key::Space, "SPACE", "Space"}, {Key::Tab, "TAB", "Tab"},       {Key::Shift, "SHIFT", "Shift"},
    {Key::Ctrl, "CTRL", "Ctrl"},    {Key::Enter, "ENTER", "Enter"}, {Key::Escape, "ESC", "Esc"},
    {Key::Left, "LEFT", "Left"},    {Key::Right, "RIGHT", "Right"}, {Key::Up, "UP", "Up"},
    {Key::Down, "DOWN", "Down"},    {Key::F11, "F11", "F11"},
};
// Letters and digits, upper case, each its own name.
constexpr std::string_view CHAR_NAMES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
}  // namespace

std::string_view key_name(Key k) {
    for (const auto& n : NAMED)
        if (n.key == k) return n.name;
    // A zero character means the key has none, and the name stays empty.
    if (const char c = key_char(k)) {
        const char up = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const auto at = CHAR_NAMES.find(up);
        // Returns a view into the static CHAR_NAMES, not of the local up, which would dangle after
        // the return. A 'q' becomes 'Q', found at 16.
        if (at != std::string_view::npos) return CHAR_NAMES.substr(at, 1);
    }
    return "";
}

std::string_view key_label(Key k) {
    for (const auto& n : NAMED)
        if (n.key == k) return n.label;
    return key_name(k);
}

// Takes key_name's spelling, case included: "SPACE" is found, but the label "Space" ends as Other,
// as does an empty name.
Key key_named(std::string_view name) {
    for (const auto& n : NAMED)
        if (n.name == name) return n.key;
    if (name.size() == 1) return key_of_char(name[0]);
    return Key::Other;
}
