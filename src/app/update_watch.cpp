/*
 * Prints an update notice as one JSON line; until there is one, each check returns early and a
 * later frame tries again.
 */
#include "app/update_watch.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "main/game.h"

void UpdateWatch::check() {
    if (printed_ || g_.upd.empty()) return;
    printed_ = true;
    nlohmann::json j;
    j["event"] = "update";
    j["version"] = g_.upd.version;
    j["title"] = g_.upd.title;
    j["url"] = g_.upd.url;
    std::cout << j.dump() << std::endl;
}
