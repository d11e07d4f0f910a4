#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "board_request.h"
#include "chunk_cache.h"

// The files of one directory (the game's web build) over GET at their paths under "/", with
// "/" and every ".../" meaning index.html. Nothing outside the directory can be reached, whatever
// the path says: no "..", no hidden files, no symbolic link that leads out. Files are streamed in pieces
// from a small shared cache, carry ETag and Last-Modified (so a browser revalidates for a 304), and a
// copy compressed beforehand beside a file (name.br, name.gz, no older than it) goes to clients that
// take that encoding.
class StaticFiles {
public:
    explicit StaticFiles(const std::filesystem::path& root);
    // False when the directory does not exist.
    bool ok() const { return !root_.empty(); }
    BoardReply handle(const BoardRequest& req, const std::string& path) const;
    // The media type for a file name's extension; browsers compile modules only as application/wasm.
    static std::string content_type(const std::string& extension);

private:
    // The file as canonical path when it is a regular file inside the root, else empty.
    std::filesystem::path inside(const std::filesystem::path& p) const;

    std::filesystem::path root_;  // canonical
    std::shared_ptr<ChunkCache> pieces_;
};
