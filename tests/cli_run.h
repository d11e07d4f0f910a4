#pragma once
// Runs the skrumble binary as a child process and collects what it prints.
#include <stdio.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

struct CliResult {
    int status = -1;                 // exit status, -1 when it did not exit normally
    std::vector<std::string> lines;  // stdout, one entry per line
};

// home stands in for HOME and XDG_DATA_HOME, so a run can never reach the real
// per-user data directory even when it is not given --data-dir.
inline CliResult run_program(const std::string& bin, const std::string& args, const std::string& home) {
    CliResult r;
    std::string cmd = "env HOME='" + home + "' XDG_DATA_HOME='" + home + "/xdg' '" + bin + "' " + args +
                      " 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return r;
    std::string cur;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                r.lines.push_back(cur);
                cur.clear();
            } else {
                cur += buf[i];
            }
        }
    }
    if (!cur.empty()) r.lines.push_back(cur);
    int rc = pclose(f);
    if (rc != -1 && WIFEXITED(rc)) r.status = WEXITSTATUS(rc);
    return r;
}

inline CliResult run_cli(const std::string& args, const std::string& home) { return run_program(SKRUMBLE_BIN, args, home); }

// Width and height from a PNG file's header; (0, 0) when it cannot be read.
inline std::pair<int, int> png_size(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char b[24] = {};
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return {0, 0};
    auto be = [&](int o) { return (b[o] << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3]; };
    return {be(16), be(20)};
}
