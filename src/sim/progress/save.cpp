// The save file: one whole rewrite per save, through a temporary file and a backup.
#include <algorithm>
#include <climits>
#include <tuple>
#include <cstdio>
#include <utility>
#include <vector>

#include "content/perks.h"
#include "content/powers.h"
#include "sim/game.h"
#include "sim/online/online.h"
#include "sim/online/wire_forms.h"
#include "sim/progress/access_save.h"
#include "sim/progress/progress.h"
#include "sim/progress/settings_table.h"
#include "sim/round/round.h"
#include "ports/config_store.h"

namespace {
constexpr int SAVE_VERSION = 2;
constexpr const char* SAVE = "save.cfg";
constexpr const char* SAVE_TMP = "save.cfg.tmp";
constexpr const char* SAVE_BAK = "save.cfg.bak";

// Save files are edited by hand sometimes; keep their numbers inside what the game can add to.
int clamp_int(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2)); }

template <class Set>
ConfigValue list_of(const Set& keys) {
    std::vector<std::string> out(keys.begin(), keys.end());
    return ConfigValue::of_list(std::move(out));
}

std::vector<const char*> control_ids() {
    std::vector<const char*> ids;
    for (const ControlDef& c : CONTROLS) ids.push_back(c.id.data());  // literals, so ended
    return ids;
}

struct SectionKeys {
    const char* name;
    std::vector<const char*> keys;
};
// The sections the game writes and their keys.
const std::vector<SectionKeys>& save_sections() {
    static const std::vector<SectionKeys> all = {
        {"progress", {"chaos", "stickers", "best", "rounds", "goals", "stars_ever", "aisle_best", "aisle", "trips",
                      "trip_best", "eggs", "aisles_played", "synergies"}},
        {"badges", {"earned"}},
        {"daily", {"date", "score", "best", "streak", "streak_best"}},
        {"settings", setting_keys("settings")},
        {"online", {"on", "player", "name", "owed"}},
        {"meta", {"version"}},
        {"shop", {"owned", "outfit", "perk"}},
        {ACCESS_SECTION, setting_keys(ACCESS_SECTION)},
        {"controls", control_ids()},
    };
    return all;
}

// A file with none of the game's sections is not a save.
bool looks_like_save(const Config& c) {
    for (const SectionKeys& s : save_sections())
        if (c.has_section(s.name)) return true;
    return false;
}

// One damaged byte in a header renames its section, and one that turns a key line into a header
// takes the keys after it away from theirs. A header damaged into a note or a key line hands its
// keys to the section above. When a section is missing or holds none of its keys and exactly one
// other section holds them (a stranger, or a known one where they are not its own), they are the
// section's.
bool holds_a_key(const Config& c, const SectionKeys& s) {
    for (const char* k : s.keys)
        if (c.find(s.name, k)) return true;
    return false;
}

const SectionKeys* keys_of(const std::string& name) {
    for (const SectionKeys& s : save_sections())
        if (name == s.name) return &s;
    return nullptr;
}

bool owns(const SectionKeys* s, const std::string& key) {
    return s && std::any_of(s->keys.begin(), s->keys.end(), [&](const char* k) { return key == k; });
}

// A key line damaged into a header takes the keys after it into a section of its own, while the
// section keeps those before it. A stranger's key that exactly one section of ours owns, and that
// section lacks, goes back to it.
void adopt_stray_keys(Config& c) {
    std::vector<std::tuple<std::string, std::string, ConfigValue>> back;
    for (const auto& [name, sec] : c.sections()) {
        if (keys_of(name)) continue;
        for (const auto& [key, value] : sec) {
            const SectionKeys* home = nullptr;
            int homes = 0;
            for (const SectionKeys& s : save_sections())
                if (owns(&s, key)) {
                    home = &s;
                    ++homes;
                }
            if (homes == 1 && c.has_section(home->name) && !c.find(home->name, key))
                back.emplace_back(home->name, key, value);
        }
    }
    for (auto& [section, key, value] : back)
        if (!c.find(section, key)) c.set(section, key, value);
}

void adopt_renamed_sections(Config& c) {
    for (const SectionKeys& want : save_sections()) {
        if (holds_a_key(c, want)) continue;
        const Config::Section* found = nullptr;
        const SectionKeys* host = nullptr;
        int candidates = 0;
        for (const auto& [name, sec] : c.sections()) {
            if (name == want.name) continue;
            const SectionKeys* own = keys_of(name);
            bool shares = false;
            for (const auto& entry : sec) shares = shares || (owns(&want, entry.first) && !owns(own, entry.first));
            if (shares) {
                found = &sec;
                host = own;
                ++candidates;
            }
            // A dot damaged into a header nests the section's keys one table down in a stranger.
            if (own) continue;
            for (const auto& entry : sec) {
                if (entry.second.kind != ConfigValue::Kind::Table) continue;
                bool nested = false;
                for (const auto& inner : entry.second.table) nested = nested || owns(&want, inner.first);
                if (nested) {
                    found = &entry.second.table;
                    host = nullptr;
                    ++candidates;
                }
            }
        }
        if (candidates != 1) continue;
        const Config::Section copy = *found;
        for (const auto& [k, v] : copy)
            if (!owns(host, k)) c.set(want.name, k, v);
    }
}

// Neither file loads: keep what still reads from the newer one, the older if the newer gives nothing.
bool salvage_save(ConfigStore& store, Config& c) {
    const char* order[] = {SAVE, SAVE_BAK};
    if (store.modified(SAVE_BAK) > store.modified(SAVE)) std::swap(order[0], order[1]);
    for (const char* name : order)
        if (store.salvage(name, c) && looks_like_save(c)) return true;
    return false;
}
}  // namespace

Config save_record(const Game& g) {
    Config c;
    c.set("progress", "chaos", ConfigValue::of_int(g.progress.total_chaos));
    c.set("progress", "stickers", ConfigValue::of_int(g.progress.stickers));
    c.set("progress", "best", ConfigValue::of_int(g.progress.best));
    c.set("progress", "rounds", ConfigValue::of_int(g.progress.rounds_played));
    c.set("progress", "goals", list_of(g.progress.goals_done));
    c.set("progress", "stars_ever", ConfigValue::of_int(g.progress.stars_ever));
    std::vector<std::pair<std::string, ConfigValue>> bests;
    for (const auto& [id, v] : g.progress.aisle_best) bests.emplace_back(id, ConfigValue::of_int(v));
    c.set("progress", "aisle_best", ConfigValue::of_table(std::move(bests)));
    c.set("progress", "aisle", ConfigValue::of_text(std::string(name_of(g.round.aisle))));
    c.set("progress", "trips", ConfigValue::of_int(g.progress.trips_done));
    c.set("progress", "trip_best", ConfigValue::of_int(g.progress.trip_best));
    c.set("progress", "eggs", ConfigValue::of_int(g.progress.eggs_total));
    std::vector<std::pair<std::string, ConfigValue>> played;
    for (const auto& [id, v] : g.progress.aisles_played)
        if (v) played.emplace_back(id, ConfigValue::of_bool(true));
    c.set("progress", "aisles_played", ConfigValue::of_table(std::move(played)));
    std::vector<std::pair<std::string, ConfigValue>> earned;
    for (const auto& [id, date] : g.progress.badges.entries()) earned.emplace_back(id, ConfigValue::of_text(date));
    c.set("badges", "earned", ConfigValue::of_table(std::move(earned)));
    c.set("daily", "date", ConfigValue::of_text(g.progress.daily_date));
    c.set("daily", "score", ConfigValue::of_int(g.progress.daily_score));
    c.set("daily", "best", ConfigValue::of_int(g.progress.daily_best));
    c.set("daily", "streak", ConfigValue::of_int(g.progress.streak));
    c.set("daily", "streak_best", ConfigValue::of_int(g.progress.streak_best));
    c.set("progress", "synergies", list_of(g.progress.synergies_found));
    save_settings(g.settings, c, "settings");
    save_settings(g.settings, c, "online");
    c.set("online", "player", ConfigValue::of_text(g.online.lb_player));
    c.set("online", "name", ConfigValue::of_text(g.online.lb_code));
    // The scored go the board has not taken yet; the next start sends it again.
    c.set("online", "owed", ConfigValue::of_text(g.online.lb_owed));
    c.set("meta", "version", ConfigValue::of_int(SAVE_VERSION));
    c.set("shop", "owned", ConfigValue::of_list(g.shop.owned.names()));
    c.set("shop", "outfit", ConfigValue::of_text(std::string(name_or_none(g.shop.outfit))));
    c.set("shop", "perk", ConfigValue::of_text(std::string(name_or_none(g.shop.perk))));
    save_settings(g.settings, c, ACCESS_SECTION);
    save_controls(g.input, c);
    return c;
}

void save_game(Game& g) {
    if (!g.pf.config) return;
    const Config c = save_record(g);
    ConfigStore& store = *g.pf.config;
    // A half-written temporary file never touches the real save or its backup.
    if (!store.write(SAVE_TMP, c)) return;
    if (!g.progress.save_damaged && store.exists(SAVE) && !store.rename(SAVE, SAVE_BAK)) {
        store.remove(SAVE_BAK);
        if (!store.rename(SAVE, SAVE_BAK)) return;
    }
    if (store.rename(SAVE_TMP, SAVE))
        g.progress.save_damaged = false;
    else std::fprintf(stderr, "skrumble: could not put the new save in place\n");
}

void load_game(Game& g) {
    if (!g.pf.config) return;
    Config c;
    bool ok = g.pf.config->load(SAVE, c) && looks_like_save(c);
    if (!ok) {
        g.progress.save_damaged = g.pf.config->exists(SAVE);
        ok = g.pf.config->load(SAVE_BAK, c) && looks_like_save(c);
    }
    if (!ok) ok = salvage_save(*g.pf.config, c);
    if (!ok) return;
    adopt_renamed_sections(c);
    adopt_stray_keys(c);

    g.progress.total_chaos = clamp_int(c.get_int("progress", "chaos", 0));
    g.progress.stickers = clamp_int(c.get_int("progress", "stickers", 0));
    g.progress.best = clamp_int(c.get_int("progress", "best", 0));
    g.progress.rounds_played = std::max(0, clamp_int(c.get_int("progress", "rounds", 0)));
    for (const std::string& id : c.get_list("progress", "goals")) g.progress.goals_done.insert(id);
    // Below zero every aisle would be locked, the first one too.
    g.progress.stars_ever = std::max(
        0, clamp_int(c.get_int("progress", "stars_ever", static_cast<long long>(g.progress.rounds_played) * 2)));
    if (const ConfigValue* v = c.find("progress", "aisle_best"); v && v->kind == ConfigValue::Kind::Table) {
        for (const auto& [id, val] : v->table) {
            long long n = 0;
            if (val.as_int(n)) g.progress.aisle_best[id] = clamp_int(n);
        }
    } else {
        g.progress.aisle_best[std::string(aisles().front().id)] = g.progress.best;
    }
    // An aisle the table does not know is played as its fallback, so it is recorded as that one too.
    choose_aisle(g.round, aisle_named(c.get_text("progress", "aisle", "zindle")));
    g.progress.trips_done = clamp_int(c.get_int("progress", "trips", 0));
    g.progress.trip_best = clamp_int(c.get_int("progress", "trip_best", 0));
    g.progress.eggs_total = clamp_int(c.get_int("progress", "eggs", 0));
    for (const auto& [id, val] : c.get_table("progress", "aisles_played")) {
        bool b = false;
        if (val.as_bool(b) && b) g.progress.aisles_played[id] = true;
    }
    for (const auto& [id, val] : c.get_table("badges", "earned")) {
        std::string date;
        if (val.as_text(date)) g.progress.badges.add_name(id, date);
    }
    g.progress.daily_date = c.get_text("daily", "date", "");
    g.progress.daily_score = clamp_int(c.get_int("daily", "score", 0));
    g.progress.daily_best = clamp_int(c.get_int("daily", "best", 0));
    g.progress.streak = std::max(0, clamp_int(c.get_int("daily", "streak", 0)));
    g.progress.streak_best = std::max(0, clamp_int(c.get_int("daily", "streak_best", 0)));
    for (const std::string& name : c.get_list("progress", "synergies"))
        if (is_synergy(name)) g.progress.synergies_found.insert(name);
    load_settings(g.settings, c);
    restore_identity(g.online, c.get_text("online", "player", ""), c.get_text("online", "name", ""));
    if (g.settings.online_on) lb_resume_post(g, c.get_text("online", "owed", ""));
    for (const std::string& id : c.get_list("shop", "owned")) g.shop.owned.add_name(id);
    // A name no row has, or a perk's worn as an outfit, is nothing worn.
    g.shop.outfit = outfit_named(c.get_text("shop", "outfit", ""));
    g.shop.perk = perk_named(c.get_text("shop", "perk", ""));
    load_controls(g, c);

    if (!aisle_open(g.progress, aisle_row(g.round.aisle))) choose_aisle(g.round, Aisle::Zindle);
    if (g.settings.online_on && g.online.lb_player.empty()) lb_new_identity(g);
    if (g.shop.outfit && !g.shop.owned.has(*g.shop.outfit)) g.shop.outfit.reset();
    if (g.shop.perk && !g.shop.owned.has(*g.shop.perk)) g.shop.perk.reset();
}

bool save_exists(const Game& g) { return g.pf.config && (g.pf.config->exists(SAVE) || g.pf.config->exists(SAVE_BAK)); }

void reset_progress(Game& g) {
    g.progress.total_chaos = g.progress.stickers = g.progress.best = g.progress.rounds_played = 0;
    g.progress.goals_done.clear();
    g.shop.owned.clear();
    g.shop.outfit.reset();
    g.shop.perk.reset();
    g.progress.stars_ever = 0;
    g.progress.aisle_best.clear();
    g.progress.synergies_found.clear();
    choose_aisle(g.round, Aisle::Zindle);
    g.progress.trips_done = g.progress.trip_best = g.progress.eggs_total = 0;
    g.progress.aisles_played.clear();
    g.progress.badges.clear();
    g.progress.daily_date.clear();
    g.progress.daily_score = g.progress.daily_best = g.progress.streak = g.progress.streak_best = 0;
}
