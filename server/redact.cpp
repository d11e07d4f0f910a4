/*
 * Shortens player strings and network addresses to a leading part, with a marker for what was cut.
 */
#include "redact.h"

std::string redact_player(std::string_view player) { return std::string(player.substr(0, 4)) + "..."; }

std::string redact_address(std::string_view addr) {
    if (addr.find(':') != std::string_view::npos) {
        // IPv6: keep the first two groups
        size_t first = addr.find(':');
        // 2001:db8:1::5 has its second colon after db8, giving 2001:db8:...
        size_t second = addr.find(':', first + 1);
        return std::string(addr.substr(0, second)) + ":...";
    }
    size_t first = addr.find('.');
    size_t second = first == std::string_view::npos ? first : addr.find('.', first + 1);
    if (second == std::string_view::npos) return "...";
    return std::string(addr.substr(0, second)) + ".x.x";
}
