#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Checks on what clients send. Each returns "" when the value is fine, else the
// reason, which goes back to the client as the error.

constexpr long long SCORE_CAP = 10000000;  // no honest round comes near it

std::string check_game(std::string_view game);
std::string check_player(std::string_view player);       // 16 lower-case hex digits
std::string check_name_code(std::string_view code);      // "A-N-K": 0-15, 0-15, 1-99, plain decimals
std::string check_score(const nlohmann::json& score);    // a whole number from 1 to the cap

// "daily:YYYY-MM-DD" of a real date. Reads may name any date from 2020 up to a day
// ahead; for posts, when the date may be posted is check_board_open's. today is days
// since 1970-01-01, UTC.
std::string check_board(std::string_view board, long long today, bool for_post);

// A date begins first at UTC+14 and ends last at UTC-12; its board takes posts all that
// time, and for a grace after, for posts a client sends again after a failure.
constexpr long long DAY_S = 86400;
constexpr long long FIRST_ZONE_AHEAD_S = 14 * 3600;
constexpr long long LAST_ZONE_BEHIND_S = 12 * 3600;
constexpr long long POST_GRACE_S = 3 * 3600;

// "" while a board check_board has passed takes posts at now_s (seconds since 1970, UTC),
// else why not.
std::string check_board_open(std::string_view board, long long now_s);
long long utc_now_s();
long long utc_today();

// Parses a request body that must be one flat JSON object: no arrays or objects
// inside, every string at most 128 bytes.
// long_key, when given, may hold text up to long_max characters (a post's replay).
std::string parse_flat_object(const std::string& body, nlohmann::json& out, std::string_view long_key = {},
                              std::size_t long_max = 0);
