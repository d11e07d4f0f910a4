/*
 * Decides which URLs may be requested: https to a named host, plain http to this machine alone.
 * The scheme picks the test that the result of host_after must pass, and an empty host fails both.
 */
#include <string>

#include "ports/net.h"

namespace {
bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The host part of a URL after its scheme, without the port; IPv6 keeps its brackets.
std::string host_after(const std::string& url, size_t from) {
    size_t end = url.find_first_of("/?#", from);
    std::string auth = url.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (auth.find('@') != std::string::npos) return "";  // no logins in addresses
    if (!auth.empty() && auth[0] == '[') {
        size_t close = auth.find(']');
        return close == std::string::npos ? "" : auth.substr(0, close + 1);
    }
    // Without a colon find gives npos, and substr keeps the whole host.
    return auth.substr(0, auth.find(':'));
}

bool loopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four plain numbers.
    int parts = 0, value = -1;
    for (char c : host + ".") {
        if (c == '.') {
            if (value < 0 || value > 255) return false;
            if (parts == 0 && value != 127) return false;
            ++parts;
            value = -1;
        } else if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            // Tested at each digit, so a long run of digits stops before value can overflow.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4;
}
}  // namespace

bool net_url_allowed(const std::string& url) {
    for (char c : url)
        if (c <= ' ' || c == 127) return false;
    if (starts_with(url, "https://")) return !host_after(url, 8).empty();
    if (starts_with(url, "http://")) return loopback(host_after(url, 7));
    return false;
}
