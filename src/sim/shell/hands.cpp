// How-to lines for the hands last used, with the keys the controls are on written in.
#include <string>
#include <utility>

#include "sim/game.h"
#include "sim/shell/input.h"

namespace {
constexpr std::string_view MOVE_MARK = "{move}";
constexpr Control MOVE_CONTROLS[] = {Control::Up, Control::Left, Control::Down, Control::Right};
}  // namespace

std::string& hands_line(const InputState& input, const HandsLine& line, std::string& out) {
    // Written into out in place, so a line drawn every frame allocates nothing once warmed up.
    out.assign(line.for_hands(input.hands));
    if (const auto at = out.find(MOVE_MARK); at != std::string::npos) {
        bool letters = true;
        for (const Control c : MOVE_CONTROLS) letters = letters && key_name(bound(input, c)).size() == 1;
        out.erase(at, MOVE_MARK.size());
        std::size_t pos = at;
        for (const Control c : MOVE_CONTROLS) {
            // WASD reads as one word; keys with longer names get a slash between them.
            if (pos != at && !letters) out.insert(pos++, 1, '/');
            const std::string_view name = key_name(bound(input, c));
            out.insert(pos, name);
            pos += name.size();
        }
    }
    const std::pair<std::string_view, Control> marks[] = {{"{scream}", Control::Scream}, {"{brown}", Control::Brown}};
    for (const auto& [mark, control] : marks)
        if (const auto at = out.find(mark); at != std::string::npos)
            out.replace(at, mark.size(), key_label(bound(input, control)));
    return out;
}
