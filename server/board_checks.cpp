/*
 * Validates the values clients send and turns a request body into flat JSON. The checks hold no
 * state; apart from the two clock readers, each answer depends on its arguments alone. A body goes
 * through parse_flat_object first, which limits its shape and sizes but not what its fields mean;
 * the single-value checks do that. A board id must pass check_board before check_board_open, whose
 * date arithmetic assumes a well-formed date.
 */
#include "board_checks.h"

#include <algorithm>
#include <chrono>
#include <vector>
#include <nlohmann/json.hpp>

#include "base/board_ids.h"
#include "base/calendar.h"

namespace {

bool digits(std::string_view s) {
    // Refusing empty text here is what rejects a missing part, as in "3--7".
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A plain decimal without leading zeros, within lo..hi.
bool small_number(std::string_view s, int lo, int hi) {
    // The length limit also keeps v from overflowing; "0" passes but "07" does not.
    if (!digits(s) || s.size() > 3 || (s.size() > 1 && s[0] == '0')) return false;
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v >= lo && v <= hi;
}

}  // namespace

std::string check_game(std::string_view game) { return game == GAME_ID ? "" : "unknown game"; }

std::string check_player(std::string_view player) {
    return is_player_id(player) ? "" : "player must be 16 lower-case hex digits";
}

std::string check_name_code(std::string_view code) {
    const char* bad = "name_code must be adjective-noun-number (0-15, 0-15, 1-99)";
    size_t a = code.find('-');
    if (a == std::string_view::npos) return bad;
    size_t b = code.find('-', a + 1);
    if (b == std::string_view::npos) return bad;
    // The last part runs to the end of the text, so in "3-4-5-6" it is "5-6" and fails on the
    // dash.
    if (!small_number(code.substr(0, a), 0, 15) || !small_number(code.substr(a + 1, b - a - 1), 0, 15) ||
        !small_number(code.substr(b + 1), 1, 99))
        return bad;
    return "";
}

std::string check_score(const nlohmann::json& score) {
    // Only JSON integers: 1.5, 1e3, "100" and true are refused.
    if (!score.is_number_integer()) return "score must be a whole number";
    // Unsigned values are compared as unsigned, since one above the signed range could turn
    // negative if read as long long.
    bool ok = score.is_number_unsigned() ? score.get<unsigned long long>() <= static_cast<unsigned long long>(SCORE_CAP) &&
                                               score.get<unsigned long long>() >= 1
                                         : score.get<long long>() >= 1 && score.get<long long>() <= SCORE_CAP;
    if (!ok) return "score must be from 1 to " + std::to_string(SCORE_CAP);
    return "";
}

long long utc_today() {
    using namespace std::chrono;
    return floor<days>(system_clock::now()).time_since_epoch().count();
}

namespace {
// Days since 1970-01-01 of a board id check_board has passed.
long long board_day(std::string_view board) {
    using namespace std::chrono;
    // Skips the six characters of "daily:"; the fixed offsets below rely on YYYY-MM-DD, and stoi
    // would throw on text without digits.
    std::string_view d = board.substr(6);
    int y = std::stoi(std::string(d.substr(0, 4)));
    unsigned m = static_cast<unsigned>(std::stoi(std::string(d.substr(5, 2))));
    unsigned dd = static_cast<unsigned>(std::stoi(std::string(d.substr(8, 2))));
    return sys_days(year_month_day{year(y), month(m), day(dd)}).time_since_epoch().count();
}
}  // namespace

std::string check_board(std::string_view board, long long today, bool for_post) {
    const char* bad = "board must be daily:YYYY-MM-DD with a real date";
    if (board.size() != 16 || board.substr(0, 6) != "daily:") return bad;
    // The same check the game makes before it sends a date.
    if (!is_calendar_date(board.substr(6))) return bad;
    // Posts skip both the day-ahead limit and the 2020 floor, so their time window rests on
    // check_board_open.
    if (for_post) return "";
    if (board_day(board) > today + 1) return "that day has not started anywhere yet";
    // Text order is date order here: "2019-12-31" sorts before "2020", "2020-01-01" after it.
    if (board.substr(6) < "2020") return bad;
    return "";
}

std::string check_board_open(std::string_view board, long long now_s) {
    // The window runs from 10:00 UTC the day before the board's date to 15:00 UTC the day after,
    // end excluded.
    const long long begins = board_day(board) * DAY_S - FIRST_ZONE_AHEAD_S;
    const long long ends = (board_day(board) + 1) * DAY_S + LAST_ZONE_BEHIND_S + POST_GRACE_S;
    if (now_s < begins) return "that day has not begun anywhere on Earth yet";
    if (now_s >= ends) return "that day has ended everywhere: its board is closed";
    return "";
}

long long utc_now_s() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string parse_flat_object(const std::string& body, nlohmann::json& out, std::string_view long_key,
                              std::size_t long_max) {
    std::vector<std::string> seen;
    // A key given twice is refused, as in the query: no two readings of one body may differ.
    std::string twice;
    // Repeats must be caught during parsing, because the finished object keeps one value per key.
    // Depth 1 means the outermost object's own keys.
    auto keys = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && twice.empty()) {
            const std::string& k = parsed.get_ref<const std::string&>();
            if (std::find(seen.begin(), seen.end(), k) != seen.end()) twice = k;
            seen.push_back(k);
        }
        return true;
    };
    // The false makes bad JSON come back as a discarded value instead of an exception.
    out = nlohmann::json::parse(body, keys, false);
    if (out.is_discarded()) return "body is not valid JSON";
    if (!twice.empty()) return twice + " is given twice";
    if (!out.is_object()) return "body must be a JSON object";
    for (const auto& [key, v] : out.items()) {
        if (v.is_object() || v.is_array()) return "nested values are not accepted";
        if (key.size() > 32) return "field name too long";
        // Without the empty test, a field named "" would match the default long_key and get a
        // limit of 0.
        const std::size_t max = !long_key.empty() && key == long_key ? long_max : 128;
        if (v.is_string() && v.get_ref<const std::string&>().size() > max) return key + " is too long";
    }
    return "";
}
