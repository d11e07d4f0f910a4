#pragma once
#include <filesystem>
#include <string>

#include "board_request.h"

// The files of one directory (the game's web build) over GET at their paths under "/", with
// "/" and every ".../" meaning index.html. Nothing outside the directory can be reached, whatever
// the path says: no "..", no hidden files, no symbolic link that leads out.
class StaticFiles {
public:
    explicit StaticFiles(const std::filesystem::path& root);
    // False when the directory does not exist.
    bool ok() const { return !root_.empty(); }
    BoardReply handle(const BoardRequest& req, const std::string& path) const;
    // The media type for a file name's extension; browsers compile modules only as application/wasm.
    static std::string content_type(const std::string& extension);

private:
    std::filesystem::path root_;  // canonical
};
