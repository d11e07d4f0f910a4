/*
 * Serves a JSON notice from memory and rereads its file only when stat() shows a new time or size.
 * reply() does that check on each call under mu_ and calls reload() with the lock held; reload()
 * either sets body_ or leaves it empty. Problems are logged when they are found, not on each
 * request.
 */
#include "version_notice.h"

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

VersionNotice::VersionNotice(std::string path, std::string public_url)
    : path_(std::move(path)), public_url_(std::move(public_url)) {}

std::optional<std::string> VersionNotice::reply() {
    if (path_.empty()) return std::nullopt;
    std::lock_guard lock(mu_);
    struct stat st {};
    if (stat(path_.c_str(), &st) != 0) {
        // Logged on the first call or when a notice had been served until now, so a file that
        // stays missing doesn't fill the log.
        if (body_ || !seen_) std::cerr << "skrumble-board: no update notice (" << path_ << " is missing)\n";
        seen_ = true;
        body_.reset();
        // No real file has size -1, so one that comes back is reloaded even with its old
        // modification time.
        size_ = -1;
        return std::nullopt;
    }
    if (!seen_ || st.st_mtim.tv_sec != mtime_.tv_sec || st.st_mtim.tv_nsec != mtime_.tv_nsec || st.st_size != size_) {
        seen_ = true;
        // Recorded before the read and even if the file proves unusable: a bad file is reported
        // once and not parsed again until it changes.
        mtime_ = st.st_mtim;
        size_ = st.st_size;
        reload();
    }
    return body_;
}

void VersionNotice::reload() {
    body_.reset();
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value, which fails is_object() below
    // and ends in the same message as a wrong shape.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    auto is_text = [&](const char* k) { return j.contains(k) && j[k].is_string() && !j[k].get_ref<const std::string&>().empty(); };
    bool ok = j.is_object() && is_text("version") && is_text("url") && (!j.contains("title") || j["title"].is_string());
    if (ok)
        for (const auto& [k, v] : j.items())
            if (k != "version" && k != "title" && k != "url") ok = false;
    if (!ok) {
        std::cerr << "skrumble-board: " << path_
                  << " must be a JSON object with the strings version and url and, if wanted, title; no notice until it is\n";
        return;
    }
    const std::string& url = j["url"].get_ref<const std::string&>();
    // The added slash stops a longer host name that merely begins with public_url_ from matching.
    // A mismatch only warns; the notice is still served.
    if (!public_url_.empty() && url.rfind(public_url_ + "/", 0) != 0)
        std::cerr << "skrumble-board: the notice's url is not under " << public_url_ << "/, so the game will ignore it\n";
    body_ = j.dump();
}
