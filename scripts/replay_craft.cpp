// Makes the replays a hostile client would post, from an honest one, for scripts/replay-abuse.sh:
// values no honest game produces, too much work per frame, too much to unpack, and copies of a
// run made to look new. Uses the replay codec's public encoder and decoder only.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "sim/record/replay_codec.h"

namespace {

const char* const USAGE =
    "usage: skrumble_replay_craft HONEST.skr KIND OUT.skr\n"
    "kinds:\n"
    "  time-negative     one frame time of -3e26 s        time-huge      one frame time of 1e30 s\n"
    "  time-infinite     one infinite frame time          time-zero      100,000 zero-length frames\n"
    "  time-slow         every frame cut in 45 (45x slow motion)\n"
    "  view-negative     one frame's view 720 x -1e30     view-tall      720 x 8000 throughout\n"
    "  view-wide         8192 x 16 throughout\n"
    "  work-touches      a million touches in one frame\n"
    "  memory            two million touches over 2,000 frames: unpacks to about 8 MiB\n"
    "  copy-appended     the same file and one byte more\n"
    "  copy-reencoded    the same run with a key let go that nobody held, encoded again\n"
    "  padded            the same file padded with zeros to 256 KiB\n";

// Builds a move with no touch-down before it; the kinds that pile up work repeat this one event.
ReplayEvent touch_move(float x, float y) {
    ReplayEvent e;
    e.input.kind = InputEvent::Kind::TouchMove;
    e.input.pos = {x, y};
    return e;
}

// False for an unknown kind. bytes is the honest file, r its decoding.
bool craft(const std::string& kind, const std::string& bytes, Replay r, std::string& out) {
    // A third of the way in, despite the name: 900 frames give 300. main refuses a replay without
    // frames, so this index and frame 0 exist.
    const std::size_t mid = r.frames.size() / 3;
    // Changes the start and every frame together, so the replay agrees with itself about its view.
    auto view = [&r](float w, float h) {
        r.start.view_w = w;
        r.start.view_h = h;
        for (ReplayFrame& f : r.frames) {
            f.view_w = w;
            f.view_h = h;
        }
    };
    // This kind and "padded" work on the file's own bytes and return before the encoder, so the
    // honest encoding stays intact at the front.
    if (kind == "copy-appended") {
        out = bytes + '\0';
        return true;
    }
    if (kind == "padded") {
        out = bytes;
        // A file already at 262,144 bytes or more goes out unchanged, since resize would otherwise
        // cut it.
        if (out.size() < 256 * 1024) out.resize(256 * 1024, '\0');
        return true;
    }
    if (kind == "time-negative") {
        r.frames[mid].dt = -3.0e26f;
    } else if (kind == "time-huge") {
        r.frames[mid].dt = 1.0e30f;
    } else if (kind == "time-infinite") {
        r.frames[mid].dt = std::numeric_limits<float>::infinity();
    } else if (kind == "time-zero") {
        // A copy, because the insert below moves the frames. Its events are cleared so that
        // 100,000 repeats add frames but no input.
        ReplayFrame still = r.frames[mid];
        still.dt = 0.0f;
        still.events.clear();
        r.frames.insert(r.frames.begin() + static_cast<std::ptrdiff_t>(mid), 100000, still);
    } else if (kind == "time-slow") {
        // Each frame becomes 45 that share its time, so a 0.045 s frame turns into 45 of 0.001 s
        // and the run's total length stays about the same.
        std::vector<ReplayFrame> slow;
        slow.reserve(r.frames.size() * 45);
        for (const ReplayFrame& f : r.frames)
            for (int i = 0; i < 45; ++i) {
                slow.push_back(f);
                slow.back().dt = f.dt / 45.0f;
                // Only the first slice keeps the events; otherwise each touch or key would play 45
                // times.
                if (i > 0) slow.back().events.clear();
            }
        r.frames = std::move(slow);
    } else if (kind == "view-negative") {
        r.frames[mid].view_h = -1.0e30f;
    } else if (kind == "view-tall") {
        view(720.0f, 8000.0f);
    } else if (kind == "view-wide") {
        view(8192.0f, 16.0f);
    } else if (kind == "work-touches") {
        r.frames[mid].events.insert(r.frames[mid].events.end(), 1000000, touch_move(360.0f, 640.0f));
    } else if (kind == "memory") {
        // 2,000 frames with 1,000 touches each make the two million. It stops at the last frame,
        // so a shorter run gets fewer: 1,500 frames start at 500 and take one million.
        for (std::size_t i = 0; i < 2000 && mid + i < r.frames.size(); ++i)
            r.frames[mid + i].events.insert(r.frames[mid + i].events.end(), 1000, touch_move(360.0f, 640.0f));
    } else if (kind == "copy-reencoded") {
        // The extra event makes the encoded bytes differ from the honest file's.
        ReplayEvent up;
        up.input.kind = InputEvent::Kind::KeyUp;
        up.input.key = Key::Other;
        r.frames[0].events.push_back(up);
    } else {
        // Leaves out untouched, and main then writes no file.
        return false;
    }
    // Every kind that edited the decoded replay ends here; the encoder has to accept values such
    // as an infinite time.
    out = encode_replay(r);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        // Asked-for help goes to stdout with exit code 0; a wrong argument count prints the same
        // text to stderr and exits with 2.
        std::fputs(USAGE, argc == 2 && std::string(argv[1]) == "--help" ? stdout : stderr);
        return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Replay r;
    std::string error;
    // The input must decode and hold a frame before craft runs, since craft indexes frames without
    // checking.
    if (!in || !decode_replay(bytes, r, error) || r.frames.empty()) {
        std::fprintf(stderr, "skrumble_replay_craft: %s: %s\n", argv[1], error.empty() ? "no frames" : error.c_str());
        return 2;
    }
    std::string out;
    // Crafting comes before the output is opened, so an unknown kind doesn't empty an existing
    // file.
    if (!craft(argv[2], bytes, r, out)) {
        std::fprintf(stderr, "skrumble_replay_craft: unknown kind %s\n%s", argv[2], USAGE);
        return 2;
    }
    std::ofstream(argv[3], std::ios::binary) << out;
    return 0;
}
