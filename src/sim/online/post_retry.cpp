// A scored daily's post that failed for a passing reason (the service busy or restarting, the
// network gone) is sent again from the kept replay: after the wait the service named, or a
// growing back-off, a bounded number of times a run while the day's board takes posts. The date
// still owed is in the save, so the next start of the game sends it too. A refusal is final.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "content/post_rules.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/online/wire_forms.h"
#include "sim/progress/daily.h"
#include "sim/progress/progress.h"

using nlohmann::json;

namespace {
// Worth sending again: no answer, a time-out, too many requests, or the service (or the proxy in
// front of it) failing on its side. Anything else is the service's last word on this run.
bool passing(int status) { return status == 0 || status == 408 || status == 429 || status >= 500; }

// Each player's own share of the spread, from the id: fixed for the player, different between them.
float spread_of(const std::string& player) {
    unsigned h = 2166136261u;
    for (char c : player) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<float>(h % 1000u) / 1000.0f;
}

float wait_before(const OnlineState& online, const HttpReply& r) {
    float wait = r.retry_after >= 0 ? static_cast<float>(r.retry_after)
                                    : POST_RETRY_FIRST * std::pow(2.0f, static_cast<float>(online.lb_tries - 1));
    wait = std::clamp(wait, 1.0f, POST_RETRY_LONGEST);
    return wait * (1.0f + POST_RETRY_SPREAD * spread_of(online.lb_player));
}

// The service's reason as the board shows it: printable text, one sentence, not too long.
std::string reason_of(const HttpReply& r) {
    json j = json::parse(r.body, nullptr, false);
    std::string said = j.is_object() && j.contains("error") && j["error"].is_string() ? j["error"].get<std::string>()
                                                                                       : std::string();
    std::string out;
    for (char c : said)
        if (c >= ' ' && c <= '~') out += c;
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    if (static_cast<int>(out.size()) > POST_REASON_CHARS) {
        out.resize(static_cast<std::size_t>(POST_REASON_CHARS));
        const size_t space = out.rfind(' ');
        if (space != std::string::npos) out.resize(space);
        out += "...";
    }
    return out.empty() ? "the board couldn't check it" : out;
}

void settle_for_good(Game& g, PostState state) {
    g.online.lb_post_state = state;
    g.online.lb_owed.clear();
    g.online.lb_retry_t = -1.0f;
    save_game(g);
}
}  // namespace

bool lb_board_open(const Game& g, const std::string& date) {
    if (!is_iso_date(date)) return false;
    const int age = day_number(today(g)) - day_number(date);
    return age >= -1 && age <= BOARD_OPEN_DAYS;
}

void lb_owe_post(Game& g, const std::string& date) {
    OnlineState& o = g.online;
    if (o.lb_owed != date) o.lb_tries = 0;
    o.lb_owed = date;
    ++o.lb_tries;
    o.lb_retry_t = -1.0f;
    o.lb_post_state = PostState::Checking;
    o.lb_post_date = date;
    o.lb_post_reason.clear();
}

void lb_forget_post(Game& g) {
    g.online.lb_owed.clear();
    g.online.lb_retry_t = -1.0f;
    g.online.lb_post_state = PostState::None;
}

void lb_post_settled(Game& g, const HttpReply& r) {
    OnlineState& o = g.online;
    if (r.status == 200) return settle_for_good(g, PostState::Sent);
    if (!passing(r.status)) {
        o.lb_post_reason = reason_of(r);
        return settle_for_good(g, PostState::Refused);
    }
    if (o.lb_owed.empty()) return;
    if (!lb_board_open(g, o.lb_owed)) return settle_for_good(g, PostState::Closed);
    // Without an HTTP client nothing can be sent; the date stays owed for a start that has one.
    if (!o.lb_post.ready() || o.lb_tries >= POST_TRIES) {
        o.lb_post_state = PostState::Later;
        o.lb_retry_t = -1.0f;
    } else {
        o.lb_post_state = r.status == 0 ? PostState::Offline : PostState::Busy;
        o.lb_retry_t = wait_before(g.online, r);
    }
    // The first failure puts the owed date in the save, whoever made the post.
    if (o.lb_tries == 1 && o.lb_post.ready()) save_game(g);
}

void lb_retry_tick(Game& g, float dt) {
    OnlineState& o = g.online;
    if (o.lb_retry_t < 0.0f || !o.lb_post.ready()) return;
    o.lb_retry_t -= dt;
    if (o.lb_retry_t > 0.0f) return;
    o.lb_retry_t = -1.0f;
    if (o.lb_owed.empty() || !lb_net_ok(g.settings)) return;
    // A deletion on its way goes first; cancelling it for a post would undo what the player asked.
    if (o.lb_pending != PostRequest::None) {
        o.lb_retry_t = 1.0f;
        return;
    }
    // Only the last scored go is ever posted: a newer one has taken the owed one's place.
    if (o.lb_owed != g.progress.daily_date) {
        lb_forget_post(g);
        return;
    }
    lb_post_daily(g, g.progress.daily_score, g.progress.daily_date);
}

void lb_resume_post(Game& g, const std::string& owed) {
    // A damaged or stale entry is dropped: only the last scored go, of a real date, is owed.
    if (!is_iso_date(owed) || owed != g.progress.daily_date || g.progress.daily_score <= 0) return;
    g.online.lb_owed = owed;
    g.online.lb_post_date = owed;
    g.online.lb_post_state = PostState::Offline;
    g.online.lb_tries = 0;
    g.online.lb_retry_t = 0.0f;  // at the first frame, once the kept replay is back
}

std::string lb_post_line(const OnlineState& online) {
    const OnlineState& o = online;
    if (o.lb_post_date.empty() || o.lb_post_date != o.lb_view_date) return "";
    const int in = std::max(1, static_cast<int>(std::ceil(o.lb_retry_t)));
    switch (o.lb_post_state) {
        case PostState::None: return "";
        case PostState::Checking: return "Checking your run...";
        case PostState::Sent: return "Your run is on the board.";
        case PostState::Busy: return "The board is busy. Trying again in " + std::to_string(in) + " s.";
        case PostState::Offline: return "Couldn't send your run. Trying again in " + std::to_string(in) + " s.";
        case PostState::Later: return "Couldn't send your run. It goes again when the game next starts.";
        case PostState::Refused:
            return "Not on the board: " + o.lb_post_reason +
                   (o.lb_post_reason.size() >= 3 && o.lb_post_reason.compare(o.lb_post_reason.size() - 3, 3, "...") == 0
                        ? ""
                        : ".");
        case PostState::Closed: return "That day's board closed before your run got there.";
    }
    return "";
}

std::string_view name_of(PostState s) {
    constexpr std::string_view NAMES[] = {"none", "checking", "sent", "busy", "offline", "later", "refused", "closed"};
    return NAMES[static_cast<int>(s)];
}
