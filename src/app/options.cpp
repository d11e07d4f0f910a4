/*
 * Turns the command line into an Options value, or into one error message and no value. A single
 * pass over the arguments checks each switch's own value as it is read. Rules between switches
 * wait until that pass is over, so the order on the command line makes no difference to them. The
 * first problem found ends the parse, and nothing read so far is handed back.
 */
#include "app/options.h"

#include <charconv>
#include <cstdio>

#include "base/calendar.h"

namespace {
// Succeeds only when the whole text is one number that fits T. An empty string, a leading space or
// plus sign, a value out of range and trailing characters all fail: "12x" stops at the x, before
// the end of the text. A minus sign fails too when T is unsigned. For floating types from_chars
// also reads "inf" and "nan", so callers need a range check that refuses those.
template <class T>
bool parse_number(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

const char* usage_text() {
    return "usage: skrumble [switches]\n"
           "  (none)                 play in a window\n"
           "  --headless             no window and no sound; frames advance by a fixed step\n"
           "  --seed N               seed the random generator with N\n"
           "  --data-dir DIR         keep save.cfg in DIR (default: the per-user data directory)\n"
           "  --api URL              base address of the leaderboard service\n"
           "  --date YYYY-MM-DD      take that date as today\n"
           "  --fps N                frames per second of a headless run (1 to 250, default 60)\n"
           "  --autopilot            a bot plays, starting rounds through the buttons (in the window\n"
           "                         too, to watch; the window closes after its rounds)\n"
           "  --online               with --autopilot: turn the leaderboard on first (moves, settings, board)\n"
           "  --rounds K             with --autopilot: stop after K finished rounds (default 1)\n"
           "  --aisle ID             the aisle of free rounds (zindle, frozen, produce, checkout)\n"
           "  --mode M               free, daily, party or trip: with --autopilot the bot starts rounds of\n"
           "                         that mode through its buttons; with --dump-store, that mode's first\n"
           "                         round (daily: of --date, or today; trip: its first leg)\n"
           "  --players N            the party's size with --mode party (2 to 4, default 2)\n"
           "  --trace                one JSON trace line per second of round time\n"
           "  --bench                at exit one JSON line with frame and start-up costs\n"
           "  --flash-check          render every frame and measure its flashes; at exit one JSON line with\n"
           "                         the worst second, status 1 when it breaks the three-flash rule\n"
           "  --flash-for SECONDS    with --flash-check: stop after that many seconds of run time\n"
           "  --flash-tour           the flash check over a walk through every menu and a round's pause\n"
           "  --dump-store           set up a round, print the store as JSON, exit\n"
           "  --dump-sounds DIR      write every sound as a WAV file into DIR, exit\n"
           "  --capture NAME --out FILE.png [--size WxH] [--at SECONDS] [--insets T,R,B,L]\n"
           "                         render a named screen to a PNG, exit; --insets keeps the screen's\n"
           "                         buttons and texts that many pixels clear of each edge, as a phone's\n"
           "                         notch and home indicator ask, the backgrounds still filling it\n"
           "  --buttons FILE.json    with --capture: also write the screen's tap targets\n"
           "  --tap-check            lay out every screen at the smallest phone (360 x 640 pt), list each\n"
           "                         tap target under 44 x 44 pt or overlapping another, status 1 if any\n"
           "  --record FILE          write the replay of each finished free or daily round to FILE\n"
           "                         (scored dailies are kept in the data directory anyway)\n"
           "  --replay FILE          play a replay back (in a window, or --headless) and print\n"
           "                         its round line\n"
           "  --help                 show this text\n";
}

// error should be empty on entry: several number switches write their own message only if it is
// still empty, so that the "needs a value" text survives. When a switch is repeated, the last
// value wins.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // The default party size is itself a valid choice, so the number alone cannot tell whether
    // --players was used.
    bool players_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as a switch. The next
        // argument is taken whatever it looks like, which lets a negative number reach the range
        // check of its switch and get that switch's message.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--autopilot") o.autopilot = true;
        else if (a == "--online") o.online = true;
        else if (a == "--trace") o.trace = true;
        else if (a == "--bench") o.bench = true;
        else if (a == "--flash-check") o.flash_check = true;
        else if (a == "--flash-tour") o.flash_check = o.flash_tour = true;
        else if (a == "--dump-store") o.dump_store = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--tap-check") o.tap_check = true;
        else if (a == "--insets") {
            if (!value(v)) return std::nullopt;
            float f[4] = {0, 0, 0, 0};
            std::size_t at = 0;
            bool ok = true;
            // Each of the first three numbers ends at a comma and the fourth at the end of the
            // text. For "88,0,64,0" the commas are at 2, 4 and 7, giving "88", "0" and "64", and
            // then "0" from position 8 on. Too few numbers fail on a missing comma. A fifth leaves
            // "0,5" or the like for the last piece, which parse_number refuses.
            for (int k = 0; k < 4 && ok; ++k) {
                const std::size_t comma = k < 3 ? v.find(',', at) : v.size();
                ok = comma != std::string::npos && parse_number(v.substr(at, comma - at), f[k]) && f[k] >= 0.0f &&
                     f[k] <= 2000.0f;
                at = comma + 1;
            }
            if (!ok) {
                error = "--insets takes four numbers of pixels, top,right,bottom,left, for example 88,0,64,0";
                return std::nullopt;
            }
            o.insets = {f[0], f[1], f[2], f[3]};
        }
        else if (a == "--seed") {
            // Parsed as unsigned 64-bit, so -1 is refused and 0 is a seed like any other. It goes
            // through a local because o.seed is an optional, set only once the number is good.
            uint64_t s = 0;
            if (!value(v) || !parse_number(v, s)) { if (error.empty()) error = "--seed takes a whole number"; return std::nullopt; }
            o.seed = s;
        } else if (a == "--fps") {
            // The number is written straight into o before its range is known; that does no harm,
            // as a failure returns no Options at all. The tests run left to right, so a missing
            // value is never parsed.
            if (!value(v) || !parse_number(v, o.fps) || o.fps < 1 || o.fps > 250) {
                if (error.empty()) error = "--fps takes a whole number from 1 to 250";
                return std::nullopt;
            }
        } else if (a == "--rounds") {
            if (!value(v) || !parse_number(v, o.rounds) || o.rounds < 1) {
                if (error.empty()) error = "--rounds takes a whole number of at least 1";
                return std::nullopt;
            }
        } else if (a == "--at") {
            // from_chars ignores the locale, so "2.5" reads the same everywhere.
            double at = 0;
            if (!value(v)) return std::nullopt;
            // Written as !(at >= 0) because every comparison with NaN is false: at < 0 would let
            // "nan" through. The upper bound also stops "inf". Zero is allowed and means the start
            // of the round.
            if (!parse_number(v, at) || !(at >= 0) || at > 1e6) {
                error = "--at takes a number of seconds";
                return std::nullopt;
            }
            o.at = at;
        } else if (a == "--flash-for") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // Zero is refused here, unlike for --at, because the later check reads a flash_for
            // above 0 as the sign that the switch was used.
            if (!parse_number(v, s) || !(s > 0) || s > 1e5) {
                error = "--flash-for takes a number of seconds";
                return std::nullopt;
            }
            o.flash_for = s;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            auto x = v.find('x');
            // Splits at the first x: "720x1280" gives "720" and "1280". A second x stays in the
            // height and makes it fail. Both sides must lie between 16 and 8192 pixels.
            if (x == std::string::npos || !parse_number(v.substr(0, x), o.size_w) ||
                !parse_number(v.substr(x + 1), o.size_h) || o.size_w < 16 || o.size_h < 16 || o.size_w > 8192 ||
                o.size_h > 8192) {
                error = "--size takes WxH, for example 720x1280";
                return std::nullopt;
            }
            // Lets other code tell a size that was asked for from the default one, even if the two
            // are equal.
            o.size_given = true;
        } else if (a == "--date") {
            if (!value(v)) return std::nullopt;
            if (!is_calendar_date(v)) { error = "--date takes a calendar date, YYYY-MM-DD"; return std::nullopt; }
            o.date = v;
        } else if (a == "--aisle") {
            if (!value(v)) return std::nullopt;
            if (v != "zindle" && v != "frozen" && v != "produce" && v != "checkout") {
                error = "--aisle takes zindle, frozen, produce or checkout";
                return std::nullopt;
            }
            o.aisle = v;
        } else if (a == "--mode") {
            if (!value(v)) return std::nullopt;
            if (v != "free" && v != "daily" && v != "party" && v != "trip") {
                error = "--mode takes free, daily, party or trip";
                return std::nullopt;
            }
            o.mode = v;
        } else if (a == "--players") {
            if (!value(v) || !parse_number(v, o.players) || o.players < 2 || o.players > 4) {
                if (error.empty()) error = "--players takes 2, 3 or 4";
                return std::nullopt;
            }
            players_given = true;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return std::nullopt;
        } else if (a == "--api") {
            if (!value(o.api)) return std::nullopt;
        } else if (a == "--dump-sounds") {
            if (!value(o.dump_sounds)) return std::nullopt;
        } else if (a == "--capture") {
            if (!value(o.capture)) return std::nullopt;
        } else if (a == "--out") {
            if (!value(o.out)) return std::nullopt;
        } else if (a == "--buttons") {
            if (!value(o.buttons)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
        } else {
            error = "unknown switch " + a;
            return std::nullopt;
        }
    }
    // Checked only now, so "--players 3 --mode party" is as good as the other way round.
    if (players_given && o.mode != "party") {
        error = "--players goes with --mode party";
        return std::nullopt;
    }
    // The check renders off screen, never in a window.
    if (o.flash_check) o.headless = true;
    // --flash-check alone may go with the bot; only the tour, which does its own walking, may not.
    if (o.flash_tour && o.autopilot) {
        error = "--flash-tour walks the menus itself; leave out --autopilot";
        return std::nullopt;
    }
    // --flash-tour has set flash_check as well, so a time limit is accepted with either switch.
    if (o.flash_for > 0 && !o.flash_check) {
        error = "--flash-for goes with --flash-check";
        return std::nullopt;
    }
    // The recording decides what is played, so switches that start, record or set up another round
    // are refused. --headless is not among them, as a replay runs with or without a window.
    if (!o.replay.empty() && (o.autopilot || !o.record.empty() || o.dump_store || !o.capture.empty())) {
        error = "--replay plays a recorded round; it goes with no --autopilot, --record, --dump-store or --capture";
        return std::nullopt;
    }
    // --out without --capture passes; only the reverse is an error.
    if (!o.capture.empty() && o.out.empty()) {
        error = "--capture needs --out FILE.png";
        return std::nullopt;
    }
    if (!o.buttons.empty() && o.capture.empty()) {
        error = "--buttons goes with --capture";
        return std::nullopt;
    }
    // A capture with the bot is refused as well, so insets reach only the named screens that are
    // set up without play.
    if (o.insets.any() && (o.capture.empty() || o.autopilot)) {
        error = "--insets goes with --capture NAME, without --autopilot";
        return std::nullopt;
    }
    // --help only sets its flag and does not end the parse, so a bad switch beside it still gives
    // an error instead of the help text.
    return o;
}
