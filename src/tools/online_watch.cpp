/*
 * Compares the game's online state with what was last reported and prints a JSON line to stdout
 * when it differs. The update and post reports come first because the board report can leave the
 * function early.
 */
#include "tools/online_watch.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "sim/game.h"
#include "sim/online/post_state.h"

void OnlineWatch::check() {
    if (!update_printed_ && !g_.online.upd.empty()) {
        update_printed_ = true;
        nlohmann::json j;
        j["event"] = "update";
        j["version"] = g_.online.upd.version;
        j["title"] = g_.online.upd.title;
        j["url"] = g_.online.upd.url;
        std::cout << j.dump() << std::endl;
    }
    // post_ starts as None, so nothing is printed until a post leaves that state.
    if (g_.online.lb_post_state != post_) {
        post_ = g_.online.lb_post_state;
        nlohmann::json j;
        j["event"] = "post";
        j["date"] = g_.online.lb_post_date;
        j["state"] = std::string(name_of(post_));
        if (post_ == PostState::Refused) j["reason"] = g_.online.lb_post_reason;
        std::cout << j.dump() << std::endl;
    }
    // The statuses of a request still on its way are not an outcome.
    if (g_.online.lb_status == status_ || g_.online.lb_status == "Loading..." || g_.online.lb_status == "Deleting...")
        return;
    status_ = g_.online.lb_status;
    // An emptied status is remembered but not printed, so the same outcome arriving after it
    // counts as new.
    if (status_.empty()) return;
    nlohmann::json j;
    j["event"] = "board";
    j["date"] = g_.online.lb_view_date;
    j["status"] = status_;
    j["rows"] = g_.online.lb_rows.size();
    j["on"] = g_.settings.online_on;
    std::cout << j.dump() << std::endl;
}
