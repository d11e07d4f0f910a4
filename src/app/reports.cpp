#include "app/reports.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/aisle_rules.h"
#include "content/store_layout.h"
#include "content/toddler_rules.h"
#include "main/game.h"

using nlohmann::ordered_json;

namespace {
ordered_json vec(Vec2 v) { return ordered_json::array({v.x, v.y}); }
ordered_json rect(const Rect& r) { return ordered_json::array({r.x, r.y, r.w, r.h}); }

ordered_json goals_json(const Game& g) {
    ordered_json out = ordered_json::array();
    for (const Goal& goal : g.goals)
        out.push_back({{"id", std::string(goal.g.id)}, {"progress", goal.n}, {"need", goal.g.need}, {"done", goal.done}});
    return out;
}

ordered_json stats_json(const Game& g) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, value] : g.stats.entries()) out[name] = value;
    return out;
}
// The aisle's hazards as set up: fog puffs (Frozen Foods), the misters, the cashier and
// the belt (The Checkout; null elsewhere).
void aisle_json(const Game& g, ordered_json& j) {
    ordered_json fog = ordered_json::array();
    for (const FogBlob& f : g.fog) fog.push_back({{"p", vec(f.p)}, {"r", f.r}, {"v", vec(f.v)}});
    j["fog"] = fog;
    j["mist"] = {{"side", g.mist.side}, {"y", g.mist.y}, {"t", g.mist.t}, {"next", g.mist.next},
                 {"zone", rect(g.mist_zone())}};
    j["cashier"] = {{"p", vec(CASHIER_P)}, {"cd", g.cashier.cd}, {"say", g.cashier.say},
                    {"say_t", g.cashier.say_t}, {"ph", g.cashier.ph}, {"range", CASHIER_RANGE},
                    {"half", CASHIER_HALF}};
    if (g.aisle == Aisle::Checkout)
        j["belt"] = {{"r", rect(BELT)}, {"speed", BELT_SPEED}, {"scan_y", SCAN_Y}, {"scan_cd", g.scan_cd}};
    else
        j["belt"] = nullptr;
}
}  // namespace

std::string round_report(const Game& g) {
    ordered_json j;
    j["event"] = "round";
    j["aisle"] = std::string(name_of(g.aisle));
    j["mode"] = g.round_mode();
    j["outcome"] = std::string(name_of(g.outcome));
    j["elapsed"] = g.elapsed;
    j["chaos"] = g.chaos;
    j["total"] = g.result.total;
    j["stars"] = g.stars;
    j["goals"] = goals_json(g);
    j["stats"] = stats_json(g);
    j["boosts"] = ordered_json::array();
    for (const Boost b : g.boosts) j["boosts"].push_back(std::string(name_of(b)));
    j["powers"] = ordered_json::array();
    for (const Power p : g.powers_taken) j["powers"].push_back(std::string(name_of(p)));
    if (!g.result.twist.empty()) j["twist"] = g.result.twist;
    if (g.result.daily.present) {
        const DailySummary& d = g.result.daily;
        j["daily"] = {{"date", d.date}, {"scored", d.scored}, {"streak", d.scored ? d.streak : g.streak},
                      {"bonus", d.scored ? d.bonus : 0}, {"score", d.score}};
        if (d.jackpot) j["daily"]["jackpot"] = true;
        if (!d.gift.empty()) j["daily"]["gift"] = d.gift;
    }
    if (g.result.party.present) j["party"] = {{"player", g.result.party.player}, {"players", g.result.party.players}};
    // The leg just finished: the trip has already counted it.
    if (!g.run.empty() && !g.run.done.empty()) j["leg"] = g.run.done.size() - 1;
    j["setup"] = g.setup_text();
    j["outfit"] = g.outfit;
    j["perk"] = g.perk_in_play() ? std::string(name_of(*g.perk_in_play())) : std::string();
    j["badges"] = g.result.badges;
    if (g.save_exists()) {
        j["rounds_played"] = g.rounds_played;
        j["total_chaos"] = g.total_chaos;
        j["stickers"] = g.stickers;
        j["best"] = g.best;
        j["stars_ever"] = g.stars_ever;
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
    j["elapsed"] = g.elapsed;
    j["chaos"] = g.chaos;
    j["combo"] = g.combo;
    j["strikes"] = g.strikes;
    j["suspicion"] = g.suspicion;
    j["pp"] = vec(g.pp);
    j["mum"] = name_of(g.mum.state);
    j["shoppers"] = g.shoppers.size();
    if (g.dad.present) j["dad"] = name_of(g.dad.state);
    j["mop"] = vec(g.mop.p);
    return j.dump();
}

std::string store_report(const Game& g) {
    ordered_json j;
    j["event"] = "store";
    j["aisle"] = std::string(name_of(g.aisle));
    j["mode"] = g.round_mode();
    j["twist"] = std::string(twist_name(g.twist));
    if (g.daily) j["date"] = g.daily_run_date;
    j["setup"] = g.setup_text();
    ordered_json shelves = ordered_json::array();
    for (const Rect& r : g.shelves) shelves.push_back(rect(r));
    j["shelves"] = shelves;
    ordered_json solids = ordered_json::array();
    for (const Rect& r : g.solids) solids.push_back(rect(r));
    j["solids"] = solids;
    ordered_json displays = ordered_json::array();
    for (const Display& d : g.displays) displays.push_back({{"r", rect(d.r)}, {"knocked", d.knocked}});
    j["displays"] = displays;
    ordered_json sections = ordered_json::object();
    for (const auto& [id, slots] : g.sections) {
        ordered_json list = ordered_json::array();
        for (const Slot& s : slots) list.push_back({{"kind", std::string(name_of(s.kind))}, {"p", vec(s.p)}});
        sections[std::to_string(id)] = list;
    }
    j["sections"] = sections;
    ordered_json items = ordered_json::array();
    for (const Item& it : g.items) items.push_back({{"kind", std::string(name_of(it.kind))}, {"salt", it.salt}});
    j["items"] = items;
    j["goals"] = goals_json(g);
    ordered_json shoppers = ordered_json::array();
    for (const Shopper& s : g.shoppers)
        shoppers.push_back({{"type", std::string(s.ty->name)}, {"p", vec(s.p)}, {"salt", s.salt}, {"ph", s.ph}, {"life", s.life}, {"route", [&] {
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
    j["players"] = g.party.players;
    j["aisle"] = std::string(name_of(g.party.aisle));
    j["twist"] = std::string(twist_name(g.party.twist));
    j["seed"] = g.party.seed;
    j["setup"] = g.setup_text();
    j["scores"] = g.party.scores;
    ordered_json ranking = ordered_json::array();
    for (int i : g.party_ranking()) ranking.push_back(i + 1);
    j["ranking"] = ranking;
    j["tied"] = g.party_tied();
    j["winner"] = g.party_tied() || ranking.empty() ? ordered_json() : ranking.front();
    if (ranking.size() > 1) j["carries"] = ranking.back();
    return j.dump();
}

std::string trip_report(const Game& g) {
    const TripRun& tr = g.result.trip;
    ordered_json j;
    j["event"] = "trip";
    j["won"] = tr.won;
    ordered_json legs = ordered_json::array();
    for (std::size_t i = 0; i < tr.done.size(); ++i)
        legs.push_back({{"aisle", i < tr.legs.size() ? std::string(name_of(tr.legs[i])) : ""}, {"total", tr.done[i].total},
                        {"outcome", std::string(name_of(tr.done[i].outcome))}});
    j["legs"] = legs;
    j["total"] = tr.total;
    j["best_combo"] = tr.best_combo;
    j["damages"] = std::round(tr.damages * 100.0) / 100.0;
    ordered_json crimes = ordered_json::array();
    for (const auto& [crime, n] : tr.crimes) crimes.push_back({{"crime", crime}, {"n", n}});
    j["crimes"] = crimes;
    j["worst"] = tr.worst;
    j["worst_n"] = tr.worst_n;
    j["mum_ups"] = g.mum_ups;
    j["stickers"] = tr.stickers;
    j["trips_done"] = g.trips_done;
    j["trip_best"] = g.trip_best;
    return j.dump();
}
