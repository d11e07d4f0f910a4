/*
 * Turns a Replay into bytes and back. Encoding writes the start record, the frames as changes from
 * the one before, and the result into a payload, then puts a head in front and deflates the
 * payload where asked and possible. Decoding checks the head, unpacks, reads the payload in the
 * same order, writes it again to compare, and asks ReplayBounds last. Writer and reader carry the
 * same running state (previous frame, last tick count, last grid position), so a change to one
 * needs the same change in the other.
 */
#include "sim/record/replay_codec.h"

#include <cmath>
#include <cstdint>

#if SKRUMBLE_ZLIB
#include <zlib.h>
#endif

#include "content/rules_version.h"
#include "sim/record/byte_reader.h"
#include "sim/record/byte_writer.h"
#include "sim/record/replay_bounds.h"
#include "sim/record/replay_start_fields.h"

namespace {
constexpr char MAGIC[4] = {'S', 'K', 'R', 'P'};
// Both functions that read a head refuse any other number, so a change to the byte layout needs a
// new one, or files of the old layout would be misread.
constexpr uint8_t FORMAT = 3;
// How the payload is stored: deflated where the build has zlib (the desktop and the service),
// as it is where it has not (the web build, whose Emscripten has no zlib without downloading it).
constexpr uint8_t STORED = 0;
constexpr uint8_t DEFLATED = 1;
// Far beyond a real round (a 150 s round at 60 frames a second is some tens of kilobytes
// unpacked): a file claiming more is refused before anything is unpacked, and what it unpacks to
// stays a few tens of megabytes once read.
constexpr uint32_t MAX_PAYLOAD = 1u << 20;
// Tables inside tables: the save has one level; anything deeper is not ours.
constexpr int MAX_DEPTH = 4;

// Frame flags.
constexpr uint8_t NEW_DT = 1;
constexpr uint8_t NEW_MOVES = 2;
constexpr uint8_t NEW_VIEW = 4;
constexpr uint8_t HAS_EVENTS = 8;
// Excludes NEW_DT: a changed dt goes out either as ticks or as a float, and read_payload refuses a
// frame that claims both.
constexpr uint8_t NEW_TICKS = 16;

// The kind goes first as its enum number, which makes the order of ConfigValue::Kind part of the
// file format. Lists and tables put their count before their items, and a table calls this again
// for each value it holds.
void put_value(ByteWriter& w, const ConfigValue& v) {
    w.u8(static_cast<uint8_t>(v.kind));
    switch (v.kind) {
        case ConfigValue::Kind::Int: w.svarint(v.i); break;
        case ConfigValue::Kind::Real: w.f64(v.d); break;
        case ConfigValue::Kind::Bool: w.u8(v.b ? 1 : 0); break;
        case ConfigValue::Kind::Text: w.text(v.s); break;
        case ConfigValue::Kind::List:
            w.varint(v.list.size());
            for (const std::string& s : v.list) w.text(s);
            break;
        case ConfigValue::Kind::Table:
            w.varint(v.table.size());
            for (const auto& [k, x] : v.table) {
                w.text(k);
                put_value(w, x);
            }
            break;
    }
}

// Reads what put_value wrote. List and table items are appended, so v must come in empty. A save's
// own values start at depth 0; one at depth 4 is still read and one at 5 is refused, which bounds
// the recursion whatever the input holds.
bool get_value(ByteReader& r, ConfigValue& v, int depth) {
    uint8_t kind = r.u8();
    // Checked before the cast, and counts on Table being the last kind in the enum.
    if (kind > static_cast<uint8_t>(ConfigValue::Kind::Table) || depth > MAX_DEPTH) return false;
    v.kind = static_cast<ConfigValue::Kind>(kind);
    switch (v.kind) {
        case ConfigValue::Kind::Int: v.i = r.svarint(); break;
        case ConfigValue::Kind::Real: v.d = r.f64(); break;
        case ConfigValue::Kind::Bool: v.b = r.u8() != 0; break;
        case ConfigValue::Kind::Text: v.s = r.text(); break;
        case ConfigValue::Kind::List: {
            uint64_t n = r.varint();
            // A count beyond the bytes left is refused before the loop, so a few bytes cannot ask
            // for billions of items.
            if (n > r.left()) return false;
            for (uint64_t i = 0; i < n && !r.failed; ++i) v.list.push_back(r.text());
            break;
        }
        case ConfigValue::Kind::Table: {
            uint64_t n = r.varint();
            if (n > r.left()) return false;
            for (uint64_t i = 0; i < n && !r.failed; ++i) {
                std::string k = r.text();
                ConfigValue x;
                if (!get_value(r, x, depth + 1)) return false;
                v.table.emplace_back(std::move(k), std::move(x));
            }
            break;
        }
    }
    return !r.failed;
}

// Positions on a grid of 1/16 view unit (the backends' and the autopilot's are), as steps from
// the event before, so a drag costs a few bytes a frame.
constexpr float GRID = 16.0f;
constexpr uint8_t ON_GRID = 0x20;
// The last position written or read on the grid, in sixteenths of a view unit. One is kept for the
// whole payload, shared by the mouse and all fingers, and starts at 0, 0 on both sides.
struct GridAt {
    int64_t x = 0;
    int64_t y = 0;
};

// True only when v survives the trip to the grid and back. 10.5 becomes 168 and returns as 10.5;
// 10.3 becomes 165, returns as 10.3125 and is refused.
bool grid_of(float v, int64_t& out) {
    // Written as a negated range so that NaN fails too; the range also keeps the scaled value well
    // inside what lround can return.
    if (!(v > -1.0e5f && v < 1.0e5f)) return false;
    out = static_cast<int64_t>(std::lround(v * GRID));
    return static_cast<float>(out) / GRID == v;
}

bool is_key(InputEvent::Kind k) { return k == InputEvent::Kind::KeyDown || k == InputEvent::Kind::KeyUp; }
bool is_pad_button(InputEvent::Kind k) { return k == InputEvent::Kind::PadDown || k == InputEvent::Kind::PadUp; }

// A lifecycle notification is one byte with the top bit set. An input event's first byte holds its
// kind, 0x10 for a key's auto-repeat and ON_GRID for a position on the grid; then a key or a pad
// button as a byte, a stick's deflection as two floats, or a touch's index and position.
void put_event(ByteWriter& w, const ReplayEvent& e, GridAt& at) {
    if (e.lifecycle) {
        w.u8(0x80 | static_cast<uint8_t>(e.life));
        return;
    }
    const InputEvent& ev = e.input;
    if (is_key(ev.kind)) {
        // The repeat bit is written for KeyDown alone, since get_event refuses it on any other
        // kind.
        w.u8(static_cast<uint8_t>(static_cast<uint8_t>(ev.kind) | (ev.repeat && ev.kind == InputEvent::Kind::KeyDown ? 0x10 : 0)));
        w.u8(static_cast<uint8_t>(ev.key));
        return;
    }
    if (is_pad_button(ev.kind)) {
        w.u8(static_cast<uint8_t>(ev.kind));
        w.u8(static_cast<uint8_t>(ev.pad));
        return;
    }
    if (ev.kind == InputEvent::Kind::PadStick) {
        w.u8(static_cast<uint8_t>(ev.kind));
        w.f32(ev.pos.x);
        w.f32(ev.pos.y);
        return;
    }
    int64_t gx = 0, gy = 0;
    // Both coordinates must be on the grid, or both go out as floats. With the last position at
    // 160, 80, a touch at 10.5, 5 is 168, 80 on the grid and is written as the steps 8 and 0.
    const bool grid = grid_of(ev.pos.x, gx) && grid_of(ev.pos.y, gy);
    w.u8(static_cast<uint8_t>(static_cast<uint8_t>(ev.kind) | (grid ? ON_GRID : 0)));
    w.svarint(ev.index);
    if (grid) {
        w.svarint(gx - at.x);
        w.svarint(gy - at.y);
        // Moves only for a position on the grid; one sent as floats leaves it alone, and get_event
        // does the same.
        at = {gx, gy};
    } else {
        w.f32(ev.pos.x);
        w.f32(ev.pos.y);
    }
}

// Checks each number against the last value of its enum before the cast, so a value added at the
// end of one of those enums needs its limit here moved. Something odd that still passes, such as
// ON_GRID on a key, shows up when decode_replay writes the payload again.
bool get_event(ByteReader& r, ReplayEvent& e, GridAt& at) {
    uint8_t head = r.u8();
    if (head & 0x80) {
        uint8_t life = head & 0x7f;
        if (life > static_cast<uint8_t>(Lifecycle::Quit)) return false;
        e.lifecycle = true;
        e.life = static_cast<Lifecycle>(life);
        return !r.failed;
    }
    // No event sets this bit.
    if (head & 0x40) return false;
    uint8_t kind = head & 0x0f;
    if (kind > static_cast<uint8_t>(InputEvent::Kind::PadStick)) return false;
    InputEvent& ev = e.input;
    ev.kind = static_cast<InputEvent::Kind>(kind);
    ev.repeat = (head & 0x10) != 0;
    if (ev.repeat && ev.kind != InputEvent::Kind::KeyDown) return false;
    if (is_key(ev.kind)) {
        uint8_t key = r.u8();
        if (key > static_cast<uint8_t>(Key::Ctrl)) return false;
        ev.key = static_cast<Key>(key);
    } else if (is_pad_button(ev.kind)) {
        uint8_t pad = r.u8();
        if (pad > static_cast<uint8_t>(PadButton::Right)) return false;
        ev.pad = static_cast<PadButton>(pad);
    } else if (ev.kind == InputEvent::Kind::PadStick) {
        ev.pos.x = r.f32();
        ev.pos.y = r.f32();
    } else {
        int64_t idx = r.svarint();
        if (idx < 0 || idx > ReplayBounds::MAX_TOUCH_INDEX) return false;
        ev.index = static_cast<int>(idx);
        if (head & ON_GRID) {
            at.x += r.svarint();
            at.y += r.svarint();
            // Whole numbers up to 1 << 24 are exact in a float, so the division below gives back
            // the very position that was on the grid.
            if (at.x < -(1 << 24) || at.x > (1 << 24) || at.y < -(1 << 24) || at.y > (1 << 24)) return false;
            ev.pos = {static_cast<float>(at.x) / GRID, static_cast<float>(at.y) / GRID};
        } else {
            ev.pos.x = r.f32();
            ev.pos.y = r.f32();
        }
    }
    return !r.failed;
}

void put(ByteWriter& w, const Config& save) {
    const auto& sections = save.sections();
    w.varint(sections.size());
    for (const auto& [name, keys] : sections) {
        w.text(name);
        w.varint(keys.size());
        for (const auto& [k, v] : keys) {
            w.text(k);
            put_value(w, v);
        }
    }
}
// The put overloads are picked by the type of each start field in put_start, so a field of a new
// type needs a put here and a matching get below.
void put(ByteWriter& w, bool v) { w.u8(v ? 1 : 0); }
void put(ByteWriter& w, int v) { w.svarint(v); }
void put(ByteWriter& w, uint64_t v) { w.u64(v); }
void put(ByteWriter& w, float v) { w.f32(v); }
void put(ByteWriter& w, const Vec2& v) {
    w.f32(v.x);
    w.f32(v.y);
}
void put(ByteWriter& w, const std::string& v) { w.text(v); }

bool get(ByteReader& r, Config& save) {
    uint64_t n = r.varint();
    if (n > r.left()) return false;
    for (uint64_t i = 0; i < n && !r.failed; ++i) {
        std::string name = r.text();
        save.add_section(name);
        uint64_t k = r.varint();
        if (k > r.left()) return false;
        for (uint64_t j = 0; j < k && !r.failed; ++j) {
            std::string key = r.text();
            ConfigValue v;
            // A key given twice would be a second way to write the same save.
            if (!get_value(r, v, 0) || save.find(name, key)) return false;
            save.set(name, key, std::move(v));
        }
    }
    return !r.failed;
}
// Only 0 and 1 are taken: any other byte would be a second way to write true.
bool get(ByteReader& r, bool& v) {
    const uint8_t b = r.u8();
    v = b != 0;
    return b <= 1;
}
// The range is tested on the 64-bit value, so 2147483648 is refused rather than passed on as a
// wrapped int.
bool get(ByteReader& r, int& v) {
    const int64_t x = r.svarint();
    v = static_cast<int>(x);
    return x >= INT32_MIN && x <= INT32_MAX;
}
// Reads like this one return true even when the input runs out; get_start looks at r.failed after
// each field.
bool get(ByteReader& r, uint64_t& v) {
    v = r.u64();
    return true;
}
bool get(ByteReader& r, float& v) {
    v = r.f32();
    return true;
}
bool get(ByteReader& r, Vec2& v) {
    v.x = r.f32();
    v.y = r.f32();
    return true;
}
bool get(ByteReader& r, std::string& v) {
    v = r.text();
    return true;
}

// The order in which each_start_field visits the fields is the order in the file, and no names are
// written, so moving, adding or removing a field changes the format.
void put_start(ByteWriter& w, const ReplayStart& s) {
    each_start_field([&](const char*, const auto& field) { put(w, s.*field.m); });
}

// The visit cannot be cut short, but once ok is false the remaining fields are neither read nor
// set.
bool get_start(ByteReader& r, ReplayStart& s) {
    bool ok = true;
    each_start_field([&](const char*, const auto& field) { ok = ok && get(r, s.*field.m) && !r.failed; });
    return ok;
}

// A frame's dt as whole ticks of 1/1024 s when it is exactly that (the window's and the web's
// frame times are), so a changed dt costs a byte or two instead of four.
constexpr float TICK = 1.0f / 1024.0f;
// 1/64 s is 16 ticks exactly and passes. 0.0166 s is cut to 16 ticks, which give 0.015625 s, so it
// fails and is written as a float.
bool as_ticks(float dt, int64_t& ticks) {
    if (!(dt >= 0.0f) || dt > 60.0f) return false;
    ticks = static_cast<int64_t>(dt / TICK);
    return static_cast<float>(ticks) * TICK == dt;
}

// A frame that passes is restored as a plain copy of prev, so a new field in ReplayFrame must be
// compared here or its changes would be lost.
bool quiet(const ReplayFrame& f, const ReplayFrame& prev) {
    return f.events.empty() && f.dt == prev.dt && f.moves == prev.moves && f.view_w == prev.view_w &&
           f.view_h == prev.view_h;
}

// Must give the same bytes for the same replay, since decode_replay compares its output with the
// file. The first frame is measured against a default frame with the start's view, and
// read_payload begins from the same one.
std::string payload_of(const Replay& r) {
    ByteWriter w;
    put_start(w, r.start);
    w.varint(r.frames.size());
    ReplayFrame prev;
    prev.view_w = r.start.view_w;
    prev.view_h = r.start.view_h;
    int64_t prev_ticks = 0;
    GridAt at;
    // Frames that repeat the one before without events are written as one count.
    std::size_t i = 0;
    while (i < r.frames.size()) {
        std::size_t run = 0;
        while (i + run < r.frames.size() && quiet(r.frames[i + run], prev)) ++run;
        if (run > 0) {
            // A low bit of 0 marks a run: 5 quiet frames are written as 10.
            w.varint(run << 1);
            i += run;
            continue;
        }
        const ReplayFrame& f = r.frames[i++];
        uint8_t flags = 0;
        int64_t ticks = 0;
        if (f.dt != prev.dt) flags |= as_ticks(f.dt, ticks) ? NEW_TICKS : NEW_DT;
        if (f.moves != prev.moves) flags |= NEW_MOVES;
        if (f.view_w != prev.view_w || f.view_h != prev.view_h) flags |= NEW_VIEW;
        if (!f.events.empty()) flags |= HAS_EVENTS;
        // A low bit of 1 marks a full record: NEW_MOVES with HAS_EVENTS is 10, written as 21.
        w.varint((static_cast<uint64_t>(flags) << 1) | 1);
        if (flags & NEW_DT) w.f32(f.dt);
        if (flags & NEW_TICKS) {
            // The step is from the last dt written as ticks, not from the last frame. After 16
            // ticks, a float dt and then 17 ticks, the step is 1.
            w.svarint(ticks - prev_ticks);
            prev_ticks = ticks;
        }
        if (flags & NEW_MOVES) w.varint(f.moves);
        if (flags & NEW_VIEW) {
            w.f32(f.view_w);
            w.f32(f.view_h);
        }
        if (flags & HAS_EVENTS) {
            w.varint(f.events.size());
            for (const ReplayEvent& e : f.events) put_event(w, e, at);
        }
        prev = f;
        prev.events.clear();
    }
    w.svarint(r.end.total);
    w.text(r.end.setup);
    w.text(r.end.outcome);
    return w.out;
}

bool read_payload(ByteReader& r, Replay& out) {
    if (!get_start(r, out.start)) return false;
    const uint64_t n = r.varint();
    // Every record is at least a byte, and a run of quiet frames repeats a frame that was written.
    if (n > ReplayBounds::MAX_FRAMES) return false;
    out.frames.reserve(n);
    ReplayFrame prev;
    prev.view_w = out.start.view_w;
    prev.view_h = out.start.view_h;
    int64_t prev_ticks = 0;
    GridAt at;
    while (out.frames.size() < n && !r.failed) {
        const uint64_t head = r.varint();
        if (!(head & 1)) {
            const uint64_t run = head >> 1;
            // An empty run is never written, and one longer than the frames still owed would pass
            // the announced count.
            if (run == 0 || run > n - out.frames.size()) return false;
            out.frames.insert(out.frames.end(), run, prev);
            continue;
        }
        const uint64_t flags = head >> 1;
        if (flags & ~static_cast<uint64_t>(NEW_DT | NEW_TICKS | NEW_MOVES | NEW_VIEW | HAS_EVENTS) ||
            (flags & NEW_DT && flags & NEW_TICKS))
            return false;
        // Starting from a copy of prev carries over whatever the flags do not mention.
        ReplayFrame f = prev;
        if (flags & NEW_DT) f.dt = r.f32();
        if (flags & NEW_TICKS) {
            prev_ticks += r.svarint();
            // The same 60 s limit as in as_ticks, here 61440 ticks.
            if (prev_ticks < 0 || prev_ticks > 60 * 1024) return false;
            f.dt = static_cast<float>(prev_ticks) * TICK;
        }
        if (flags & NEW_MOVES) {
            const uint64_t m = r.varint();
            // Four directions, one bit each.
            if (m > 15) return false;
            f.moves = static_cast<uint8_t>(m);
        }
        if (flags & NEW_VIEW) {
            f.view_w = r.f32();
            f.view_h = r.f32();
        }
        if (flags & HAS_EVENTS) {
            const uint64_t k = r.varint();
            // The count is bounded before the resize; 0 is refused because HAS_EVENTS is set only
            // for a frame with events.
            if (k == 0 || k > ReplayBounds::MAX_EVENTS || k > r.left()) return false;
            f.events.resize(k);
            for (ReplayEvent& e : f.events)
                if (!get_event(r, e, at)) return false;
        }
        out.frames.push_back(f);
        prev = std::move(f);
        prev.events.clear();
    }
    out.end.total = static_cast<int>(r.svarint());
    out.end.setup = r.text();
    out.end.outcome = r.text();
    // Bytes left after the result make the payload invalid.
    return !r.failed && r.left() == 0;
}
}  // namespace

namespace {
std::string encode(const Replay& r, bool deflate) {
    const std::string payload = payload_of(r);
    ByteWriter w;
    w.out.append(MAGIC, sizeof MAGIC);
    w.u8(FORMAT);
    w.varint(static_cast<uint64_t>(r.rules));
    w.text(r.version);
    // The unpacked length, whichever packing follows, so that the reader can size its buffer.
    w.u32(static_cast<uint32_t>(payload.size()));
#if SKRUMBLE_ZLIB
    if (!deflate) {
        w.u8(STORED);
        w.out += payload;
        return w.out;
    }
    // Room for the worst case; compress2 then sets packed_len to the size it really used.
    uLongf packed_len = compressBound(static_cast<uLong>(payload.size()));
    std::string packed(packed_len, '\0');
    if (deflate && compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_len,
                  reinterpret_cast<const Bytef*>(payload.data()), static_cast<uLong>(payload.size()),
                  Z_BEST_COMPRESSION) == Z_OK) {
        packed.resize(packed_len);
        w.u8(DEFLATED);
        w.out += packed;
        return w.out;
    }
#endif
    (void)deflate;
    // Reached in a build without zlib, or when compress2 fails.
    w.u8(STORED);
    w.out += payload;
    return w.out;
}
}  // namespace

std::string encode_replay(const Replay& r) { return encode(r, true); }

std::string encode_replay_stored(const Replay& r) { return encode(r, false); }

int replay_rules_of(std::string_view bytes) {
    if (bytes.size() < sizeof MAGIC + 1 || bytes.substr(0, sizeof MAGIC) != std::string_view(MAGIC, sizeof MAGIC))
        return -1;
    ByteReader head(bytes.substr(sizeof MAGIC));
    if (head.u8() != FORMAT) return -1;
    const uint64_t rules = head.varint();
    return head.failed || rules > 1000000 ? -1 : static_cast<int>(rules);
}

bool decode_replay(std::string_view bytes, Replay& out, std::string& error) {
    out = Replay{};
    if (bytes.size() < sizeof MAGIC + 1 || bytes.substr(0, sizeof MAGIC) != std::string_view(MAGIC, sizeof MAGIC)) {
        error = "not a replay file";
        return false;
    }
    ByteReader head(bytes.substr(sizeof MAGIC));
    const uint8_t format = head.u8();
    if (format != FORMAT) {
        error = "a replay of format " + std::to_string(format) + "; this game reads format " + std::to_string(FORMAT);
        return false;
    }
    const uint64_t rules = head.varint();
    // Limited before the cast, so a huge number cannot wrap round to a real rules version.
    out.rules = rules > 1000000 ? -1 : static_cast<int>(rules);
    out.version = head.text();
    const uint32_t len = head.u32();
    const uint8_t packing = head.u8();
    if (head.failed) {
        error = "the replay is damaged";
        return false;
    }
    // Compared before the payload is touched, so a replay of other rules gets this message even if
    // its payload could not be read here.
    if (out.rules != RULES_VERSION) {
        error = "the replay was played under rules " + std::to_string(out.rules) + "; this game plays rules " +
                std::to_string(RULES_VERSION);
        return false;
    }
    // The head varies in length, so the payload's start is found from what the reader has left.
    const std::string_view rest = bytes.substr(bytes.size() - head.left());
    std::string unpacked;
    if (len > MAX_PAYLOAD || packing > DEFLATED || (packing == STORED && len != rest.size())) {
        error = "the replay is damaged";
        return false;
    }
    if (packing == DEFLATED) {
#if SKRUMBLE_ZLIB
        unpacked.resize(len);
        uLongf got = len;
        uLong used = static_cast<uLong>(rest.size());
        // The stream must end where the file does: nothing may ride along after it.
        if (uncompress2(reinterpret_cast<Bytef*>(unpacked.data()), &got, reinterpret_cast<const Bytef*>(rest.data()),
                        &used) != Z_OK ||
            got != len || used != rest.size()) {
            error = "the replay is damaged";
            return false;
        }
#else
        error = "this build cannot unpack a deflated replay";
        return false;
#endif
    }
    // Either packing ends in the same kind of view, so the checks below see unpacked bytes and do
    // not depend on how zlib packed them.
    const std::string_view payload = packing == DEFLATED ? std::string_view(unpacked) : rest;
    ByteReader r(payload);
    if (!read_payload(r, out)) {
        out = Replay{};
        error = "the replay is damaged";
        return false;
    }
    // Every value has one way to be written: a file this game would not have written as it is
    // is a copy made another way, or made by hand.
    if (payload_of(out) != payload) {
        out = Replay{};
        error = "the replay was not written by this game";
        return false;
    }
    if (const std::string why = ReplayBounds::refusal(out); !why.empty()) {
        out = Replay{};
        error = why;
        return false;
    }
    return true;
}
