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

// "daily:YYYY-MM-DD" of a real date. Posts may name only a date near today
// (from two days back to a day ahead, for players' time zones and late rounds);
// reads any date from 2020 up to a day ahead. today is days since 1970-01-01, UTC.
std::string check_board(std::string_view board, long long today, bool for_post);
long long utc_today();

// Parses a request body that must be one flat JSON object: no arrays or objects
// inside, every string at most 128 bytes.
// long_key, when given, may hold text up to long_max characters (a post's replay).
std::string parse_flat_object(const std::string& body, nlohmann::json& out, std::string_view long_key = {},
                              std::size_t long_max = 0);
