/*
 * Turns game state into JSON text, one object per call, with an "event" field that tells a reader
 * which kind it is. Each public function only reads the game and returns the string; printing is
 * left to the caller. Small helpers give points, rectangles, goals and hazards the same shape
 * wherever they appear. Fields are written in the order they are assigned, because ordered_json
 * keeps insertion order, so moving an assignment changes the output.
 */
#include "app/reports.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/aisle_rules.h"
#include "content/store_layout.h"
#include "content/toddler_rules.h"
#include "sim/game.h"
#include "sim/progress/daily.h"
#include "sim/progress/party.h"
#include "sim/progress/progress.h"
#include "sim/round/hazards.h"
#include "sim/round/round.h"

using nlohmann::ordered_json;

namespace {
// Points become [x, y] and rectangles [x, y, w, h], without field names, to keep long lists short.
ordered_json vec(Vec2 v) { return ordered_json::array({v.x, v.y}); }
ordered_json rect(const Rect& r) { return ordered_json::array({r.x, r.y, r.w, r.h}); }

ordered_json goals_json(const ScoreState& score) {
    // Starting from an explicit array makes an empty list print as []; a default-constructed value
    // would print as null.
    ordered_json out = ordered_json::array();
    for (const Goal& goal : score.goals)
        out.push_back({{"id", std::string(goal.g.id)}, {"progress", goal.n}, {"need", goal.g.need}, {"done", goal.done}});
    return out;
}

ordered_json stats_json(const ScoreState& score) {
    ordered_json out = ordered_json::object();
    // Keys are the stats' names, so two stats sharing a name would overwrite each other.
    for (Stat s : score.stats) out[std::string(name_of(s))] = score.stats.get(s);
    return out;
}
// The aisle's hazards as set up: fog puffs (Frozen Foods), the misters, the cashier and
// the belt (The Checkout; null elsewhere).
void aisle_json(const Game& g, ordered_json& j) {
    ordered_json fog = ordered_json::array();
    for (const FogBlob& f : g.hazards.fog) fog.push_back({{"p", vec(f.p)}, {"r", f.r}, {"v", vec(f.v)}});
    j["fog"] = fog;
    // The zone is worked out by mist_zone from the current hazards; the other values are copied as
    // they stand.
    j["mist"] = {{"side", g.hazards.mist.side},
                 {"y", g.hazards.mist.y},
                 {"t", g.hazards.mist.t},
                 {"next", g.hazards.mist.next},
                 {"zone", rect(mist_zone(g.hazards))}};
    j["cashier"] = {{"p", vec(CASHIER_P)},          {"cd", g.hazards.cashier.cd},
                    {"say", g.hazards.cashier.say}, {"say_t", g.hazards.cashier.say_t},
                    {"ph", g.hazards.cashier.ph},   {"range", CASHIER_RANGE},
                    {"half", CASHIER_HALF}};
    // The belt key is present for every aisle, so a reader can test it for null without checking
    // that it exists.
    if (g.round.aisle == Aisle::Checkout)
        j["belt"] = {{"r", rect(BELT)}, {"speed", BELT_SPEED}, {"scan_y", SCAN_Y}, {"scan_cd", g.toddler.scan_cd}};
    else
        j["belt"] = nullptr;
}
}  // namespace

std::string round_report(const Game& g) {
    ordered_json j;
    j["event"] = "round";
    j["aisle"] = std::string(name_of(g.round.aisle));
    j["mode"] = round_mode(g);
    j["outcome"] = std::string(name_of(g.round.outcome));
    j["elapsed"] = g.round.elapsed;
    j["chaos"] = g.score.chaos;
    j["total"] = g.modes.result.total;
    j["stars"] = g.score.stars;
    j["goals"] = goals_json(g.score);
    j["stats"] = stats_json(g.score);
    // Assigned before the loop so that a round without boosts still has the key, with an empty
    // list. The powers below work the same way.
    j["boosts"] = ordered_json::array();
    for (const Boost b : g.powers.boosts) j["boosts"].push_back(std::string(name_of(b)));
    j["powers"] = ordered_json::array();
    for (const Power p : g.powers.powers_taken) j["powers"].push_back(std::string(name_of(p)));
    if (!g.modes.result.twist.empty()) j["twist"] = g.modes.result.twist;
    if (g.modes.result.daily.present) {
        const DailySummary& d = g.modes.result.daily;
        // A daily that was not scored reports the streak held in progress and a bonus of 0. With a
        // stored streak of 4 it gives "streak": 4, "bonus": 0.
        j["daily"] = {{"date", d.date},
                      {"scored", d.scored},
                      {"streak", d.scored ? d.streak : g.progress.streak},
                      {"bonus", d.scored ? d.bonus : 0},
                      {"score", d.score}};
        // Jackpot and gift appear only when there is one, so a missing key means none.
        if (d.jackpot) j["daily"]["jackpot"] = true;
        if (!d.gift.empty()) j["daily"]["gift"] = d.gift;
    }
    if (g.modes.result.party.present)
        j["party"] = {{"player", g.modes.result.party.player}, {"players", g.modes.result.party.players}};
    // The leg just finished: the trip has already counted it.
    if (!g.modes.run.empty() && !g.modes.run.done.empty()) j["leg"] = g.modes.run.done.size() - 1;
    j["setup"] = setup_text(g.modes);
    j["outfit"] = std::string(name_or_none(g.shop.outfit));
    // An empty string stands for no perk, so the key is there in every round report.
    j["perk"] = perk_in_play(g) ? std::string(name_of(*perk_in_play(g))) : std::string();
    j["badges"] = nlohmann::json::array();
    for (Badge b : g.modes.result.badges) j["badges"].push_back(name_of(b));
    // These lifetime figures are left out altogether when there is no save, so a missing key
    // differs from a count of zero.
    if (save_exists(g)) {
        j["rounds_played"] = g.progress.rounds_played;
        j["total_chaos"] = g.progress.total_chaos;
        j["stickers"] = g.progress.stickers;
        j["best"] = g.progress.best;
        j["stars_ever"] = g.progress.stars_ever;
    }
    return j.dump();
}

std::string shop_report(const std::string& id, int price) {
    ordered_json j;
    j["event"] = "shop";
    j["bought"] = id;
    j["price"] = price;
    return j.dump();
}

std::string trace_report(const Game& g) {
    ordered_json j;
    j["event"] = "trace";
    j["elapsed"] = g.round.elapsed;
    j["chaos"] = g.score.chaos;
    j["combo"] = g.score.combo;
    j["strikes"] = g.mum_watch.strikes;
    j["suspicion"] = g.mum_watch.suspicion;
    j["pp"] = vec(g.toddler.pp);
    j["mum"] = name_of(g.mum.state);
    // Only the number of shoppers goes into a trace; the store report lists them one by one.
    j["shoppers"] = g.crowd.shoppers.size();
    // Without a dad present the key is missing, not null.
    if (g.crowd.dad.present) j["dad"] = name_of(g.crowd.dad.state);
    j["mop"] = vec(g.crowd.mop.p);
    return j.dump();
}

std::string store_report(const Game& g) {
    ordered_json j;
    j["event"] = "store";
    j["aisle"] = std::string(name_of(g.round.aisle));
    j["mode"] = round_mode(g);
    j["twist"] = std::string(twist_name(g.modes.twist));
    // Only daily runs carry a date, taken from the run itself and not from the clock.
    if (g.modes.daily) j["date"] = g.modes.daily_run_date;
    j["setup"] = setup_text(g.modes);
    ordered_json shelves = ordered_json::array();
    for (const Rect& r : g.round.shelves) shelves.push_back(rect(r));
    j["shelves"] = shelves;
    ordered_json solids = ordered_json::array();
    for (const Rect& r : g.round.solids) solids.push_back(rect(r));
    j["solids"] = solids;
    ordered_json displays = ordered_json::array();
    for (const Display& d : g.round.displays) displays.push_back({{"r", rect(d.r)}, {"knocked", d.knocked}});
    j["displays"] = displays;
    ordered_json sections = ordered_json::object();
    for (const auto& [id, slots] : g.round.sections) {
        ordered_json list = ordered_json::array();
        for (const Slot& s : slots) list.push_back({{"kind", std::string(name_of(s.kind))}, {"p", vec(s.p)}});
        // JSON object keys must be strings, so the numeric section id is converted: section 3 is
        // found under "3".
        sections[std::to_string(id)] = list;
    }
    j["sections"] = sections;
    ordered_json items = ordered_json::array();
    for (const Item& it : g.round.items) items.push_back({{"kind", std::string(name_of(it.kind))}, {"salt", it.salt}});
    j["items"] = items;
    j["goals"] = goals_json(g.score);
    ordered_json shoppers = ordered_json::array();
    for (const Shopper& s : g.crowd.shoppers)
        shoppers.push_back({{"type", std::string(s.ty->name)}, {"p", vec(s.p)}, {"salt", s.salt}, {"ph", s.ph}, {"life", s.life}, {"route", [&] {
                                // Builds the route's point list in place, as an array of [x, y]
                                // pairs in walking order.
                                ordered_json r = ordered_json::array();
                                for (Vec2 v : s.route) r.push_back(vec(v));
                                return r;
                            }()}});
    j["shoppers"] = shoppers;
    aisle_json(g, j);
    return j.dump();
}

std::string party_report(const Game& g) {
    ordered_json j;
    j["event"] = "party";
    j["players"] = g.modes.party.players;
    j["aisle"] = std::string(name_of(g.modes.party.aisle));
    j["twist"] = std::string(twist_name(g.modes.party.twist));
    j["seed"] = g.modes.party.seed;
    j["setup"] = setup_text(g.modes);
    j["scores"] = g.modes.party.scores;
    ordered_json ranking = ordered_json::array();
    // Players are indexed from 0 inside the game and numbered from 1 in the report: a ranking of
    // 2, 0, 1 prints as [3, 1, 2].
    for (int i : party_ranking(g)) ranking.push_back(i + 1);
    j["ranking"] = ranking;
    j["tied"] = party_tied(g);
    // A tie or an empty ranking gives null. The empty test must come before front(), which needs
    // at least one element.
    j["winner"] = party_tied(g) || ranking.empty() ? ordered_json() : ranking.front();
    // The last-ranked player is named only when at least two are ranked, so a lone player is never
    // both winner and carrier.
    if (ranking.size() > 1) j["carries"] = ranking.back();
    return j.dump();
}

std::string trip_report(const Game& g) {
    // The legs and totals come from the result's copy of the trip, while mum_ups, trips_done and
    // trip_best below are read from the game's own state.
    const TripRun& tr = g.modes.result.trip;
    ordered_json j;
    j["event"] = "trip";
    j["won"] = tr.won;
    ordered_json legs = ordered_json::array();
    // The finished legs set the length of the list; one without a matching planned leg gets an
    // empty aisle name.
    for (std::size_t i = 0; i < tr.done.size(); ++i)
        legs.push_back({{"aisle", i < tr.legs.size() ? std::string(name_of(tr.legs[i])) : ""}, {"total", tr.done[i].total},
                        {"outcome", std::string(name_of(tr.done[i].outcome))}});
    j["legs"] = legs;
    j["total"] = tr.total;
    j["best_combo"] = tr.best_combo;
    // Rounds to two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
    j["damages"] = std::round(tr.damages * 100.0) / 100.0;
    ordered_json crimes = ordered_json::array();
    for (const auto& [crime, n] : tr.crimes) crimes.push_back({{"crime", crime}, {"n", n}});
    j["crimes"] = crimes;
    j["worst"] = tr.worst;
    j["worst_n"] = tr.worst_n;
    j["mum_ups"] = g.mum_watch.mum_ups;
    j["stickers"] = tr.stickers;
    j["trips_done"] = g.progress.trips_done;
    j["trip_best"] = g.progress.trip_best;
    return j.dump();
}
