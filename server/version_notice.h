#pragma once
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

// The update notice: a small JSON file the operator edits, holding exactly the
// reply (version, title, url). It is read again whenever it changes on disk.
class VersionNotice {
public:
    VersionNotice(std::string path, std::string public_url);

    // The reply body, or nothing when there is no file or it is unusable.
    std::optional<std::string> reply();

private:
    void reload();

    std::string path_, public_url_;
    std::mutex mu_;
    bool seen_ = false;
    timespec mtime_{};
    long long size_ = -1;
    std::optional<std::string> body_;
};
