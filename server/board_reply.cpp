#include <nlohmann/json.hpp>

#include "board_request.h"

BoardReply error_reply(int status, const std::string& message) {
    BoardReply r;
    r.status = status;
    // The reason may quote what the client sent, which need not be UTF-8.
    r.body = nlohmann::json{{"error", message}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return r;
}
