// The few lines the results screen puts on the clipboard.
#include "base/commas.h"
#include "content/receipt.h"
#include "content/twists.h"
#include "sim/game.h"
#include "sim/online/host_of.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"
#include "ports/canvas.h"
#include "ports/device.h"
#include "sim/shell/shell.h"

// The host of a base address such as https://user@host:8443/path.
std::string host_of(const std::string& url) {
    std::string s = url;
    if (auto p = s.find("://"); p != std::string::npos) s = s.substr(p + 3);
    // The path goes before the search for '@', so an '@' inside a path or query is not taken for
    // the end of a user name.
    if (auto p = s.find_first_of("/?#"); p != std::string::npos) s = s.substr(0, p);
    if (auto p = s.rfind('@'); p != std::string::npos) s = s.substr(p + 1);
    // A bracketed IPv6 address has colons of its own, so it must be returned before the port is
    // cut: [::1]:8080 gives [::1].
    if (!s.empty() && s.front() == '[') {
        if (auto p = s.find(']'); p != std::string::npos) return s.substr(0, p + 1);
    }
    if (auto p = s.find(':'); p != std::string::npos) s = s.substr(0, p);
    return s;
}

std::string share_text(const Game& g) {
    const RoundResult& r = g.modes.result;
    // A daily that was not scored gets the plain aisle heading and no streak line.
    const bool scored_daily = r.daily.present && r.daily.scored;
    std::vector<std::string> lines;
    if (scored_daily)
        lines.push_back("Aisle Zindle Skrumble \u00b7 Daily #" + std::to_string(day_number(r.daily.date)));
    else
        lines.push_back("Aisle Zindle Skrumble \u00b7 " + (r.aisle.empty() ? std::string("Aisle Zindle") : r.aisle));
    std::string stars_row;
    // Always three marks: two stars give two filled and one empty, and a count above three still
    // shows three.
    for (int i = 0; i < 3; ++i) stars_row += i < r.stars ? "\u2b50" : "\u25ab\ufe0f";
    stars_row += r.outcome == Outcome::Busted ? "  BUSTED \U0001f6a8" : "  CHECKOUT \U0001f6d2";
    lines.push_back(stars_row);
    lines.push_back("Chaos " + commas(r.total) + " \u00b7 " + r.rank);
    std::string mischief = "Mischief ";
    for (const GoalSummary& goal : r.goals) mischief += goal.done ? "\U0001f7e9" : "\u2b1c";
    lines.push_back(mischief);
    if (!r.twist.empty()) {
        const TwistDef& tw = twist_row(r.twist);
        lines.push_back("Twist: " + std::string(tw.name.empty() ? std::string_view(r.twist) : tw.name));
    }
    lines.push_back("\U0001f4a5 " + std::to_string(r.stats.get(Stat::Knocked)) + " knocked \u00b7 \U0001f34c " +
                    std::to_string(r.stats.get(Stat::Slips)) + " grown-ups down \u00b7 \U0001f4a9 " +
                    std::to_string(r.stats.get(Stat::Browns)));
    // A streak of 1 is only today's round, so the line starts at 2.
    if (scored_daily && r.daily.streak > 1)
        lines.push_back("\U0001f525 " + std::to_string(r.daily.streak) + "-day streak");
    std::string host = host_of(g.online.api_base);
    if (!host.empty()) lines.push_back(host);
    std::string out;
    // The break goes before every line but the first, so the text does not end in one.
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

void share_card(Game& g) {
    const auto paint = g.shell.share_card_painter;
    // The card needs a canvas, a device and a painter; if one is missing the tap does nothing.
    if (!g.pf.canvas || !g.pf.device || !paint) return;
    std::vector<unsigned char> rgba;
    // The card is painted off screen and read back into rgba; if that fails, nothing is shared and
    // no message is shown.
    if (!g.pf.canvas->read_offscreen(RECEIPT_W, RECEIPT_H, [&g, paint](Canvas& c) { paint(g, c); }, rgba)) return;
    show_share_card_saved(g.shell, g.pf.device->share_picture(rgba, RECEIPT_W, RECEIPT_H, share_text(g)));
}
