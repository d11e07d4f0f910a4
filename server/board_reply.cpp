#include <nlohmann/json.hpp>

#include "board_request.h"

BoardReply error_reply(int status, const std::string& message) {
    BoardReply r;
    r.status = status;
    r.body = nlohmann::json{{"error", message}}.dump();
    return r;
}
